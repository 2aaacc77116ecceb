// The missile and the jet pack: the toys on the desk, and the real things that a passenger rides.
#include <cmath>

#include "engine/animation/clip_player.h"
#include "engine/assets/assets.h"
#include "engine/assets/mesh.h"
#include "engine/assets/model.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/instantiate.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/gameplay/passenger/ai_character.h"
#include "game/gameplay/passenger/on_hit.h"
#include "game/gameplay/tools/jet_pack.h"
#include "scenes/common/sounds.h"
#include "scenes/effects/spray.h"
#include "scenes/tools/tool_kit.h"

namespace scenes {
namespace {

constexpr Color kFlame = Rgb(0xFFC93C);
constexpr Color kWhiteHot = Rgb(0xFFF6B8);
constexpr Color kEmber = Rgb(0xFF6B3C);

/// Burns the fuse, lights the motor, and then carries the whole flight over to the stage, so that it keeps clear of
/// the walls wherever the rider stood.
class LaunchControl final : public Component {
public:
    Pose stage;
    Ref<Object> fuse;
    Ref<Object> flame;
    Ref<AudioSource> motor;

private:
    void OnStart() override { StartSequence(Countdown()); }

    Sequence Countdown() {
        constexpr float kFuseLit = 2;
        constexpr float kFuseSeconds = 2.5f;
        constexpr float kHomingSeconds = 1.6f;
        co_await WaitSeconds(kFuseLit);
        fuse->SetActive(true);
        co_await WaitSeconds(kFuseSeconds);
        fuse->SetActive(false);
        flame->SetActive(true);
        motor->Play();

        const Pose start = GetObject().WorldPose();
        for (float seconds = 0; seconds < kHomingSeconds; seconds += Time().delta) {
            const float share = SmoothStep(0, kHomingSeconds, seconds);
            GetObject().SetWorldPose(
                {Lerp(start.position, stage.position, share), Slerp(start.rotation, stage.rotation, share)});
            co_await NextFrame();
        }
    }
};

/// Holds up the head of the ragdoll that hangs below its object, so that the desk sees its scared face, with a little
/// shake of panic. The rest of the body dangles limp.
class Dangling final : public Component {
    static constexpr Vec3 kLift{0, 110, -6};  ///< newtons, in the harness's space
    static constexpr Vec3 kShake{8, 0, 0};    ///< and what swings to and fro on top of that

    void OnStart() override {
        constexpr float kTerrified = 100;
        const Ref<OnHit> part = GetObject().GetInChildren<OnHit>();
        if (!part) return SetEnabled(false);
        auto& body = *part->AiCharacter()->GetObject().Require("Body").Get<SkinnedMeshRenderer>();
        body.SetBlendShapeWeight(body.mesh->BlendShapeIndex("Body.Scared"), kTerrified);
    }

