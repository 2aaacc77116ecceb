#include "scenes/items/hazards.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/instantiate.h"
#include "engine/render/renderer.h"
#include "scenes/common/sounds.h"
#include "scenes/effects/effects.h"
#include "scenes/effects/spray.h"

namespace scenes {
namespace {

constexpr float kBlastImpulse = 110;  ///< newton seconds, on each body part that it reaches
constexpr float kSmashImpulse = 220;
constexpr float kPieceKilograms = 0.4f;
constexpr float kPieceCore = 0.6f;  ///< the share of a piece that is solid: whole boxes would start inside each other
constexpr float kLobShare = 0.6f;   ///< of an ordinary throw, so that the fuse is seen burning
constexpr float kPalmHeight = 0.03f;

/// Hides an explosive from its blast until it is back in its place.
class GoesUpInSmoke final : public Component {
public:
    Ref<InteractableItem> item;
    Ref<Renderer> look;

private:
    void OnLateUpdate() override { look->forcedOff = item->IsBlasted(); }
};

/// Keeps its object, the word that a blast pops up, above and to the left of the blast as the player sees it, and in
/// front of its smoke. The word of the blow that the blast deals shows on the right, so the two don't cover each other.
class LeftOfTheView final : public Component {
public:
    Vec3 offset;  ///< metres to the left, up and towards the player

private:
    void OnLateUpdate() override {
        const Ref<Camera> camera = Camera::Main();
        if (!camera) return;
        const Object& eye = camera->GetObject();
        GetObject().SetPosition(GetObject().Parent()->Position() - eye.Right() * offset.x + kUp * offset.y -
                                eye.Forward() * offset.z);
    }
};

/// A hissing flare at the tip, spitting stars and streaks: seen across the desk, as the fuse burns in flight.
ParticleSystem& AddFuse(Object& parent, Vec3 tip) {
    constexpr Color kFlare = Rgb(0xFFC93C);
    constexpr Color kPale = Rgb(0xFFF08A);
    constexpr Color kEmber = Rgb(0xFF7A3C);
    ParticleSystem& sparks = AddSpray(parent, "Fuse",
                                      {.shape = SpriteShape::Star,
                                       .rate = 60,
                                       .lifetime = {0.25f, 0.5f},
                                       .speed = {0.8f, 1.8f},
                                       .size = {0.07f, 0.12f},
                                       .growth = 0.5f,
                                       .spread = 80,
                                       .gravity = 2,
                                       .spin = 500,
                                       .colors = {kFlare, kPale, kEmber},
                                       .playOnEnable = true},
                                      {tip, LookRotation(kUp, -kForward)});
    AddSpray(sparks.GetObject(), "Flare",
             {.shape = SpriteShape::Glow,
              .rate = 40,
              .lifetime = {0.08f, 0.14f},
              .size = {0.12f, 0.18f},
              .colors = {kPale, kFlare},
              .additive = true,
              .followsObject = true,
              .playOnEnable = true});
    AddSpray(sparks.GetObject(), "Streaks",
             {.shape = SpriteShape::Spark,
              .rate = 80,
              .lifetime = {0.12f, 0.25f},
              .speed = {1.5f, 3},
              .size = {0.025f, 0.04f},
              .spread = 60,
              .gravity = 3,
              .stretch = 0.04f,
              .colors = {kWhite, kPale},
              .playOnEnable = true});
    AddLoopSource(sparks.GetObject(), "fuse").playOnEnable = true;
    sparks.GetObject().SetActive(false);
    return sparks;
}

/// A smaller blast than a missile's, since it goes off within arm's reach.
ParticleSystem& AddCloseBlast(Object& parent) {
    constexpr float kShare = 0.45f;
    constexpr Vec3 kWordOffset{0.42f, 0.3f, 0.4f};
    ParticleSystem& blast = AddBlast(parent);
    blast.GetObject().SetName("Close Blast");
    blast.GetObject().ForEachInChildren<ParticleSystem>(Among::All, [](ParticleSystem& part) {
        for (ParticleSystem::Range* range : {&part.size, &part.speed})
            *range = {range->min * kShare, range->max * kShare};
        part.GetObject().SetLocalPosition(part.GetObject().LocalPosition() * kShare);
    });
    blast.GetObject().Require("Word").Add<LeftOfTheView>().offset = kWordOffset;
    return blast;
}

ParticleSystem& AddCrash(Object& parent, Vec3 middle) {
    ParticleSystem& dust = AddSpray(parent, "Crash",
                                    {.burst = 9,
                                     .lifetime = {0.25f, 0.45f},
                                     .speed = {1.5f, 2.5f},
                                     .size = {0.1f, 0.17f},
                                     .growth = 1.5f,
                                     .drag = 6,
                                     .spin = 90},
                                    {middle});
    AddSpray(dust.GetObject(), "Stars",
             {.shape = SpriteShape::Star,
              .burst = 12,
              .lifetime = {0.5f, 0.9f},
              .speed = {2, 4},
              .size = {0.08f, 0.14f},
              .gravity = 4,
              .drag = 3,
              .spin = 360,
              .colors = {Rgb(0xFFC93C), Rgb(0xFFF08A)}});
    return dust;
}

}  // namespace

void MakeExplosive(InteractableItem& item, Vec3 fuseTip) {
    Object& object = item.GetObject();
    item.isExplosive = true;
    item.explodeOnHit = true;
    item.throwForce *= kLobShare;
    item.blastForce = kBlastImpulse;
    item._fuseParticels = AddFuse(object, fuseTip);
    item._destroyParticels = AddCloseBlast(object);
    AddEffectSource(object, "blast");
    auto& vanishing = object.Add<GoesUpInSmoke>();
    vanishing.item = item;
    vanishing.look = object.GetInChildren<Renderer>();
}

void MakeFragile(InteractableItem& item, std::string_view piecesPath) {
    Object& object = item.GetObject();
    item.isFragile = true;
    item.useHitRegdoll = item.throwHitRegdoll = true;
    item.objectHitForce = kSmashImpulse;
    item._destroyParticels = AddCrash(object, ModelBounds(object).Center());
    for (Object* piece : Instantiate(piecesPath, object).Children()) {
        piece->SetLayer(Layer::IgnoreRaycast);
        piece->Add<BoxCollider>(ModelBounds(*piece).Size() * kPieceCore);
        item.picesRigidBodys.emplace_back(piece->Add<Rigidbody>(kPieceKilograms));
        piece->SetActive(false);
    }
}

InteractableItem& AddBomb(Object& parent, Pose spot) {
    InteractableItem& bomb = AddItem(parent, "Bomb", "models/contraband/bomb.glb", spot);
    MakeExplosive(bomb, bomb.GetObject().Require("Fuse Tip").LocalPosition());
    bomb.pickedOffset = kUp * kPalmHeight;
    return bomb;
}

InteractableItem& AddVase(Object& parent, Pose spot) {
    InteractableItem& vase = AddItem(parent, "Vase", "models/contraband/vase.glb", spot);
    MakeFragile(vase, "models/contraband/vase_pieces.glb");
    vase.pickedOffset = kUp * kPalmHeight;
    return vase;
}

}  // namespace scenes
