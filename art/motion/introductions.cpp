// Party pieces for the camera. Each starts and ends at ease.
#include "art/motion/repertoire.h"

namespace art::motion {
namespace {

// Each piece places its closing key here, so keys added inside one have to stay below 3 s.
constexpr float kSeconds = 3;

Keys Wave() {
    Keys keys({});
    keys.At(0.22f).Weight(-0.4f).Right(kRising).Look({.happy = 1});
    keys.At(0.45f).Weight(-1).Right(kWavingIn).Head({-3, 0, -7});
    // Four waves of 0.42 s run from 0.45 to 2.13 s, before the hand passes the key at 2.5 s on its
    // way down. The weight changes a little with each half wave, so that the body rocks along.
    float time = 0.45f;
    for (int wave = 0; wave < 4; ++wave) {
        keys.At(time += 0.21f).Right(kWavingOut).Weight(-1.2f);
        keys.At(time += 0.21f).Right(kWavingIn).Weight(-0.9f);
    }
    keys.At(2.5f).Right(kRising);
    keys.At(kSeconds, {});
    return keys;
}

/// Runs a finger along a shelf, finds dust, and will not have it.
Keys Housewife() {
    constexpr Arm kWiping{{0.1f, 1.15f, 0.38f}, kElbowOut, -75, 15, kPointing};
    constexpr Arm kInspecting{{0.24f, 1.33f, 0.3f}, kElbowDown, 40, 0, kPointing};
    Keys keys({});
    keys.At(0.35f)
        .Weight(-1)
        .Torso({10, -12, 4})
        .Head({10, 0, 0})
        .Left(kOnHip)
        .Right(kWiping)
        .Look({.squint = 0.7f, .browUp = 1});
    keys.At(0.8f).Torso({8, 12, 2}).Head({10, 12, 0}).Right(kWiping.Moved({0.33f, 0, -0.06f}));
    keys.At(1.1f).Torso({4, 0, 4}).Head({8, 10, -6}).Right(kInspecting);
    keys.At(1.35f).Head({11, 10, -8});
    keys.At(1.5f).Torso({-8, 0, 4}).Head({-4, 6, 0}).Look({.amazed = 1});
    keys.At(1.8f).Weight(1.4f).Head({-3, 0, 7}).Right(kFingerUp).Look({.browsAngry = 0.7f, .frown = 0.6f});
    // Four wags of 0.18 s end at 2.52 s, which leaves almost half a second to come back to ease.
    // The head's turn has the opposite sign to the finger's shift.
    float time = 1.8f;
    for (const float side : {1.0f, -1.0f, 1.0f, -1.0f})
        keys.At(time += 0.18f).Right(kFingerUp.Moved({0.06f * side, 0, 0})).Head({-3, -9 * side, 7});
    keys.At(kSeconds, {});
    return keys;
}

/// Strikes one pose, tosses the hair into another, and winks.
Keys Mannequin() {
    constexpr Arm kBehindHead{{0.29f, 1.57f, -0.07f}, {1, 0.3f, 0.5f}, 50, 25, kOpen};
    constexpr Leg kPointed{{0.125f, 0, 0}, 32, 9, -25};
    Keys keys({});
    keys.At(0.18f).Shift({-0.02f, -0.04f, 0}).Head({8, 0, 0});
    keys.At(0.42f)
        .Shift({0.09f, -0.015f, 0}, {0, 18, 10})
        .Torso({-5, 6, -17})
        .Head({-8, -22, 10})
        .Arms(kOnHip)
        .LeftLeg(kPointed)
        .Look({.talkU = 0.6f, .smug = 0.8f});
    keys.At(1.0f).Head({-10, -26, 12});
    // A passing pose between the two: the legs go back to rest, so that the left foot is down
    // before the right one points, and the eyes are shut through the toss.
    keys.At(1.25f)
        .Shift({0, -0.05f, 0})
        .Torso({8, 0, 0})
        .Head({16, 10, -8})
        .Legs({})
        .Right(kOnEar.Moved({0.1f, -0.12f, 0.15f}))
        .Look({.blink = 1, .smile = 0.5f});
    // Mirrors the stance of the first pose: the shift of 0.09 becomes -0.09, the hips' roll of 10
    // becomes -10 and the torso's -17 becomes 18. The left hand stays on the hip, as nothing since
    // 0.42 s has moved it.
    keys.At(1.52f)
        .Shift({-0.09f, -0.015f, 0}, {0, -14, -10})
        .Torso({-8, 0, 18})
        .Head({-10, 14, -14})
        .Right(kBehindHead)
        .RightLeg(kPointed)
        .Look({.grin = 0.9f});
    keys.At(1.85f);
    keys.At(2.0f).Head({-3, 14, -17}).Look({.wink = 1, .grin = 1});
    keys.At(2.35f).Head({-8, 14, -14}).Look({.grin = 0.9f});
    keys.At(2.65f).Weight(-0.6f).Legs({}).Right(kRising.Moved({0.05f, 0.1f, 0}));
    keys.At(kSeconds, {});
    return keys;
}

/// Taps an imaginary bat, hits a six, and watches it go.
Keys Cricketer() {
    constexpr Arm kShading{{0.21f, 1.6f, 0.22f}, {1, 0.1f, 0.1f}, 40, 60, {0.05f, 0.05f, 0.6f}};
    // Both fists on one handle, given in the chest's own left and right.
    const auto bat = [](Posture& posture, Vec3 handle) -> Posture& {
        const auto fist = [](Vec3 wrist) { return Arm{wrist, kElbowOut, 0, -15, kFist}; };
        // The left wrist counts x outwards to its own side, hence the minus. With the handle at
        // 0.18 the right fist is at 0.23 and the left at -0.13, which is 0.13 to the right: 0.1 m
        // apart across and 0.07 m in height.
        return posture.Right(fist(handle + Vec3(0.05f, -0.03f, 0)))
            .Left(fist({0.05f - handle.x, handle.y + 0.04f, handle.z}));
    };
    Keys keys({});
    bat(keys.At(0.3f), {0, 1.07f, 0.35f})
        .Shift({0, -0.09f, -0.06f}, {18, 20, 0})
        .Torso({12, 15, 0})
        .Head({-20, -30, 0})
        .Look({.squint = 0.6f, .browsAngry = 0.6f, .tongue = 0.5f});
    bat(keys.At(0.45f), {0, 1.14f, 0.36f});
    bat(keys.At(0.6f), {0, 1.07f, 0.35f});
    // Hips and torso wind up by 28 and 35 degrees and the head turns back by 55, so the face stays
    // within 8 degrees of straight ahead.
    bat(keys.At(0.95f), {0.18f, 1.3f, 0.27f})
        .Shift({0.06f, -0.06f, -0.03f}, {6, 28, 0})
        .Torso({0, 35, 0})
        .Head({0, -55, 0});
    bat(keys.At(1.08f), {0, 1.1f, 0.36f})
        .Shift({0, -0.12f, 0}, {12, 0, 0})
        .Torso({12, 0, 0})
        .Head({-5, 0, 0})
        .Look({.puff = 1});
    bat(keys.At(1.25f), {-0.16f, 1.45f, 0.3f})
        .Shift({-0.06f, -0.02f, 0.02f}, {-4, -26, 0})
        .Torso({-10, -30, 0})
        .Head({-10, 40, 0})
        .RightLeg({.roll = 35, .kneeOut = -30})
        .Look({.amazed = 1});
    keys.At(1.5f);
    // Starts from an empty posture, which lets go of the bat, so both arms have to be given anew.
    keys.At(1.85f, {})
        .Shift({0, 0.04f, 0.03f})
        .Tiptoe(20)
        .Torso({-5, -8, 0})
        .Head({-10, 0, 0})
        .Right(kShading)
        .Left(kOnHip)
        .Look({.happy = 1});
    keys.At(2.4f).Torso({-7, 10, 0});
    keys.At(2.7f, {}).Right(kRising.With(kThumbUp)).Look({.happy = 1});
    keys.At(kSeconds, {});
    return keys;
}

/// Stirs, tastes, and kisses his fingertips.
Act Chef() {
    constexpr Arm kBowl{{0.24f, 1.08f, 0.35f}, kElbowOut, 70, 25};
    constexpr Arm kSpoon{{0.1f, 1.24f, 0.35f}, {1, 0.1f, 0}, -20, 10, kFist};
    constexpr Arm kAtLips{{0.09f, 1.35f, 0.29f}, kElbowDown, 70, 35, {0.5f, 0.5f, 0.8f}};
    Keys keys({});
    keys.At(0.3f).Left(kBowl).Right(kSpoon).Torso({5, 0, 0}).Head({16, 0, 0}).Look({.browsUp = 0.4f, .smile = 0.7f});
    // Repeats the pose so that the spoon stays over the bowl until 1.1 s; the stirring itself
    // comes from the layer at the end.
    keys.At(1.1f);
    keys.At(1.4f).Right(kAtLips).Left(kOnHip).Torso({8, 0, 0}).Head({0, 0, 0}).Look(
        {.blink = 1, .browsUp = 0.7f, .talkU = 1});
    keys.At(1.75f).Shift({0, -0.05f, 0}).Torso({11, -6, 0});
    keys.At(1.95f)
        .Shift({0, 0.04f, 0.03f})
        .Tiptoe(22)
        .Torso({-12, 10, 5})
        .Head({-10, 8, 6})
        .Right({{0.47f, 1.51f, 0.2f}, kElbowDown, 50, -25, kOpen})
        .Look({.happy = 1});
    keys.At(2.45f).Torso({-10, 12, 6});
    keys.At(kSeconds, {});
    return Act("Pose Chef", keys).Add([](Posture& posture, float seconds) {
        // At 3.5 rounds a second this window holds not quite four rounds, 0.05 m in radius, and is
        // over by the time the hand is at the lips at 1.4 s. The hips give way a little against
        // the spoon.
        const Vec2 stir = OnCircle(3.5f * seconds) * During(seconds, 0.2f, 1.25f, 0.15f);
        posture.rightArm.wrist += Vec3(stir.x, 0, stir.y) * 0.05f;
        posture.hips.x -= 0.015f * stir.x;
    });
}

/// Ponders, and has it.
Keys Scientist() {
    constexpr Arm kOnChin{{0.1f, 1.27f, 0.24f}, {0.5f, -1, 0.2f}, 55, 15, {0.35f, 0.9f, 0.1f}};
    constexpr Arm kEureka{{0.34f, 1.67f, 0.1f}, kElbowOut, 0, 0, kPointing};
    Keys keys({});
    keys.At(0.2f).Right(kRising);
    keys.At(0.42f).Weight(1).Right(kOnChin).Left(kOnHip).Head({4, -12, 8}).Look({.confused = 1});
    // Only the fingers change here, from 0.35 to 0.7 and back, so they tap while the hand stays on
    // the chin.
    keys.At(0.7f).Right(kOnChin.With({0.7f, 0.9f, 0.1f}));
    keys.At(0.95f).Right(kOnChin).Head({-6, 12, -6});
    keys.At(1.3f).Right(kOnChin.With({0.7f, 0.9f, 0.1f})).Head({-8, 14, -8});
    // Crouches by 0.09 m first, so that the leap to 0.07 m at 1.7 s covers 0.16 m in 0.2 s.
    keys.At(1.5f)
        .Shift({0, -0.09f, -0.02f})
        .Torso({10, 0, 0})
        .Head({})
        .Right(kFingerUp.Moved({0, -0.1f, 0}))
        .Look({.amazed = 1});
    keys.At(1.7f).Shift({0, 0.07f, 0.03f}).Tiptoe(35).Torso({-8, 0, 7}).Head({-8, 0, 0}).Right(kEureka);
    keys.At(2.05f).Shift({}).Tiptoe(0).Look({.happy = 1});
    keys.At(2.4f).Torso({-5, 0, 5});
    keys.At(2.68f).Right(kRising);
    keys.At(kSeconds, {});
    return keys;
}

}  // namespace

// Chef comes as a finished Act because its stirring is a layer, which keys alone cannot hold.
std::vector<Act> Introductions() {
    return {Act("Wave", Wave()),
            Act("Pose Housewife", Housewife()),
            Act("Pose Model", Mannequin()),
            Act("Pose Cricketer", Cricketer()),
            Chef(),
            Act("Pose Scientist", Scientist())};
}

}  // namespace art::motion
