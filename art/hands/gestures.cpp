// Laid out for a camera that sees 60 degrees from bottom to top. Every blow is on the crosshair at its event.
#include "art/hands/hand.h"
#include "art/posing/keys.h"

namespace art::hands {
namespace {

using Keys = posing::Keys<HandPose>;

constexpr Vec3 kElbowOut{0.58f, -0.42f, 0.25f};

constexpr HandPose kIdle{{0.45f, -0.465f, 0.7f}, {-28, -14, 84}, {0.52f, -0.68f, 0.36f}, 0.24f, 0.7f};
/// Up and wide, clear of the scanner and the stamps whether the view is on a face or on a chest.
constexpr HandPose kGuard{{0.38f, -0.24f, 0.62f}, {-42, -10, 62}, {0.45f, -0.6f, 0.3f}, 1};
constexpr HandPose kHold{{0.31f, -0.225f, 0.52f}, {0, -5, 0}, {0.42f, -0.45f, 0.2f}, kGripCurl};
/// High enough to show a stamp, which hangs below the fist.
constexpr HandPose kPoise{{0.38f, -0.235f, 0.74f}, {-14, -12, -10}, {0.48f, -0.54f, 0.44f}, kGripCurl};

/// A gesture's keys, and what it announces on the way.
struct Gesture {
    std::string name;
    Keys keys;
    std::vector<ClipEvent> events;
};

/// Rises and falls with the breath, or bobs like a boxer.
Gesture Resting(std::string name, const HandPose& pose, float seconds, Vec3 drift) {
    Keys keys(pose);
    HandPose& raised = keys.At(seconds * 0.45f);
    raised.wrist += drift;
    raised.angles.x -= 1.5f;
    keys.LoopAt(seconds);
    return {std::move(name), keys};
}

Gesture Punch(const HandPose& rest, float roll) {
    constexpr float kLands = 0.17f;
    Keys keys(rest);
    keys.At(0.08f, {{0.34f, -0.27f, 0.5f}, {-22, -12, roll / 3}, {0.48f, -0.5f, 0.16f}, 1});
    keys.At(kLands, {{0.075f, -0.12f, 0.8f}, {-26, -16, roll}, {0.3f, -0.38f, 0.46f}, 1, 0, 0.35f});
    keys.At(0.25f, {{0.07f, -0.14f, 0.83f}, {-20, -18, roll}, {0.3f, -0.38f, 0.46f}, 1, 0, 0.2f});
    keys.At(0.42f, rest).wrist += Vec3(0, -0.02f, -0.015f);
    keys.At(0.55f, rest);
    return {"Punch", keys, {{kLands, "Punch"}}};
}

/// Where a slap waits, across the body, for the backhand.
constexpr HandPose kSlapped{{-0.27f, -0.27f, 0.68f}, {-28, -66, 8}, {0.04f, -0.56f, 0.44f}, 0.12f, 0.7f};

Gesture SlapIn(const HandPose& rest) {
    constexpr float kLands = 0.2f;
    Keys keys(rest);
    keys.At(0.11f, {{0.48f, -0.13f, 0.64f}, {-60, 45, 40}, {0.58f, -0.48f, 0.32f}, -0.1f, 1});
    keys.At(kLands, {{0.06f, -0.13f, 0.8f}, {-52, -22, 72}, {0.32f, -0.44f, 0.48f}, -0.08f, 1, 0.25f});
    keys.At(0.29f, {{-0.35f, -0.22f, 0.72f}, {-22, -84, 5}, {0, -0.52f, 0.46f}, 0.22f, 0.8f});
    keys.At(0.38f, kSlapped);
    return {"Slap In", keys, {{kLands, "Slap_In"}}};
}

Gesture SlapOut(const HandPose& rest) {
    constexpr float kLands = 0.13f;
    Keys keys(kSlapped);
    keys.At(0.05f, {{-0.31f, -0.2f, 0.66f}, {-30, -82, 5}, {0.02f, -0.52f, 0.44f}, 0.2f, 0.7f});
    keys.At(kLands, {{0.09f, -0.12f, 0.8f}, {-45, -55, 0}, {0.3f, -0.44f, 0.48f}, 0.08f, 1, 0.25f});
    keys.At(0.24f, {{0.54f, -0.12f, 0.7f}, {-45, 45, 40}, {0.56f, -0.48f, 0.34f}, -0.1f, 1});
    keys.At(0.52f, rest);
    return {"Slap Out", keys, {{kLands, "Slap_Out"}}};
}

/// Cocked by the ear and brought down pad first, with a grind for good measure.
Gesture Stamp() {
    constexpr float kLands = 0.27f;
    constexpr Vec3 kElbowUnder{0.32f, -0.46f, 0.56f};
    Keys keys(kPoise);
    keys.At(0.16f, {{0.34f, -0.06f, 0.56f}, {-52, -12, -8}, {0.46f, -0.42f, 0.34f}, kGripCurl});
    keys.At(kLands, {{0.085f, -0.15f, 0.84f}, {-72, -22, 0}, kElbowUnder, kGripCurl});
    keys.At(0.34f, {{0.1f, -0.145f, 0.855f}, {-70, -38, 14}, kElbowUnder, kGripCurl});
    keys.At(0.41f, {{0.085f, -0.15f, 0.845f}, {-72, -18, -3}, kElbowUnder, kGripCurl});
    keys.At(0.62f, kPoise).wrist.y -= 0.015f;
    keys.At(0.75f, kPoise);
    return {"Stamp", keys, {{kLands, "Stamp"}}};
}

/// Down the passenger and up again, then held still for the flash at 1.5 s, which kicks.
Gesture Scan() {
    const auto sweep = [](Vec3 wrist, float pitch, float roll) {
        return HandPose{wrist, {pitch, -14, roll}, {0.38f, -0.4f, 0.22f}, kGripCurl};
    };
    Keys keys(kHold);
    keys.At(0.35f, sweep({0.2f, -0.02f, 0.58f}, -8, 48));
    keys.At(0.8f, sweep({0.2f, -0.25f, 0.6f}, 10, 66));
    keys.At(1.25f, sweep({0.16f, -0.11f, 0.58f}, 0, 20));
    keys.At(1.5f, sweep({0.15f, -0.14f, 0.6f}, 4, 12));
    keys.At(1.58f, sweep({0.155f, -0.12f, 0.53f}, -14, 10));
    keys.At(1.85f, sweep({0.15f, -0.14f, 0.57f}, 0, 12));
    keys.At(2.5f, sweep({0.17f, -0.15f, 0.56f}, -3, 8));
    keys.At(3, kHold);
    return {"Scan", keys};
}

Gesture BatSwing() {
    constexpr float kLands = 0.33f;
    Keys keys(kHold);
    keys.At(0.2f, {{0.36f, -0.12f, 0.44f}, {-22, 18, -28}, {0.44f, -0.42f, 0.16f}, kGripCurl});
    keys.At(0.27f, {{0.33f, -0.18f, 0.52f}, {-8, -25, -55}, {0.52f, -0.42f, 0.2f}, kGripCurl});
    keys.At(kLands, {{0.16f, -0.22f, 0.54f}, {0, -96, -62}, kElbowOut, kGripCurl});
    keys.At(0.45f, {{-0.12f, -0.21f, 0.54f}, {8, -150, -66}, {0.3f, -0.45f, 0.42f}, kGripCurl});
    keys.At(0.62f, {{0.06f, -0.29f, 0.48f}, {8, -75, -22}, {0.38f, -0.48f, 0.25f}, kGripCurl});
    keys.At(0.88f, kHold);
    return {"Bat Swing", keys, {{kLands, "HitWithObject"}}};
}

/// Thrown back and up by a spring or a band that lets go.
Gesture Recoil() {
    Keys keys(kHold);
    HandPose& kicked = keys.At(0.12f);
    kicked.wrist += Vec3(0.005f, 0.012f, -0.07f);
    kicked.angles.x -= 3;
    keys.At(0.4f, kHold).wrist.z += 0.015f;
    keys.At(0.7f, kHold);
    return {"Recoil", keys};
}

/// Shakes `pose` for so many seconds from the last key on.
void Tremble(Keys& keys, const HandPose& pose, float seconds, float metres) {
    constexpr float kShiver = 0.05f;  // seconds
    const float start = keys.Duration();
    for (int shiver = 1; static_cast<float>(shiver) * kShiver < seconds; ++shiver) {
        const Vec3 jolt{Scatter(shiver) - 0.5f, shiver % 2 == 0 ? 0.5f : -0.5f, Scatter(-shiver) - 0.5f};
        keys.At(start + static_cast<float>(shiver) * kShiver, pose).wrist += jolt * metres;
    }
}

/// Thrust at the passenger's face, and rattled by its own noise.
Gesture Toot() {
    constexpr HandPose kThrust{{0.3f, -0.23f, 0.64f}, {-8, -16, 8}, {0.44f, -0.46f, 0.3f}, kGripCurl};
    Keys keys(kHold);
    keys.At(0.12f, kThrust);
    Tremble(keys, kThrust, 0.9f, 0.012f);
    keys.At(1.3f, kHold);
    return {"Toot", keys};
}

Gesture Spray() {
    HandPose braced = kHold;
    braced.wrist += Vec3(-0.03f, 0.01f, -0.02f);
    Keys keys(braced);
    Tremble(keys, braced, 0.58f, 0.004f);
    keys.LoopAt(0.6f);
    return {"Spray", keys};
}

Clip Record(const Gesture& gesture, float side) {
    Clip clip{.name = gesture.name,
              .duration = gesture.keys.Duration(),
              .loop = gesture.keys.Loops(),
              .events = gesture.events};
    Perform(clip, side, gesture.keys);
    return clip;
}

/// The same gesture without letting go of what is in the hand.
Clip RecordHolding(const Gesture& gesture) {
    Clip clip{.name = "Held " + gesture.name, .duration = gesture.keys.Duration(), .events = gesture.events};
    Perform(clip, 1, [&gesture](float seconds) {
        HandPose pose = gesture.keys(seconds);
        pose.curl = kGripCurl;
        pose.spread = 0;
        pose.swell = 0;
        return pose;
    });
    return clip;
}

}  // namespace

std::vector<Clip> Gestures(float side) {
    constexpr float kPalmDown = 85;
    constexpr float kNearlyUpright = 15;
    // The two fists bob at different rates, so that they never move as one.
    std::vector<Clip> clips{Record(Resting("Idle", kIdle, 3.2f, {0, 0.006f, 0.004f}), side),
                            Record(Resting("Guard", kGuard, 0.8f + 0.07f * side, {-0.005f, 0.014f, 0.015f}), side),
                            Record(Punch(kGuard, kPalmDown), side)};
    if (side < 0) return clips;

    const Gesture hold = Resting("Hold", kHold, 3.2f, {0, 0.005f, 0.003f});
    const Gesture poise = Resting("Poise", kPoise, 3.2f, {0, 0.005f, 0.003f});
    for (const Gesture& gesture :
         {hold, poise, SlapIn(kIdle), SlapOut(kIdle), Stamp(), Scan(), BatSwing(), Recoil(), Toot(), Spray()})
        clips.push_back(Record(gesture, side));
    for (const Gesture& gesture : {Punch(kHold, kNearlyUpright), SlapIn(kHold), SlapOut(kHold)})
        clips.push_back(RecordHolding(gesture));
    return clips;
}

}  // namespace art::hands
