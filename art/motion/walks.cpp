// Walks are worked out rather than keyed, so that a planted foot goes back at exactly the speed of the ground.
#include "art/motion/repertoire.h"

namespace art::motion {
namespace {

constexpr float kWalkSpeed = 1.5f;  ///< metres a second
constexpr int kStridesPerClip = 3;  ///< long enough to blink once

struct Gait {
    const char* name;
    float stride;          ///< seconds for a step of each foot
    float stance = 0.54f;  ///< the share of a stride that a foot is down
    float track;           ///< metres from the middle to each foot
    float toeOut;
    float lift;    ///< of the swinging foot
    float height;  ///< of the hips, at their lowest
    float bounce;
    float sway;  ///< degrees by which the hips tip
    float lean;
    float nod;     ///< degrees by which the head hangs
    float waggle;  ///< degrees by which the head rocks from side to side
    Arm arm;
    float armSwing;  ///< degrees
    Face face;
};

constexpr Gait kGaits[] = {
    {.name = "Walk Male",
     .stride = 0.8f,
     .track = 0.115f,
     .toeOut = 10,
     .lift = 0.06f,
     .height = 0.846f,
     .bounce = 0.027f,
     .sway = 2.5f,
     .lean = 3,
     .nod = -3,
     .waggle = 2,
     .arm = {{0.32f, 0.85f, 0.04f}, {0.6f, 0, -1}, -15, 5, {0.5f, 0.6f, 0.6f}},
     .armSwing = 30,
     .face = {.smile = 0.35f}},
    {.name = "Walk Female",
     .stride = 0.7333f,
     .track = 0.075f,
     .toeOut = 4,
     .lift = 0.05f,
     .height = 0.854f,
     .bounce = 0.019f,
     .sway = 6,
     .lean = 0,
     .nod = -2,
     .waggle = 2.5f,
     .arm = {{0.33f, 0.84f, 0.03f}, {0.3f, 0, -1}, -15, -16},
     .armSwing = 24,
     .face = {.smile = 0.45f}},
    {.name = "Walk Happy",
     .stride = 0.7333f,
     .stance = 0.45f,
     .track = 0.1f,
     .toeOut = 10,
     .lift = 0.15f,
     .height = 0.842f,
     .bounce = 0.036f,
     .sway = 5,
     .lean = -5,
     .nod = -6,
     .waggle = 8,
     .arm = {{0.35f, 0.97f, 0.13f}, {0.6f, -0.2f, -1}, 0, 0, kFist},
     .armSwing = 48,
     .face = {.happy = 1}},
    {.name = "Walk Sad",
     .stride = 0.8f,
     .stance = 0.56f,
     .track = 0.1f,
     .toeOut = -3,
     .lift = 0.02f,
     .height = 0.826f,
     .bounce = 0.025f,
     .sway = 2,
     .lean = 24,
     .nod = 14,
     .waggle = 4,
     .arm = {{0.28f, 0.83f, 0.18f}, {0.7f, 0, -1}, -60, 10, {}, -8},
     .armSwing = 8,
     .face = {.sad = 1}},
};

/// `phase` runs from 0, as the heel strikes, to 1.
Leg Step(const Gait& gait, float phase) {
    constexpr float kStrikeRoll = -22;
    constexpr float kPushRoll = 48;
    constexpr float kShareAhead = 0.43f;  // of the ground that a planted foot covers
    const float strideLength = kWalkSpeed * gait.stride;
    const float swing = InverseLerp(gait.stance, 1, phase);

    Leg leg{.toeOut = gait.toeOut};
    leg.foot.x = gait.track;
    leg.foot.y = gait.lift * Swing(swing / 2) * Swing(swing / 2);
    leg.foot.z = strideLength * (gait.stance * kShareAhead - phase + SmoothStep(0, 1, swing));
    leg.roll = kStrikeRoll * (SmoothStep(0.13f, 0, phase) + SmoothStep(0.55f, 1, swing)) +
               kPushRoll * SmoothStep(gait.stance / 2, gait.stance + 0.08f, phase) * SmoothStep(0.85f, 0.15f, swing);
    return leg;
}

/// `phase` is that of the leg on the same side.
Arm SwingArm(const Gait& gait, float phase) {
    constexpr Vec3 kShoulder{0.158f, 1.262f, 0};
    constexpr float kLag = 0.04f;  // strides by which the arm follows the legs, and the hand the arm
    const float ahead = -Swing(phase + 0.25f - kLag);
    const Quat swing = Euler(-gait.armSwing * ahead, 0, 0);
    const float folded = 1 - 0.002f * gait.armSwing * ahead;  // the elbow bends on the way forward

    Arm arm = gait.arm;
    arm.wrist = kShoulder + swing * (arm.wrist - kShoulder) * folded;
    arm.elbow = swing * arm.elbow;
    arm.bend += 10 * Swing(phase - 2 * kLag);
    return arm;
}

Act Walk(const Gait& gait) {
    return Act(gait.name, gait.stride * kStridesPerClip).Add([gait](Posture& posture, float seconds) {
        const float phase = seconds / gait.stride;
        for (const float side : kSides) {
            const float own = engine::Repeat(side > 0 ? phase : phase + 0.5f, 1);
            posture.LegOn(side) = Step(gait, own);
            posture.ArmOn(side) = SwingArm(gait, own);
        }
        const float onRight = Swing(phase);
        const float rightAhead = Swing(phase + 0.25f);
        const float risen = Square(Swing(phase - 0.03f));
        const float jolt = Swing(2 * phase - 0.05f);
        const float twist = 0.4f * gait.armSwing + 4;
        posture
            .Hips({0.02f * onRight, gait.height + gait.bounce * risen, 0},
                  {gait.lean / 3, -7 * rightAhead, gait.sway * onRight})
            .Torso({gait.lean * 2 / 3 + 1.5f * jolt, twist * rightAhead, -1.5f * gait.sway * onRight})
            .Head(
                {gait.nod + 2 * Swing(2 * phase - 0.25f), (7 - twist) * rightAhead, gait.waggle * Swing(phase - 0.1f)});
        const float blink = posture.face.blink;
        posture.Look(gait.face).face.blink = blink;
    });
}

/// Quick little steps on the spot, which suit a turn either way. The left foot lifts first, or the right one.
Act Turn(const char* name, float firstSide) {
    constexpr float kStride = 0.5f;
    return Act(name, kStride).Add([firstSide](Posture& posture, float seconds) {
        const float phase = seconds / kStride + (firstSide < 0 ? 0 : 0.5f);
        for (const float side : kSides) {
            const float raised = Square(Clamp01(-side * Swing(phase)));
            posture.LegOn(side) = {{0.12f, 0.07f * raised, 0.02f * raised}, 18 * raised, 9 + 12 * raised};
            posture.ArmOn(side) = kHanging.Moved({0.04f, 0.04f, 0.06f * side * Swing(phase - 0.1f)}).Bent(-12);
        }
        posture.Shift({0.025f * Swing(phase), -0.02f + 0.012f * Square(Swing(phase)), 0}, {0, 0, -2 * Swing(phase)})
            .Head({2, 0, 3 * Swing(phase - 0.1f)});
    });
}

}  // namespace

std::vector<Act> Walks() {
    std::vector<Act> acts{Turn("Turn", -1), Turn("Turn Right First", 1)};
    for (const Gait& gait : kGaits) acts.push_back(Walk(gait));
    return acts;
}

}  // namespace art::motion
