#include "art/hands/hand.h"

#include <array>

#include "art/kit/field.h"
#include "art/kit/palette.h"
#include "art/kit/shapes.h"
#include "art/kit/thinning.h"
#include "art/posing/limb.h"

namespace art::hands {
namespace {

using namespace sdf;
using posing::OnSide;

constexpr Color kSkin = Rgb(0xF2B48E);
constexpr Color kFlush = Rgb(0xEE947C);
constexpr Finish kSkinFinish{0.14f, 0};
constexpr float kSize = 1.25f;  ///< the hand is drawn life-size, then enlarged by this
constexpr Vec3 kGrip{-0.03f, 0, 0.088f};
constexpr Vec3 kFist{-0.015f, 0, 0.09f};

// The skin's joints: these two, then those of each digit in turn.
constexpr int kArmJoint = 0;
constexpr int kHandJoint = 1;
constexpr int kSegments = 3;

struct Digit {
    const char* name;
    Vec3 knuckle;
    float rise;  ///< degrees by which it points up from +Z at rest, splayed
    float radius;
    std::array<float, kSegments> lengths;
    std::array<Vec3, kSegments> clench;  ///< each joint's angles in a fist
    float slack;                         ///< how much more it curls in a loose hand

    Vec3 Direction() const { return Euler(-rise, 0, 0) * kForward; }
    /// Metres from the knuckle to a joint; the one after the last is the tip.
    float Along(int joint) const {
        float along = 0;
        for (int i = 0; i < joint; ++i) along += lengths[i];
        return along;
    }
    Vec3 Joint(int joint) const { return knuckle + Direction() * Along(joint); }
    std::string BoneName(int joint) const { return name + std::to_string(joint + 1); }
};

constexpr std::array<Vec3, kSegments> kFingerClench{{{0, -78, 0}, {0, -92, 0}, {0, -55, 0}}};
constexpr std::array<Digit, 5> kDigits{{
    {"Thumb",
     {-0.01f, 0.024f, 0.022f},
     48,
     0.0185f,
     {0.036f, 0.028f, 0.018f},
     {{{0, -42, 0}, {42, -12, 0}, {48, -10, 0}}},
     0},
    {"Index", {0, 0.039f, 0.098f}, 13, 0.0156f, {0.038f, 0.026f, 0.017f}, kFingerClench, -0.3f},
    {"Middle", {0.002f, 0.012f, 0.102f}, 2, 0.0158f, {0.041f, 0.028f, 0.018f}, kFingerClench, 0},
    {"Ring", {0.001f, -0.015f, 0.098f}, -9, 0.0153f, {0.038f, 0.026f, 0.017f}, kFingerClench, 0.2f},
    {"Little", {-0.002f, -0.04f, 0.09f}, -22, 0.014f, {0.031f, 0.021f, 0.014f}, kFingerClench, 0.4f},
}};

float Palm(Vec3 point) {
    const float slab = RoundBox(point - Vec3(-0.002f, 0, 0.06f), {0.023f, 0.049f, 0.046f}, 0.02f);
    const float heel = Ellipsoid(point, {-0.012f, 0.015f, 0.04f}, {0.021f, 0.027f, 0.032f});
    const float wrist = RoundCone(point * Vec3(1.15f, 1, 1), {0, 0, -0.04f}, {0, 0, 0.02f}, 0.029f, 0.03f);
    return SmoothMin(SmoothMin(slab, heel, 0.01f), wrist, 0.02f);
}

float BallOfThumb(Vec3 point) {
    const Digit& thumb = kDigits.front();
    return RoundCone(point, thumb.knuckle, thumb.Joint(1), 1.15f * thumb.radius, thumb.radius);
}

/// All but the fingers.
float Flesh(Vec3 point) {
    float knuckles = engine::kInfinity;
    for (const Digit& digit : kDigits) knuckles = std::min(knuckles, Sphere(point, digit.knuckle, digit.radius));
    return SmoothMin(SmoothMin(Palm(point), knuckles, 0.008f), BallOfThumb(point), 0.01f);
}

int SkinJoint(int digit, int joint) {
    return kHandJoint + 1 + digit * kSegments + joint;
}

void BindFlesh(Vertex& vertex) {
    const float onThumb = SmoothStep(0.008f, -0.012f, BallOfThumb(vertex.position) - Palm(vertex.position));
    const float onArm = SmoothStep(0.018f, -0.02f, vertex.position.z) * (1 - onThumb);
    vertex.joints = {kHandJoint, kArmJoint, SkinJoint(0, 0), 0};
    vertex.weights = {1 - onArm - onThumb, onArm, onThumb, 0};
}

/// Rigid, with a round end for the next to turn in: a fist keeps its knuckles plump, as a skinned finger would not.
Mesh Segment(const Digit& digit, int joint) {
    constexpr int kRoundness = 12;
    constexpr int kRings = 3;
    constexpr float kTaper = 0.035f;
    const float from = digit.radius * (1 - kTaper * static_cast<float>(joint));
    const float to = from - kTaper * digit.radius;
    std::vector<Vec2> profile{{from, 0}};
    for (int ring = 0; ring <= kRings; ++ring)
        profile.push_back(Vec2(0, digit.lengths[joint]) + to * OnCircle(0.25f * static_cast<float>(ring) / kRings));

    // The flush starts where the finger leaves the palm, so that the two meet in one colour.
    const auto flush = [&digit](Vec3 point) {
        const float out = glm::distance(point, digit.knuckle) - digit.lengths[0] / 2;
        return Lerp(kSkin, kFlush, 0.55f * Clamp01(out / (digit.Along(kSegments) - digit.lengths[0] / 2)));
    };
    return Lathe(profile, kRoundness)
        .Transform(Compose(digit.Joint(joint), FromToRotation(kUp, digit.Direction())))
        .Paint(flush, kSkinFinish);
}

Mesh Skin() {
    // Fine enough that the fingers come out of it along a smooth line.
    Mesh skin = MeshField(Flesh, {{-0.06f, -0.08f, -0.09f}, {0.05f, 0.1f, 0.14f}}, 0.0025f, 2400);
    skin.Paint(kSkin, kSkinFinish).Edit(BindFlesh);
    // The forearm deep in the cuff never shows: the arm joint carries it rigidly with the sleeve.
    constexpr float kInsideTheCuff = -0.06f / kSize;
    skin.RemoveWhere([](Vec3 point) { return point.z < kInsideTheCuff; });
    skin = Thinned(skin, [](Vec3 /*at*/) { return 0.0003f; });
    for (int digit = 0; digit < std::ssize(kDigits); ++digit) {
        for (int joint = digit == 0 ? 1 : 0; joint < kSegments; ++joint)
            skin.Add(Segment(kDigits[digit], joint).BindTo(SkinJoint(digit, joint)));
    }
    return skin;
}

/// A navy sleeve with a yellow cuff and a stripe of rank, and a little shirt showing.
Mesh Sleeve() {
    constexpr int kRoundness = 16;
    constexpr Color kCloth = Rgb(0x33477F);
    // Profiles are (radius, metres up the arm).
    Mesh sleeve = Lathe({{0.05f, 0.07f}, {0.054f, 0.12f}, {0.062f, 0.25f}, {0.07f, 0.5f}, {0.075f, 0.95f}}, kRoundness)
                      .Paint(kCloth);
    sleeve.Add(
        Lathe({{0.028f, 0.02f}, {0.041f, 0.018f}, {0.045f, 0.024f}, {0.045f, 0.045f}}, kRoundness).Paint(kWhite));
    sleeve.Add(
        Lathe(
            {{0.042f, 0.038f}, {0.052f, 0.037f}, {0.056f, 0.044f}, {0.058f, 0.074f}, {0.056f, 0.081f}, {0.05f, 0.083f}},
            kRoundness)
            .Paint(kYellow, kSatin));
    sleeve.Add(Lathe({{0.051f, 0.097f}, {0.055f, 0.099f}, {0.056f, 0.109f}, {0.052f, 0.111f}}, kRoundness)
                   .Paint(kYellow, kSatin));
    return sleeve.Transform(TurnX(-90)).BindTo(kArmJoint);
}

Quat JointTurn(const Digit& digit, int joint, const HandPose& pose) {
    constexpr float kClosing = 0.85f;  // of its rise that a finger loses when they are held together
    const bool isThumb = &digit == &kDigits.front();
    const float curl = pose.curl + digit.slack * pose.curl * SmoothStep(kGripCurl, 0, pose.curl);
    const Quat splay = Euler(-digit.rise, 0, 0);
    const Quat bent = splay * Euler(digit.clench[joint] * curl) * glm::inverse(splay);
    if (joint > 0) return bent;
    return Euler(digit.rise * (1 - pose.spread) * (isThumb ? kClosing / 4 : kClosing), 0, 0) * bent;
}

/// The forearm turns with the hand, whichever way the wrist bends.
Quat ArmRotation(const HandPose& pose) {
    const Quat hand = Euler(pose.angles);
    return FromToRotation(hand * kForward, Normalized(pose.wrist - pose.elbow)) * hand;
}

}  // namespace

Model HandModel(float side) {
    Model model;
    std::vector<NodeId> joints{model.AddBone("Arm", kNoNode, {})};
    const NodeId hand = joints.emplace_back(model.AddBone("Hand", joints.back(), {}));
    for (const Digit& digit : kDigits) {
        for (int joint = 0; joint < kSegments; ++joint) {
            const NodeId parent = joint == 0 ? hand : joints.back();
            joints.push_back(model.AddBone(digit.BoneName(joint), parent, OnSide(digit.Joint(joint), side) * kSize));
        }
    }
    model.AddMarker("Fist", OnSide(kFist, side) * kSize, {}, hand);
    model.AddMarker("Grip", OnSide(kGrip, side) * kSize, {}, hand);

    const Mesh mesh = Skin().Transform(Scale(kSize)).Add(Sleeve()).Transform(Scale({side, 1, 1}));
    model.Add({.name = "Skin", .parts = {{mesh, {.name = "Mat_Hand", .shader = "Figure"}}}, .joints = joints});
    return model;
}

void Perform(Clip& clip, float side, const std::function<HandPose(float)>& poseAt) {
    const auto turn = [&](const std::string& bone, const auto& rotationOf) {
        clip.Rotation(bone, [&](float seconds) { return OnSide(rotationOf(poseAt(seconds)), side); });
    };
    clip.Position("Arm", [&](float seconds) { return OnSide(poseAt(seconds).wrist, side); });
    clip.Scale("Hand", [&](float seconds) { return Vec3(1 + poseAt(seconds).swell); });
    turn("Arm", ArmRotation);
    turn("Hand", [](const HandPose& pose) { return glm::inverse(ArmRotation(pose)) * Euler(pose.angles); });
    for (const Digit& digit : kDigits) {
        for (int joint = 0; joint < kSegments; ++joint)
            turn(digit.BoneName(joint), [&](const HandPose& pose) { return JointTurn(digit, joint, pose); });
    }
}

}  // namespace art::hands
