#include "scenes/items/hazards.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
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

ParticleSystem& AddFuse(Object& parent, Vec3 tip) {
    ParticleSystem& sparks = AddSpray(parent, "Fuse",
                                      {.shape = SpriteShape::Star,
                                       .rate = 70,
                                       .lifetime = {0.2f, 0.45f},
                                       .speed = {0.4f, 1.3f},
                                       .size = {0.04f, 0.08f},
                                       .growth = 0.3f,
                                       .gravity = 2,
                                       .spin = 500,
                                       .colors = {Rgb(0xFFC93C), Rgb(0xFFF08A), Rgb(0xFF7A3C)},
                                       .playOnEnable = true},
                                      {tip});
    AddLoopSource(sparks.GetObject(), "fuse").playOnEnable = true;
    sparks.GetObject().SetActive(false);
    return sparks;
}

/// A smaller blast than a missile's, since it goes off within arm's reach.
ParticleSystem& AddCloseBlast(Object& parent) {
    constexpr float kShare = 0.45f;
    ParticleSystem& blast = AddBlast(parent);
    blast.GetObject().SetName("Close Blast");
    blast.GetObject().ForEachInChildren<ParticleSystem>(Among::All, [](ParticleSystem& part) {
        for (ParticleSystem::Range* range : {&part.size, &part.speed})
            *range = {range->min * kShare, range->max * kShare};
        part.GetObject().SetLocalPosition(part.GetObject().LocalPosition() * kShare);
    });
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
