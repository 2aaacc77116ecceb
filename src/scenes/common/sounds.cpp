#include "scenes/common/sounds.h"

#include <fmt/core.h>

#include <iterator>

#include "engine/assets/assets.h"
#include "engine/scene/world.h"

namespace scenes {
namespace {

using engine::AudioSource;
using engine::MixerGroup;
using engine::Object;
using game::Vellmar::SoundEffect;
using game::Vellmar::SoundManager;

struct PooledEffect {
    SoundEffect effect;
    std::string_view name;
};

constexpr PooledEffect kPooledEffects[] = {
    {SoundEffect::PlayerHit, "player_hit"},
    {SoundEffect::BodyHit, "slap"},
    {SoundEffect::Swing, "swing"},
    {SoundEffect::ScannerBlink, "scanner_blink"},
    {SoundEffect::Stamp, "stamp"},
    {SoundEffect::Punch, "punch"},
    {SoundEffect::Cash, "cash"},
    {SoundEffect::ShopRack, "shop_rack"},
    {SoundEffect::ItemBreak, "shatter"},
    {SoundEffect::BatBonk, "bat_bonk"},
    {SoundEffect::GloveBoing, "glove_boing"},
    {SoundEffect::PanClang, "pan_clang"},
    {SoundEffect::DuckSqueak, "duck_squeak"},
    {SoundEffect::NoiseReaction, "dizzy"},
    {SoundEffect::MissileLaunch, "missile_launch"},
    {SoundEffect::BodyLand, "body_land"},
};

static_assert(std::size(kPooledEffects) == static_cast<std::size_t>(SoundEffect::BodyLand) + 1,
              "every effect of the pool has its sound");

/// A ragdoll hit alone is a swing and two blows, and the landing follows while they ring.
constexpr int kPoolSize = 6;

AudioSource& AddSource(Object& object, std::string_view name, MixerGroup group) {
    auto& source = object.Add<AudioSource>();
    source.clip = LoadEffect(name);
    source.group = group;
    return source;
}

}  // namespace

std::shared_ptr<const engine::Sound> LoadEffect(std::string_view name) {
    return engine::Service<engine::Assets>().LoadSound(fmt::format("sounds/{}.wav", name));
}

SoundManager& AddSoundManager(engine::World& world) {
    Object& object = world.NewObject("SoundManager");
    object.SetActive(false);  // the pool is made as it wakes
    auto& sounds = object.Add<SoundManager>();
    sounds.effects.resize(std::size(kPooledEffects));
    for (const auto& [effect, name] : kPooledEffects) engine::At(sounds.effects, effect) = LoadEffect(name);
    sounds.clickSound = LoadEffect("click");
    sounds.audioSourcePoolCount = kPoolSize;
    object.SetActive(true);
    return sounds;
}

AudioSource& AddEffectSource(Object& object, std::string_view name) {
    AudioSource& source = AddSource(object, name, MixerGroup::Effects);
    source.spatial = true;
    return source;
}

AudioSource& AddLoopSource(Object& object, std::string_view name) {
    AudioSource& source = AddEffectSource(object, name);
    source.loop = true;
    return source;
}

AudioSource& AddBackgroundLoop(Object& object, std::string_view name) {
    AudioSource& source = AddSource(object, name, MixerGroup::Music);
    source.loop = true;
    source.playOnEnable = true;
    source.Play();  // in case the object is awake already
    return source;
}

AudioSource& AddClickSource(Object& object) {
    AudioSource& source = AddSource(object, "click", MixerGroup::Effects);
    source.ignoresTimeScale = true;
    return source;
}

}  // namespace scenes
