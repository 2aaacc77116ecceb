// The water gun, the laser gun and the spring glove.
#include "engine/animation/clip_player.h"
#include "engine/assets/assets.h"
#include "engine/assets/model.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "game/gameplay/checkpoint/collider_events.h"
#include "game/gameplay/flow/sound_manager.h"
#include "game/gameplay/passenger/blend_shape_reaction.h"
#include "game/gameplay/tools/ranged_gun.h"
#include "game/gameplay/tools/spring_punch.h"
#include "game/layers.h"
#include "scenes/common/sounds.h"
#include "scenes/effects/spray.h"
#include "scenes/tools/tool_kit.h"

namespace scenes {
namespace {

constexpr Color kWater = Rgb(0x4FB4F5);
constexpr Color kFoam = Rgb(0xC8EEFF);
constexpr Color kBeam = Rgb(0xFF3D8E);

/// Stays on whatever the crosshair is on, facing back, and makes a stream end there. Splashes hang from its
/// object, and a passenger who is hit winces.
class StreamEnd final : public Component {
public:
    Ref<Camera> view;
    Ref<Object> muzzle;
    Ref<ParticleSystem> jet;  ///< optional
    std::vector<Ref<LineRenderer>> beams;
    float sag = 0;  ///< metres by which the middle of a beam one metre long hangs below the straight line

private:
    void OnLateUpdate() override {
        constexpr float kReach = 15;
        constexpr float kFlightSeconds = 0.22f;
        // The ray starts at the middle of the screen and the beam at the muzzle, so the stream
        // lands under the crosshair wherever the hand holds the gun.
        const Ray crosshair = view->ScreenPointToRay(view->PixelSize() / 2);
        const std::optional<RaycastHit> hit = Service<Physics>().Raycast(crosshair, kReach);
        const Vec3 end = crosshair.At(hit ? hit->distance : kReach);
        GetObject().SetWorldPose({end, LookRotation(-crosshair.direction)});
        const std::vector<Vec3> line = Line(muzzle->Position(), end);
        for (const Ref<LineRenderer>& beam : beams) beam->points = line;
        // Runs down whether or not anything is hit, so the pause after a wince also passes while
        // the crosshair is elsewhere.
        untilWince_ -= Time().delta;
        if (hit) MakeWince(*hit->object);
        if (!jet) return;
        // The lifetime is fixed and the speed follows the distance, so a drop dies just as it gets
        // to the end: over 4.4 metres it flies at 4.4 / 0.22 = 20 metres a second, over 2.2 at 10.
        // This replaces the lifetime that the spray was built with.
        jet->lifetime = {kFlightSeconds};
        jet->speed = {glm::distance(muzzle->Position(), end) / kFlightSeconds};
    }

    /// Straight, or hanging in a parabola that grows with the square of its length, as a jet of water does.
    std::vector<Vec3> Line(Vec3 from, Vec3 to) const {
        constexpr int kSegments = 12;
        if (sag == 0) return {from, to};
        const float length = glm::distance(from, to);
        std::vector<Vec3> points;
        for (int i = 0; i <= kSegments; ++i) {
            const float t = static_cast<float>(i) / kSegments;
            // 4t(1 - t) is 0 at both ends and 1 in the middle, so the curve still starts at the
            // muzzle and lands on the target. With a sag of 0.02, a stream 5 metres long hangs
            // 0.02 * 25 = 0.5 metres low at its middle, and 0.375 a quarter of the way along.
            points.push_back(Lerp(from, to, t) - kUp * (4 * sag * length * length * t * (1 - t)));
        }
        return points;
    }

    // The ray may hit any part of a body, so the face is looked for up the hierarchy, and a target
    // without one is ignored. One timer serves all faces: a second passenger hit within 0.9
    // seconds of a wince does not react until it has run out.
    void MakeWince(const Object& target) {
        constexpr float kWinceSeconds = 0.9f;
        const Ref<BlendShapeReaction> face = target.GetInParents<BlendShapeReaction>();
        if (!face || untilWince_ > 0) return;
        face->DoReaction(BlendShapeReaction::ReactionType::Amazed);
        untilWince_ = kWinceSeconds;
    }

