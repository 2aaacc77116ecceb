/*
 * Builds the particle effects and decal marks for blows, sales and blasts and hands them to the
 * GameManager's fields. Blows and money hang under the camera at arm's length, while the missile's
 * blast has a world object of its own. Each effect is a root spray with further sprays under it,
 * and the root alone is handed over. Marks are templates that carry the material and box size for
 * their copies. The words of blows and blasts meet only through the world, where a starting
 * QuietWord looks for a LoudWord.
 */
#include "scenes/effects/effects.h"

#include <fmt/core.h>

#include "engine/assets/assets.h"
#include "engine/assets/material.h"
#include "engine/render/decal_projector.h"
#include "game/gameplay/flow/game_manager.h"
#include "scenes/common/sounds.h"
#include "scenes/effects/spray.h"

namespace scenes {
namespace {

constexpr Color kGold = Rgb(0xFFC93C);
constexpr Color kLemon = Rgb(0xFFF08A);
constexpr Color kEmber = Rgb(0xFF7A3C);
constexpr Color kSmoke = Rgb(0x6A6488);

constexpr float kArmsLength = 1.1f;  ///< metres from the eye at which blows are shown
constexpr float kHeadDepth = 0.5f;   ///< a face mark's box reaches from the middle of the head past the nose

/// Gives each copy of a mark one of several looks.
class MarkVariety final : public Component {
public:
    // Has to be filled before a copy is created, as OnCreate draws from it.
    std::vector<std::shared_ptr<Material>> looks;

private:
    void OnCreate() override { GetObject().Get<DecalProjector>()->material = At(looks, Dice().Index(looks.size())); }
};

/// Marks a blast's word, which outshouts any other.
class LoudWord final : public Component {};

/// A blow's word that keeps quiet when it starts beside a blast's, which has hit every body part in reach at once:
/// one word is read, two on top of each other are not.
class QuietWord final : public Component {
private:
    bool wasPlaying_ = false;

