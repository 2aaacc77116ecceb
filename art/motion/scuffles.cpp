/*
 * Builds the acts for being hit, squaring up, punching and getting up off the floor. Combat loops;
 * the others play through once, so their last keys matter for what follows. Squared is the stance
 * of Combat and both ends of Punch, which lets the two join. The two ways of getting up start with
 * the hands planted on the floor, free them on the way, and end standing at ease after the same
 * kGetUpSeconds. HeadShake is a layer laid over the keys of both.
 */
#include "art/motion/repertoire.h"

namespace art::motion {
namespace {

constexpr Arm kDukes{{0.25f, 1.36f, 0.26f}, kElbowDown, 25, 10, kFist};
constexpr float kGetUpSeconds = 2.6f;

/// Shakes the head clear between two moments.
Act::Layer HeadShake(float from, float to) {
    // The moments are captured by value because the layer is called long after this function has
    // returned.
    return [from, to](Posture& posture, float seconds) {
        constexpr float kHertz = 5.5f;
        const float strength = During(seconds, from, to, 0.12f);
        // The tilt trails the turn by a fifth of a cycle, so the head rolls round instead of just
        // wagging. It is added to the keyed angles and fades in and out over 0.12 seconds.
        posture.head += Vec3(0, 20 * Swing(kHertz * seconds), 5 * Swing(kHertz * seconds - 0.2f)) * strength;
    };
}

/// The blow itself is the ragdoll's business. This is what follows: "Ow! What was that for?"
Act Flinch() {
    Keys keys(Posture().Look({.pain = 1}));
    keys.At(0.12f).Shift({0, -0.04f, -0.04f}).Torso({-8, 8, 0}).Head({-6, 12, -8}).Right(kRising).Left(kRising);
    keys.At(0.28f)
        .Torso({7, 6, -4})
        .Head({6, 8, -7})
        .Right(kOnCheek)
        .Left(kHanging.Moved({0.05f, 0.08f, 0}).With(kFist));
    // A rub of the cheek: 3.5 cm down and back up again by the next key.
    keys.At(0.45f).Right(kOnCheek.Moved({0, -0.035f, 0.015f}));
    keys.At(0.62f).Right(kOnCheek).Look({.pain = 0.9f});
    // Pain gives way to anger. Look replaces the whole face, so the pained one doesn't linger
    // beneath it.
    keys.At(0.85f)
        .Shift({0, -0.01f, 0})
        .Torso({7, 0, 0})
        .Head({-4, 0, 0})
        .Right(kRising.With(kFist))
        .Look({.angry = 1});
    // Everything but the face returns to ease, so that a standing act can take over.
    keys.At(1.3f, {}).Look({.angry = 0.8f});
    return {"Flinch", keys};
}

// The pelvis and torso turn right by 14 and 4 degrees and the head turns back by 16, so the stance
// is side-on but the eyes look almost straight ahead. The left foot is in front, and the right one
// is back with its heel raised.
Posture Squared() {
    return Posture()
        .Shift({0, -0.035f, 0}, {1, 14, 0})
        .Torso({2, 4, 0})
        .Head({0, -16, 0})
        .LeftLeg({{0.16f, 0, 0.1f}, 0, 0})
        .RightLeg({{0.17f, 0, -0.12f}, 10, 28})
        .Left(kDukes.Moved({0, 0.02f, 0.07f}))
        .Right(kDukes)
        .Look({.angry = 1});
}

/// Bobs and weaves, rolling the fists like a prize-fighter on an old poster.
Act Combat() {
    constexpr float kSeconds = 2;
    Keys keys(Squared());
    // A single key holds the stance; all the movement comes from the layer. Its rates fit a whole
    // number of cycles into the 2 seconds, so the loop has no seam. Keep that true if the length
    // or a rate changes.
    keys.LoopAt(kSeconds);
    return Act("Combat", keys).Add([](Posture& posture, float seconds) {
        const float weave = Swing(seconds / kSeconds * 2);
        posture.hips += Vec3(0.04f * weave, 0.022f * Swing(2 * seconds - 0.25f), 0);
        // The torso trails the weave of the hips by 0.1 seconds and the head trails the torso by
        // as much again. The head tilts against the torso, which keeps it more upright.
        posture.torso.z -= 5 * Swing(seconds - 0.1f);
        posture.head.z += 5 * Swing(seconds - 0.2f);
        for (const float side : kSides) {
            // Multiplying by the side sets the fists half a turn apart on a circle of 5 cm, so
            // that one rises while the other falls.
            const Vec2 roll = OnCircle(2 * seconds) * side * 0.05f;
            posture.ArmOn(side).wrist += Vec3(0, roll.x, roll.y);
        }
    });
}

Act Punch() {
    // Drives both the event and the peak of the swelling fist, so they stay together. It has to
    // stay between 0.48 and 0.8, the neighbouring moments in the swelling list.
    constexpr float kLands = 0.63f;
    constexpr int kWindUpQuarters = 6;
    Keys keys(Squared());
    float time = 0.03f;
    // The fist is wound up like a propeller, out where it can be seen.
    for (int quarter = 0; quarter < kWindUpQuarters; ++quarter) {
        // Goes round a quarter turn at a time with a radius of 13 cm. The divisor is 4.0f because
        // a whole-number division would give 0 for the first four quarters.
        const Vec2 round = OnCircle(-0.25f - quarter / 4.0f) * 0.13f;
        // The keys run from 0.105 to 0.48 seconds. More quarters or a longer step must still end
        // before the blow at 0.59. The hips draw back by up to 9 cm and the torso leans back by up
        // to 10 degrees as the quarters count up.
        keys.At(time += 0.075f)
            .Shift({0.02f, -0.02f, -0.018f * quarter}, {0, 16, 0})
            .Torso({-2.0f * quarter, 10, 4})
            .Right({{0.5f + round.x, 1.46f + round.y, 0.12f}, {1, -0.6f, -0.4f}, -30, 0, kFist})
            .Look({.puff = 0.8f, .angry = 1});
    }
    // Pelvis and torso together swing from 26 degrees right to 44 left in 0.11 seconds, and that
    // is where the blow gets its force.
    keys.At(0.59f)
        .Shift({-0.03f, 0.04f, 0.1f}, {5, -18, 0})
        .Torso({3, -26, 4})
        .Head({-8, 0, 8})
        .Right({{0.48f, 1.58f, 0.26f}, {1, -0.7f, -0.6f}, -70, 0, kFist})
        .Left(kDukes.Moved({0.08f, -0.12f, -0.04f}))
        .Tiptoe(28)
        .Look({.talkA = 0.6f, .angry = 1});
    keys.At(0.8f).Shift({-0.03f, 0.04f, 0.13f}, {6, -20, 0}).Torso({4, -27, 4});
    keys.At(1.15f, Squared());
    return Act("Punch", keys)
        .Event(kLands, "AnimationEvent_OnPunch")
        .Swelling("RightHand",
                  {{0, Vec3(1)}, {0.48f, Vec3(1.3f)}, {kLands, Vec3(2.4f)}, {0.8f, Vec3(2.2f)}, {1, Vec3(1)}})
        .Add([](Posture& posture, float) {
            // Replaces the keyed yaw. At the blow the body is turned by -44 degrees and the head
            // by 39.6, which leaves the eyes 4.4 off the front. In the squared stance it gives
            // -16.2, close to the keyed -16, so nothing jumps on coming from Combat.
            posture.head.y = -0.9f * (posture.pelvis.y + posture.torso.y);  // eyes on the target, however fast the body
        });
}

/// From face down, head towards +Z: a push-up, all fours, one knee, and up.
Act GettingUpFront() {
    constexpr Arm kPushing{{0.32f, 1.1f, 0.3f}, {0.8f, -0.6f, -1}, -70, 0, kOpen};
    // The foot is rolled past the vertical on to its toes. The toes stay on the floor at 0.18 m in
    // front of the given point, so at z -0.85.
    constexpr Leg kKneeling{{0.13f, 0, -1.03f}, 100, 0};
    Posture lying = Posture()
                        .Hips({0, 0.17f, -0.12f}, {90, 0, 0})
                        .Head({-18, 55, 0})
                        .Arms(kPushing)
                        .Legs({{0.16f, 0, -1.28f}, 130, 0})
                        .Look({.dizzy = 1});
    // With the support at full weight the wrists stay on this spot of floor while the hips and
    // chest rise. The arm pose still decides where the elbows stick out and how far the shoulders
    // follow.
    lying.support = {{0.33f, 0.04f, 0.17f}, 1};
    Keys keys(lying);
    keys.At(0.25f).Head({-35, 10, 0}).Look({.pain = 1});
    keys.At(0.58f)
        .Hips({0, 0.27f, -0.15f}, {74, 0, 0})
        .Torso({-24, 0, 0})
        .Head({-20, 0, 0})
        .Look({.puff = 1, .pain = 0.6f});
    keys.At(0.78f).Hips({0, 0.41f, -0.22f}, {84, 0, 0}).Torso({-2, 0, 0}).Legs({{0.15f, 0, -1.18f}, 116, 0});
    keys.At(0.95f).Hips({0, 0.44f, -0.27f}, {88, 0, 0}).Torso({4, 0, 0}).Head({-10, 0, 0}).Legs(kKneeling);
    keys.At(1.15f)
        .Hips({-0.03f, 0.48f, -0.3f}, {76, 0, 0})
        .RightLeg({{0.2f, 0.07f, -0.42f}, 50, 9, 10})
        .Head({-30, 0, 0});
    // The hands are let go here and head for the arm pose instead of the floor. The right foot is
    // already flat in its standing place while the left leg still kneels.
    keys.At(1.38f)
        .Hips({0, 0.47f, -0.3f}, {36, 0, 0})
        .Torso({12, 0, 0})
        .Planted(0)
        .RightLeg({})
        .Head({-22, 0, 0})
        .Arms(kOffering.Moved({0, -0.1f, -0.02f}))
        .Look({.pain = 0.7f});
    keys.At(1.65f)
        .Hips({0.04f, 0.7f, -0.12f}, {28, 0, 0})
        .LeftLeg({{0.13f, 0.06f, -0.62f}, 65, 4})
        .Arms(kLimp.Moved({0.1f, 0.04f, -0.1f}));
    // The empty posture brings the trailing left foot home beside the right one. The head shake
    // begins just after, at 1.95.
    keys.At(1.9f, {})
        .Shift({0.01f, 0, 0.02f}, {-3, 0, 0})
        .Torso({-7, 0, 0})
        .Arms(kHanging.Moved({0.1f, 0.08f, 0}))
        .Look({.dizzy = 0.8f});
    keys.At(2.25f, {}).Shift({0, -0.02f, 0}).Look({.blink = 0.8f, .puff = 0.6f});
    keys.At(kGetUpSeconds, {});
    return Act("Getting Up Front", keys).Add(HeadShake(1.95f, 2.5f));
}

/// From the back, feet towards +Z: a kick to sit up, a rock on to the feet, and a wobble at the top.
Act GettingUpBack() {
    constexpr Arm kPropping{{0.4f, 1, 0.05f}, {1, 0.2f, -0.2f}, -40, 0, kOpen};
    constexpr Arm kReaching{{0.27f, 1.3f, 0.42f}, kElbowOut, -50, -10, kOpen};
    Posture lying = Posture()
                        .Hips({0, 0.14f, -0.42f}, {-90, 0, 0})
                        .Head({10, 25, 0})
                        .Arms(kPropping)
                        .Legs({{0.19f, 0, 0.45f}, -65, 12})
                        .Look({.dizzy = 1});
    // The wrists are planted beside and a little behind the hips, which lie at z -0.42.
    lying.support = {{0.37f, 0.04f, -0.52f}, 1};
    Keys keys(lying);
    keys.At(0.15f).Head({22, 0, 0}).Look({.pain = 1});
    // The legs are thrown up, with the feet 66 cm high and the pelvis tipped past flat to -108
    // degrees. The next keys swing them down as the trunk comes up.
    keys.At(0.5f)
        .Hips({0, 0.19f, -0.44f}, {-108, 0, 0})
        .Torso({22, 0, 0})
        .Legs({{0.17f, 0.66f, -0.15f}, -85, 8})
        .Look({.puff = 1, .pain = 0.6f});
    keys.At(0.68f).Hips({0, 0.15f, -0.42f}, {-70, 0, 0}).Legs({{0.15f, 0.28f, 0.16f}, -35, 9, 8});
    // Naming kneeOut alone leaves the rest of the leg at its defaults, so the feet land flat in
    // their standing places. The body then rises over them, and they needn't slide.
    keys.At(0.86f)
        .Hips({0, 0.14f, -0.4f}, {-32, 0, 0})
        .Torso({24, 0, 0})
        .Head({12, 0, 0})
        .Legs({.kneeOut = 22})
        .Look({.dizzy = 1});
    keys.At(1.15f).Hips({0, 0.14f, -0.4f}, {-38, 0, 0}).Torso({18, 0, 0}).Head({4, 0, 10});
    // The hands leave the floor and reach forwards as the pelvis goes from -38 to 22 degrees,
    // which brings the weight over the feet.
    keys.At(1.45f)
        .Hips({0, 0.36f, -0.24f}, {22, 0, 0})
        .Torso({20, 0, 0})
        .Head({-24, 0, 0})
        .Planted(0)
        .Arms(kReaching)
        .Look({.puff = 1, .pain = 0.6f});
    // Overshoots on purpose: up on the toes and leaning forwards with the arms flung out. The next
    // key rocks back to 5 degrees the other way before the figure settles.
    keys.At(1.78f, {})
        .Shift({0, 0.02f, 0.05f}, {8, 0, 0})
        .Tiptoe(20)
        .Torso({8, 0, 0})
        .Head({-10, 0, 0})
        .Arms(kSpread.Moved({0, 0.1f, -0.08f}))
        .Look({.scared = 0.8f});
    keys.At(2.08f, {})
        .Shift({0, -0.025f, -0.02f})
        .Torso({-5, 0, 0})
        .Arms(kHanging.Moved({0.1f, 0.08f, 0.05f}))
        .Look({.blink = 0.8f, .puff = 0.6f});
    keys.At(kGetUpSeconds, {});
    return Act("Getting Up Back", keys).Add(HeadShake(2.05f, 2.55f));
}

}  // namespace

std::vector<Act> Scuffles() {
    return {Flinch(), Combat(), Punch(), GettingUpFront(), GettingUpBack()};
}

}  // namespace art::motion
