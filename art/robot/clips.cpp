#include <functional>

#include "art/robot/robot.h"

namespace art::robot {
namespace {

/// Seconds for one rise and fall; every loop lasts a whole number of them.
constexpr float kBobTime = 2;

/// Degrees. `out` lifts a limb sideways, `forward` to the front.
struct Swing {
    float out = 0;
    float forward = 0;
};

struct Arm {
    Swing upper{32, 0};
    Swing lower{-30, 28};
};

struct Stance {
    Arm left;
    Arm right;
    Vec3 lean;  ///< Euler degrees, as is the next
    Vec3 head;
    float hop = 0;  ///< metres
};

float Wobble(float time, float period, float lag = 0) {
    return std::sin((time / period - lag) * 2 * kPi);
}

Vec3 Angles(Swing swing, float side) {
    return {-swing.forward, 0, side * swing.out};
}

/// `amount` of the way from the resting arm to `arm`; more than 1 overshoots.
Arm Raised(Arm arm, float amount) {
    const auto blend = [amount](Swing from, Swing to) {
        return Swing{glm::mix(from.out, to.out, amount), glm::mix(from.forward, to.forward, amount)};
    };
    return {blend(Arm().upper, arm.upper), blend(Arm().lower, arm.lower)};
}

/// A stance through time, with the hovering on top: the arms and the aerial trail behind the body.
Clip BodyClip(std::string name, float duration, bool loop, const std::function<Stance(float)>& at) {
    Clip clip{.name = std::move(name), .duration = duration, .loop = loop};
    clip.Position("Robot Body", [&](float t) { return kBodyMiddle + kUp * (0.03f * Wobble(t, kBobTime) + at(t).hop); });
    clip.Angles("Robot Body", [&](float t) { return at(t).lean + Vec3(1.5f * Wobble(t, kBobTime, 0.25f), 0, 0); });
    clip.Angles("Robot Head", [&](float t) { return at(t).head; });
    clip.Angles("Robot Aerial", [&](float t) { return Vec3(8 * Wobble(t, kBobTime / 2), 0, -1.5f * at(t).head.z); });
    clip.Scale("Robot Jet", [](float t) { return Vec3(1, 1 + 0.2f * Wobble(t, kBobTime / 10), 1); });
    for (const float side : kSides) {
        const auto arm = [&](float t) { return side < 0 ? at(t).left : at(t).right; };
        clip.Angles(Sided(side, "Arm"), [&](float t) {
            return Angles(arm(t).upper, side) - kForward * side * 4.0f * Wobble(t, kBobTime, 0.15f);
        });
        clip.Angles(Sided(side, "Forearm"), [&](float t) { return Angles(arm(t).lower, side); });
    }
    return clip;
}

/// Up with a little too much zeal, held, and down again as the clip ends.
Curve<float> Gesture(float duration) {
    return {{0, 0}, {0.12f, -0.1f}, {0.5f, 1, Ease::Overshoot}, {duration - 0.45f, 1}, {duration, 0}};
}

Clip Hover() {
    return BodyClip("Hover", 3 * kBobTime, true, [](float t) {
        const float sway = Wobble(t, 3 * kBobTime);
        return Stance{.lean = {0, 5 * sway, 2 * sway}, .head = {0, 0, -7 * Wobble(t, 3 * kBobTime, 0.1f)}};
    });
}

Clip Talk() {
    return BodyClip("Talk", kBobTime, true, [](float t) {
        const float beat = Wobble(t, kBobTime);
        return Stance{.left = {{42 - 8 * beat, 15}, {10, 70 - 22 * beat}},
                      .right = {{50 + 12 * beat, 15}, {35 + 20 * Wobble(t, kBobTime / 2), 65 + 15 * beat}},
                      .lean = {3, 6 * beat, 0},
                      .head = {4 * Wobble(t, kBobTime / 4), 0, 6 * beat}};
    });
}

Clip Wave() {
    constexpr float kDuration = 2.6f;
    return BodyClip("Wave", kDuration, false, [up = Gesture(kDuration)](float t) {
        return Stance{.right = Raised({{100, 12}, {52 + 26 * Wobble(t, 0.5f), 0}}, up(t)),
                      .lean = Vec3(0, 0, 6) * up(t),
                      .head = Vec3(0, 0, 8) * up(t),
                      .hop = 0.06f * up(t)};
    });
}

/// Shows off whoever stands to its right.
Clip Present() {
    constexpr float kDuration = 2.4f;
    return BodyClip("Present", kDuration, false, [up = Gesture(kDuration)](float t) {
        return Stance{.left = Raised({{55, -5}, {-85, 20}}, up(t)),
                      .right = Raised({{78, 10}, {32 + 5 * Wobble(t, 0.8f), 10}}, up(t)),
                      .lean = Vec3(0, 12, -7) * up(t),
                      .head = Vec3(0, 0, -6) * up(t),
                      .hop = 0.08f * up(t)};
    });
}

/// `openAt` runs from 0, a closed smile, to 1.
Clip FaceClip(std::string name, float duration, const std::function<float(float)>& openAt) {
    constexpr float kGone = 0.01f;
    const float blink = duration - 0.3f;
    const Curve<float> lids{{blink, 1}, {blink + 0.07f, 0.08f}, {blink + 0.2f, 1, Ease::Overshoot}};
    Clip clip{.name = std::move(name), .duration = duration, .loop = true};
    clip.Scale("Robot Eyes", [&](float t) { return Vec3(1, lids(t) + 0.1f * openAt(t), 1); });
    clip.Scale("Robot Mouth", [&](float t) {
        return openAt(t) > 0 ? Vec3(1 - 0.25f * openAt(t), Lerp(0.3f, 1.0f, openAt(t)), 1) : Vec3(kGone);
    });
    clip.Scale("Robot Smile", [&](float t) { return Vec3(openAt(t) > 0 ? kGone : 1); });
    return clip;
}

}  // namespace

std::vector<Clip> Clips() {
    const auto syllables = [](float t) { return 0.52f + 0.32f * Wobble(t, 0.24f) + 0.16f * Wobble(t, 0.6f); };
    return {Hover(),
            Talk(),
            Wave(),
            Present(),
            FaceClip("Smile", 3.4f, [](float) { return 0.0f; }),
            FaceClip("Chatter", 2.4f, syllables)};
}

}  // namespace art::robot