    void OnLateUpdate() override {
        ParticleSystem& word = *GetObject().Get<ParticleSystem>();
        // Only the frame of a start goes further: a word already up when a blast comes is left to
        // finish, and the search of the world is spared in all other frames.
        const bool starts = word.IsPlaying() && !wasPlaying_;
        wasPlaying_ = word.IsPlaying();
        if (!starts) return;
        for (const Ref<LoudWord>& loud : World::Current().FindComponents<LoudWord>()) {
            // A blast's word that is not playing silences nothing; the first that plays is enough.
            if (!loud->GetObject().Get<ParticleSystem>()->IsPlaying()) continue;
            word.Stop();
            // Stop ends the emission, and Clear takes away the word already out, which would
            // otherwise live on for its 0.7 seconds.
            word.Clear();
            // The word was noted as playing before the search. Without the reset, a replay before
            // the next late update would pass for the same word and escape the check.
            wasPlaying_ = false;
            return;
        }
    }
};

std::shared_ptr<Material> MarkMaterial(std::string_view picture) {
    const auto material = std::make_shared<Material>();
    material->name = picture;
    material->shader = "Decal";
    material->transparent = true;
    material->SetTexture(kMainTexture, Service<Assets>().LoadTexture(fmt::format("textures/marks/{}.png", picture)));
    return material;
}

DecalProjector& MarkTemplate(std::string name, std::string_view picture, Vec3 size) {
    DecalProjector& mark = World::Current().NewTemplate(std::move(name)).Add<DecalProjector>();
    mark.material = MarkMaterial(picture);
    mark.size = size;
    return mark;
}

DecalProjector& PunchMark() {
    DecalProjector& mark = MarkTemplate("Punch Mark", "bruise", {0.105f, 0.105f, kHeadDepth});
    // Bruise is listed twice, so two of the four places are its own, and plaster and bump get one
    // each. The list is filled only after Add returns, so it serves the copies, whose OnCreate
    // comes later.
    mark.GetObject().Add<MarkVariety>().looks = {mark.material, mark.material, MarkMaterial("plaster"),
                                                 MarkMaterial("bump")};
    return mark;
}

/// Stars and streaks that leave the middle of the view at once. `strength` is 1 for a slap.
ParticleSystem& AddImpact(Object& camera, std::string name, float strength) {
    // Strength 1 gives 7 stars that live 0.35 to 0.55 seconds; at 1.8, 7 * 1.8 = 12.6 is cut to
    // 12, and they live up to 0.75. Below 0.2 the upper lifetime would drop under the lower one,
    // and below 1/7 no star is left.
    ParticleSystem& stars = AddSpray(camera, std::move(name),
                                     {.shape = SpriteShape::Star,
                                      .burst = static_cast<int>(7 * strength),
                                      .lifetime = {0.35f, 0.3f + 0.25f * strength},
                                      .speed = {1.2f + strength, 1.6f + 1.4f * strength},
                                      .size = {0.05f, 0.085f},
                                      .gravity = 2,
                                      .drag = 5,
                                      .spin = 360,
                                      .colors = {kGold, kGold, kLemon}},
                                     {kForward * kArmsLength});
    AddSpray(stars.GetObject(), "Streaks",
             {.shape = SpriteShape::Spark,
              .burst = static_cast<int>(10 * strength),
              .lifetime = {0.12f, 0.2f},
              .speed = {2.5f, 4},
              .size = {0.025f},
              .drag = 4,
              .stretch = 0.06f});
    AddSpray(stars.GetObject(), "Ring",
             {.shape = SpriteShape::Ring,
              .burst = 1,
              .lifetime = {0.2f},
              .size = {0.14f * strength},
              .growth = 3.5f,
              .endTint = kFadeOut});
    return stars;
}

/// The `word` pops up at `place`, beside the face and not over it.
ParticleSystem& AddHeavyImpact(Object& camera, std::string name, std::string_view word, Vec3 place) {
    ParticleSystem& impact = AddImpact(camera, std::move(name), 1.8f);
    AddSpray(impact.GetObject(), "Puffs",
             {.burst = 5,
              .lifetime = {0.2f, 0.32f},
              .speed = {2.6f, 3.4f},
              .size = {0.06f, 0.1f},
              .growth = 1.5f,
              .drag = 6,
              .spin = 90});
    // `place` counts from the impact, which already lies 1.1 metres ahead of the eye, so a z of 0
    // keeps the word at arm's length.
    ParticleSystem& shout = AddSpray(
        impact.GetObject(), "Word",
        {.picture = word, .burst = 1, .lifetime = {0.7f}, .size = {0.42f}, .growth = 1.2f, .followsObject = true},
        {place});
    // A blow that lands on several body parts at once, one after another in a few frames, plays this for each: the
    // word already up stays alone rather than a second one being printed over it a size apart.
    shout.maxParticles = 1;
    // On the word's own object, as QuietWord reads the ParticleSystem beside it; stars and puffs
    // still show when the word is silenced.
    shout.GetObject().Add<QuietWord>();
    return impact;
}

ParticleSystem& AddMoneyFountain(Object& camera) {
    // Starts 0.3 metres below the middle of the view with the forward axis turned up, so the notes
    // are thrown upwards and gravity brings them back.
    ParticleSystem& notes = AddSpray(camera, "Sell Effect",
                                     {.picture = "banknote",
                                      .burst = 18,
                                      .lifetime = {1.0f, 1.5f},
                                      .speed = {1.6f, 3},
                                      .size = {0.14f, 0.19f},
                                      .spread = 38,
                                      .gravity = 2.6f,
                                      .drag = 2,
                                      .spin = 220},
                                     {{0, -0.3f, kArmsLength}, LookRotation(kUp, -kForward)});
    // Spreads wider than the notes, 55 against 38, and is gone sooner: after at most 0.9 seconds,
    // against at least 1.
    AddSpray(notes.GetObject(), "Glitter",
             {.shape = SpriteShape::Star,
              .burst = 14,
              .lifetime = {0.5f, 0.9f},
              .speed = {1.5f, 3},
              .size = {0.03f, 0.06f},
              .spread = 55,
              .gravity = 2,
              .drag = 2,
              .spin = 300,
              .colors = {kGold, kLemon}});
    return notes;
}

}  // namespace

ParticleSystem& AddBlast(Object& parent) {
    ParticleSystem& fire = AddSpray(parent, "Blast",
                                    {.burst = 16,
                                     .lifetime = {0.35f, 0.6f},
                                     .speed = {3, 7},
                                     .size = {0.5f, 0.8f},
                                     .growth = 1.5f,
                                     .drag = 6,
                                     .spin = 120,
                                     .colors = {kGold, kLemon, kEmber},
                                     .endTint = kEmber});
    Object& blast = fire.GetObject();
    // Negative gravity lets the smoke rise. It lives 0.8 to 1.4 seconds and so outlasts the fire,
    // which is gone by 0.6.
    AddSpray(blast, "Smoke",
             {.burst = 10,
              .lifetime = {0.8f, 1.4f},
              .speed = {3.5f, 6},
              .size = {0.3f, 0.5f},
              .growth = 1.9f,
              .gravity = -2,
              .drag = 4,
              .spin = 50,
              .colors = {kSmoke, Rgb(0x9E99B8)}});
    AddSpray(blast, "Fireworks",
             {.shape = SpriteShape::Star,
              .burst = 36,
              .lifetime = {0.9f, 1.6f},
              .speed = {5, 10},
              .size = {0.12f, 0.24f},
              .gravity = 4,
              .drag = 2.5f,
              .spin = 400,
              .colors = {kGold, Rgb(0xFF6B57), Rgb(0x22B5B0), Rgb(0x9A72E0), kWhite}});
    AddSpray(
        blast, "Shock Wave",
        {.shape = SpriteShape::Ring, .burst = 1, .lifetime = {0.3f}, .size = {1}, .growth = 4, .endTint = kFadeOut});
    // The LoudWord has to sit on the same object as the word's ParticleSystem, which is where
    // QuietWord looks. As long as this word plays, a blow's word that starts is taken down.
    AddSpray(blast, "Word", {.picture = "boom", .burst = 1, .lifetime = {0.9f}, .size = {1.6f}, .growth = 1.3f},
             {{0, 0.9f, -0.6f}})
        .GetObject()
        .Add<LoudWord>();
    AddEffectSource(blast, "blast");
    return fire;
}

void AddEffects(GameManager& manager, Object& camera) {
    manager.hitParticels = AddImpact(camera, "Hit Effect", 1);
    manager.hitParticelsBig = {AddHeavyImpact(camera, "Pow Effect", "pow", {0.38f, 0.24f, 0}),
                               AddHeavyImpact(camera, "Bonk Effect", "bonk", {-0.38f, 0.24f, 0})};
    manager.sellItemDollorParticels = AddMoneyFountain(camera);
    // Not under the camera, so the blast does not move with the view.
    manager.missileBlastParicles = AddBlast(World::Current().NewObject("Missile Effects"));
    manager.punchDeacals = PunchMark();
    manager.blastDeacals = MarkTemplate("Soot Mark", "soot", {0.15f, 0.15f, kHeadDepth});
}

DecalProjector& StampMark(bool accept) {
    constexpr Vec3 kSize{0.24f, 0.24f, 0.4f};  // deep enough for any belly before or behind a body part's collider
    // Every call makes a new template and material, so ask once per kind and keep the reference.
    return accept ? MarkTemplate("Accepted Mark", "accepted", kSize) : MarkTemplate("Rejected Mark", "rejected", kSize);
}

}  // namespace scenes