    float untilWince_ = 0;
};

struct StreamGun {
    RangedGun& rules;
    StreamEnd& end;
};

// Builds what the two stream guns share: the tool, the stream's end, the gun's rules and the
// looping sound with its gesture. The callers add the beams and sprays. The model needs a node
// called "Muzzle".
StreamGun AddStreamGun(Gameplay& gameplay, const ToolLook& look, std::string_view sound, Pose spot) {
    const auto [item, held] = NewTool(gameplay, look, spot);
    auto& end = held.NewChild("Stream End").Add<StreamEnd>();
    end.view = gameplay.officer.walker.camera;
    end.muzzle = held.Require("Muzzle");
    auto& gun = held.Add<RangedGun>();
    gun.useRaycast = true;
    gun.playerCamera = end.view;
    gun.Laser = end.GetObject();
    // Switched off before the callers hang their sprays from it, so that those with playOnEnable
    // do not start while the gun is being built.
    gun.Laser->SetActive(false);
    GestureWith(AddLoopSource(held, sound), gameplay.officer, kSprayGesture);
    gameplay.officer.AddWeapon(item, gun).isRangedWeapon = true;
    return {gun, end};
}

void AddBeam(StreamEnd& end, std::string name, Color color, float width) {
    auto& beam = end.GetObject().NewChild(std::move(name)).Add<LineRenderer>();
    // StreamEnd fills in world positions, which would be shifted by the moving parent if they were
    // read as local ones.
    beam.worldSpace = true;
    beam.startColor = beam.endColor = color;
    beam.startWidth = beam.endWidth = width;
    end.beams.emplace_back(beam);
}

}  // namespace

void AddWaterGun(Gameplay& gameplay, Pose spot) {
    constexpr float kSag = 0.02f;
    const auto [gun, end] =
        AddStreamGun(gameplay, {"Water Gun", "models/tools/water_gun.glb", kOnItsSide, kAimed}, "water", spot);
    // A rope of water, glossy down the middle, with drops breaking away from it and a splash where it lands.
    end.sag = kSag;
    // Not made with AddBeam, since the rope widens from 0.028 to 0.07 metres and loses opacity
    // towards the target.
    auto& rope = end.GetObject().NewChild("Rope").Add<LineRenderer>();
    rope.worldSpace = true;
    rope.startColor = WithAlpha(kWater, 0.9f);
    rope.endColor = WithAlpha(kWater, 0.75f);
    rope.startWidth = 0.028f;
    rope.endWidth = 0.07f;
    end.beams.emplace_back(rope);
    // Two sevenths of the rope's width at either end, so it stays inside the rope along the whole
    // taper.
    auto& gloss = end.GetObject().NewChild("Gloss").Add<LineRenderer>();
    gloss.worldSpace = true;
    gloss.startColor = gloss.endColor = WithAlpha(kFoam, 0.85f);
    gloss.startWidth = 0.008f;
    gloss.endWidth = 0.02f;
    end.beams.emplace_back(gloss);
    // One spray in two roles: the gun gets it as its water, and StreamEnd fits its speed and
    // lifetime to the distance. It hangs from the muzzle because its drops fly along the stream.
    gun.water = end.jet = AddSpray(*end.muzzle, "Jet",
                                   {.shape = SpriteShape::Drop,
                                    .rate = 60,
                                    .lifetime = {0.25f},
                                    .size = {0.018f, 0.03f},
                                    .growth = 1.5f,
                                    .spread = 4,
                                    .stretch = 0.02f,
                                    .colors = {kWater, kFoam}});
    AddSpray(end.GetObject(), "Splash",
             {.shape = SpriteShape::Drop,
              .rate = 110,
              .lifetime = {0.35f, 0.6f},
              .speed = {1.2f, 2.6f},
              .size = {0.02f, 0.04f},
              .spread = 100,
              .gravity = 7,
              .stretch = 0.012f,
              .colors = {kWater, kWater, kFoam},
              .playOnEnable = true});
    AddSpray(end.GetObject(), "Bubbles",
             {.shape = SpriteShape::Ring,
              .rate = 12,
              .lifetime = {0.6f, 1.1f},
              .speed = {0.5f, 0.9f},
              .size = {0.06f, 0.13f},
              .spread = 110,
              .gravity = -0.6f,
              .drag = 1.5f,
              .colors = {kFoam, kWhite},
              .playOnEnable = true});
}

void AddLaserGun(Gameplay& gameplay, Pose spot) {
    constexpr Color kSpark = Rgb(0xFFE36B);
    const auto [gun, end] =
        AddStreamGun(gameplay, {"Laser Gun", "models/tools/laser_gun.glb", kOnItsSide, kAimed}, "laser", spot);
    // Not given to end.jet, so StreamEnd leaves it alone: at 3 metres a second for 0.25 seconds,
    // the rings fade within about 0.75 metres of the muzzle, however far off the target is.
    gun.water = AddSpray(*end.muzzle, "Pulses",
                         {.shape = SpriteShape::Ring,
                          .rate = 14,
                          .lifetime = {0.25f},
                          .speed = {3},
                          .size = {0.06f},
                          .growth = 2.4f,
                          .spread = 0,
                          .colors = {Rgb(0x5FF0E6)},
                          .endTint = kFadeOut,
                          .followsObject = true});
    // With no sag set, both beams follow the same straight line, and the core is about a third as
    // wide as the halo around it.
    AddBeam(end, "Halo", WithAlpha(kBeam, 0.85f), 0.04f);
    AddBeam(end, "Core", kWhite, 0.014f);
    AddSpray(end.GetObject(), "Glow",
             {.shape = SpriteShape::Glow,
              .rate = 25,
              .lifetime = {0.1f},
              .size = {0.25f, 0.42f},
              .colors = {kBeam},
              .additive = true,
              .followsObject = true,
              .playOnEnable = true});
    AddSpray(end.GetObject(), "Sparks",
             {.shape = SpriteShape::Spark,
              .rate = 60,
              .lifetime = {0.2f, 0.4f},
              .speed = {1.2f, 2.6f},
              .size = {0.035f, 0.06f},
              .spread = 100,
              .gravity = 5,
              .stretch = 0.03f,
              .colors = {kSpark, kWhite, kBeam},
              .playOnEnable = true});
    AddSpray(end.GetObject(), "Smoke",
             {.rate = 9,
              .lifetime = {0.7f, 1},
              .speed = {0.2f},
              .size = {0.05f, 0.08f},
              .growth = 2.5f,
              .gravity = -1.4f,
              .spin = 60,
              .colors = {Rgb(0x7E7899, 0.7f)},
              .endTint = kFadeOut,
              .playOnEnable = true});
}

// Has no ray or stream: it strikes with a trigger sphere on the knuckles, whose ColliderEvents are
// handed to SpringPunch.
void AddSpringGlove(Gameplay& gameplay, Pose spot) {
    constexpr std::string_view kModel = "models/tools/spring_glove.glb";
    constexpr float kKnuckleRadius = 0.075f;
    const auto [item, held] = NewTool(gameplay, {"Spring Glove", kModel, kOnItsSide, kAimed}, spot);
    held.Add<ClipPlayer>(Service<Assets>().LoadModel(kModel)->clips);
    GestureWith(AddEffectSource(held, "glove_spring"), gameplay.officer, kRecoilGesture);

    // Hung from the model's glove node, so that the sphere travels with it when a clip moves that
    // node.
    Object& knuckles = held.Require("Glove").NewChild("Knuckles", kForward * 0.11f);
    knuckles.SetLayer(layers::kFist);
    knuckles.Add<SphereCollider>(kKnuckleRadius).isTrigger = true;
    auto& glove = held.Add<SpringPunch>();
    glove.colliderEvents = knuckles.Add<ColliderEvents>();
    gameplay.officer.AddWeapon(item, glove).hitSoundIndex = static_cast<int>(SoundEffect::GloveBoing);
}

}  // namespace scenes