    void OnPhysicsStep() override {
        constexpr double kBeatsPerSecond = 2.2;
        const auto swing = static_cast<float>(std::sin(Time().now * kBeatsPerSecond * 2 * kPi));
        if (const Ref<Object> head = GetObject().Find("Head"))
            head->Get<Rigidbody>()->AddForce(GetObject().Rotation() * (kLift + kShake * swing));
    }
};

/// Fire and a trail of smoke from a nozzle `width` metres across, for as long as the new object is active.
Object& AddFlame(Object& nozzle, float width) {
    Object& flame = nozzle.NewChild("Flame");
    AddSpray(flame, "Fire",
             {.rate = 70,
              .lifetime = {0.14f, 0.22f},
              .speed = {3, 4.5f},
              .size = {width, 1.3f * width},
              .growth = 0.5f,
              .spread = 7,
              .spin = 200,
              .colors = {kFlame, kWhiteHot},
              .endTint = kEmber,
              .followsObject = true,
              .playOnEnable = true});
    AddSpray(flame, "Smoke",
             {.rate = 30,
              .lifetime = {0.7f, 1.1f},
              .speed = {1, 2.2f},
              .size = {0.6f * width, width},
              .growth = 2,
              .spread = 22,
              .drag = 2.5f,
              .spin = 70,
              .colors = {kWhite, Rgb(0xDCD9EE)},
              .playOnEnable = true},
             {kForward * 0.6f});
    return flame;
}

Object& AddFuse(Object& nozzle) {
    Object& fuse = nozzle.NewChild("Fuse");
    AddSpray(fuse, "Sparks",
             {.shape = SpriteShape::Spark,
              .rate = 90,
              .lifetime = {0.2f, 0.5f},
              .speed = {1, 2.8f},
              .size = {0.04f, 0.07f},
              .spread = 80,
              .gravity = 3,
              .stretch = 0.04f,
              .colors = {kFlame, kWhiteHot, kEmber},
              .playOnEnable = true});
    AddSpray(fuse, "Coughs",
             {.rate = 7,
              .lifetime = {0.8f},
              .speed = {0.7f},
              .size = {0.12f, 0.2f},
              .growth = 2,
              .spread = 25,
              .gravity = -1.5f,
              .spin = 70,
              .colors = {Rgb(0x9E99B8)},
              .playOnEnable = true});
    AddLoopSource(fuse, "fuse").playOnEnable = true;
    return fuse;
}

Object& NewMissileTemplate(World& world, Pose stage) {
    constexpr float kNozzleWidth = 0.3f;
    const std::shared_ptr<const Model> model = Service<Assets>().LoadModel("models/tools/missile_ride.glb");
    Object& missile = world.NewTemplate("Missile Ride");
    InstantiateInto(*model, missile);
    missile.Add<ClipPlayer>(model->clips);
    auto& control = missile.Add<LaunchControl>();
    control.stage = stage;
    control.motor = AddLoopSource(missile.Require("Rocket"), "rocket");
    control.fuse = AddFuse(missile.Require("Exhaust"));
    control.flame = AddFlame(missile.Require("Exhaust"), kNozzleWidth);
    control.fuse->SetActive(false);
    control.flame->SetActive(false);
    return missile;
}

Object& NewJetPackTemplate(World& world, std::string_view model) {
    constexpr float kNozzleWidth = 0.18f;
    constexpr Vec3 kHipsUpright{180, 0, 0};  // the bone itself is upside down
    Object& pack = world.NewTemplate("Jet Pack Ride");
    pack.SetActive(false);
    auto& body = pack.Add<Rigidbody>();
    body.useGravity = false;
    body.freezeRotation = true;
    AddEffectSource(pack, "jetpack_start");

    Object& harness = Instantiate(model, pack);
    harness.SetLocalEuler({0, 145, 0});  // the desk gets to see both the face and the tanks
    for (const char* nozzle : {"Left Nozzle", "Right Nozzle"}) AddFlame(harness.Require(nozzle), kNozzleWidth);
    harness.Add<Dangling>();
    auto& flight = pack.Add<JetPack>();
    flight.parent = harness.NewChild("Seat", {}, Euler(kHipsUpright));
    flight.jetPackStart = LoadEffect("jetpack_start");
    flight.jetPackLoop = LoadEffect("jetpack_loop");
    return pack;
}

/// Using a toy also throws it, and that must neither knock its rider off nor clear the desk. Nor may the toy join the
/// ride, or the rider would seem to have two: it is let go with no push, and drops at the player's feet.
InteractableItem& AddToy(Gameplay& gameplay, const ToolLook& look, Pose spot, Vec3 inTheFist) {
    constexpr float kKilograms = 0.03f;
    InteractableItem& toy = LayOut(gameplay, look, spot);
    toy.hitEffect = false;
    toy._rigidbody->mass = kKilograms;
    toy.throwForce = 0;
    toy.pickedOffset = inTheFist;
    toy.pickedRotation = look.held;
    return toy;
}

}  // namespace

void AddMissile(Gameplay& gameplay, Pose spot, Pose stage) {
    InteractableItem& toy = AddToy(gameplay, {"Missile", "models/tools/missile.glb", {0, 180, 0}, {-35, -70, 0}}, spot,
                                   {-0.02f, 0.095f, 0});
    toy.pickedScale = Vec3(0.7f);
    toy.isMissile = true;
    toy.missileIndex = static_cast<int>(gameplay.manager.missiles.size());
    gameplay.manager.missiles.emplace_back(NewMissileTemplate(gameplay.world, stage));
}

void AddJetPack(Gameplay& gameplay, Pose spot) {
    constexpr std::string_view kModel = "models/tools/jet_pack.glb";
    InteractableItem& toy = AddToy(gameplay, {"Jet Pack", kModel, {}, {0, 20, 0}, 0.42f}, spot, {0.02f, 0.1f, 0.1f});
    toy.pickedScale = Vec3(0.3f);
    toy.isJetpack = true;
    gameplay.manager.jetPack = NewJetPackTemplate(gameplay.world, kModel);
}

}  // namespace scenes
