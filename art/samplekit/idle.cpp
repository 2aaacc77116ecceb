/*
 * Makes a looping clip of a figure that sways, breathes, looks round, blinks and waves once with
 * the left hand. Functions of time give these motions, and the Add functions turn them into bone
 * tracks. Trunk, head and arms read the same curves at different lags, so changing one curve moves
 * several bones. The periods divide the 12 seconds, and the gaze and the wave start and end at
 * rest, so the end runs into the beginning.
 */
#include "art/samplekit/rig.h"
#include "art/samplekit/stature.h"

namespace art::doll {
namespace {

constexpr float kDuration = 12;  ///< seconds; a whole number of each period below
constexpr float kSwayPeriod = 4;
constexpr float kBreathPeriod = 2;
constexpr float kWavePeriod = 0.5f;
// Keep blinks more than 0.24 s apart, as the first match wins; 5.7 and 6.05 make a double one.
constexpr float kBlinks[] = {1.9f, 3.5f, 5.7f, 6.05f, 9.9f};

float Wobble(float time, float period, float lag = 0) {
    return std::sin((time / period - lag) * 2 * kPi);
}

/// How far the left hand is up for its wave, 0..1.
float Waving(float time) {
    return Curve<float>{{6.8f, 0}, {7.4f, 1, Ease::Overshoot}, {8.9f, 1}, {9.6f, 0}}(time);
}

Vec3 Gaze(float time) {
    const Vec3 oneWay{2, 22, -3};
    const Vec3 otherWay{-4, -20, 4};
    return Curve<Vec3>{
        {1.9f, {}}, {2.4f, oneWay}, {3.4f, oneWay}, {4.1f, otherWay}, {5.2f, otherWay}, {5.8f, {}}}(time);
}

/// A blink squashes the eye, and then shrinks it out of sight.
Vec3 EyeScale(float time) {
    constexpr Vec3 kShut{0.01f};
    for (const float blink : kBlinks) {
        const float away = std::abs(time - blink);
        if (away < 0.04f) return kShut;
        // The height falls to 26% at 0.04 s from the blink, and then kShut takes over.
        if (away < 0.12f) return {1, SmoothStep(0, 0.12f, away), 1};
    }
    return Vec3(1);
}

/// The hips sway and dip, and the legs make up for it, so that the feet stay where they are.
void AddStance(Clip& clip, const Physique& physique) {
    const float legLength = OnBody(physique, kHip).y - OnBody(physique, kAnkle).y;
    const auto lean = [](float t) { return 1.4f * Wobble(t, kSwayPeriod); };
    const auto bend = [](float t) { return 4 + 2 * Wobble(t, kBreathPeriod); };
    const Vec3 hips = Skeleton(physique)[BoneIndex("Hips")].position;
    clip.Position("Hips", [&](float t) {
        // A knee bent by 2b between halves of like length shortens the leg to cos(b) of itself, so
        // the hips sink by the rest. Thigh, shin and foot turn by -b, 2b and -b, which add up to a
        // level foot.
        return hips + legLength * Vec3(-std::sin(Radians(lean(t))), std::cos(Radians(bend(t))) - 1, 0);
    });
    for (const std::string side : {"Left", "Right"}) {
        clip.Rotation(side + "UpperLeg",
                      [&](float t) { return AngleAxis(lean(t), kForward) * AngleAxis(-bend(t), kRight); });
        clip.Angles(side + "LowerLeg", [&](float t) { return Vec3(2 * bend(t), 0, 0); });
        clip.Angles(side + "Foot", [&](float t) { return Vec3(-bend(t), 0, -lean(t)); });
    }
}

void AddTrunk(Clip& clip) {
    clip.Angles("Spine", [](float t) { return Vec3(0, Gaze(t).y * 0.1f, -2 * Wobble(t, kSwayPeriod, 0.05f)); });
    clip.Angles("Chest", [](float t) {
        return Vec3(1.5f * Wobble(t, kBreathPeriod, 0.1f), Gaze(t - 0.1f).y * 0.2f, -3 * Waving(t));
    });
    clip.Angles("Head", [](float t) {
        return Gaze(t) + Vec3(1.5f * Wobble(t, kBreathPeriod, 0.25f) - 2, 0,
                              3 * Wobble(t, kSwayPeriod, 0.15f) - 5 * Waving(t - 0.1f));
    });
}

void AddArm(Clip& clip, const std::string& name, float side) {
    const auto raised = [side](float t) { return side < 0 ? Waving(t) : 0; };
    const auto mix = [&](float t, Vec3 hanging, Vec3 waving) {
        // Poses are written for the right arm, and flipping y and z mirrors them. x is kept, so
        // the `side` in the upper arm's swing moves the arms in opposition.
        return (hanging + (waving - hanging) * raised(t)) * Vec3(1, side, side);
    };
    clip.Angles(name + "UpperArm", [&](float t) {
        return mix(t, {3 * side * Wobble(t, kSwayPeriod, 0.2f), 0, -29 + 2 * Wobble(t, kBreathPeriod, 0.2f)},
                   {0, -20, 24});
    });
    clip.Angles(name + "LowerArm", [&](float t) {
        return mix(t, {-10, -14 - 4 * Wobble(t, kBreathPeriod, 0.3f), -3}, {0, -8, 66 + 13 * Wobble(t, kWavePeriod)});
    });
    clip.Rotation(name + "Hand", [&](float t) {
        // The twist about the arm's own length is the right-hand factor below, so it applies
        // before the wave.
        const Quat palmForward = AngleAxis(-75 * raised(t), kArmDirection * Vec3(1, side, side));
        return Euler(mix(t, {0, 0, -4}, {0, 0, 8 + 14 * Wobble(t, kWavePeriod, 0.15f)})) * palmForward;
    });
}

}  // namespace

Clip Idle(const Physique& physique) {
    Clip clip{.name = "Idle", .duration = kDuration, .loop = true, .sampleRate = 30};
    AddStance(clip, physique);
    AddTrunk(clip);
    for (const float side : kSides) {
        const std::string name = side < 0 ? "Left" : "Right";
        AddArm(clip, name, side);
        clip.Scale(name + "Eye", EyeScale);
    }
    return clip;
}

}  // namespace art::doll
