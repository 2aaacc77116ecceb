/*
 * Fills the scene's effect pool from a table that pairs effects with sound files. The object stays
 * asleep until the list, the click and the pool's size are set, and is switched on last.
 */
#include "scenes/common/sound_manager.h"

#include <iterator>

#include "engine/scene/world.h"
#include "scenes/common/sounds.h"

namespace scenes {
namespace {

using engine::Object;
using game::Vellmar::SoundEffect;
using game::Vellmar::SoundManager;

struct PooledEffect {
    SoundEffect effect;
    std::string_view name;
};

// The rows may stand in any order, since a sound is stored under its effect and not by its row.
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

// Only the rows are counted: with 16 of them, `BodyLand` must have the value 15. It has to stay
// the last effect, and a new one before it needs a row above.
static_assert(std::size(kPooledEffects) == static_cast<std::size_t>(SoundEffect::BodyLand) + 1,
              "every effect of the pool has its sound");

/// A ragdoll hit alone is a swing and two blows, and the landing follows while they ring.
constexpr int kPoolSize = 6;

}  // namespace

SoundManager& AddSoundManager(engine::World& world) {
    Object& object = world.NewObject("SoundManager");
    object.SetActive(false);  // the pool is made as it wakes
    auto& sounds = object.Add<SoundManager>();
    // Sized before the loop, which writes into existing slots and doesn't append.
    sounds.effects.resize(std::size(kPooledEffects));
    for (const auto& [effect, name] : kPooledEffects) engine::At(sounds.effects, effect) = LoadEffect(name);
    sounds.clickSound = LoadEffect("click");
    sounds.audioSourcePoolCount = kPoolSize;
    object.SetActive(true);
    return sounds;
}

}  // namespace scenes
