/*
 * Builds the slapstick clips from keyed poses with a layer of continuous motion on top. The keys
 * give the timing and the silhouette; the layer, added after those that the Act constructor
 * queued, shakes, reels or pedals by adding to what the keys left, except for Flail's legs, which
 * it sets outright. Looping clips last a whole number of their layer's cycles, so that the motion
 * meets itself at the seam.
 */
#include "art/motion/repertoire.h"
#include "art/posing/launch_stand.h"

namespace art::motion {
namespace {

/// Circles like a top that is running down, the head and arms a beat behind.
void Reel(Posture& posture, float turns, float strength) {
    // One circle is sampled three times, so the chest follows the hips by 0.2 of a turn and the
    // head by 0.35; at 1.3 s a turn that is 0.26 s and about 0.46 s. Every term carries the
    // strength, so 0 leaves the posture as it was.
    const Vec2 hips = OnCircle(turns) * strength;
    const Vec2 chest = OnCircle(turns - 0.2f) * strength;
    const Vec2 head = OnCircle(turns - 0.35f) * strength;
    posture.hips += Vec3(0.06f * hips.x, -0.04f * strength, 0.05f * hips.y);
    posture.torso += Vec3(11 * chest.y, 0, -12 * chest.x);
    posture.head += Vec3(12 * head.y, 0, -15 * head.x);
    // A wrist's x counts outwards from the middle on either side, so the factor of side makes both
    // hands sway the same way.
    for (const float side : kSides)
        posture.ArmOn(side).wrist += Vec3(0.09f * strength, 0.08f * strength, 0) +
                                     Vec3(0.05f * side * head.x, 0.03f * side * head.x, 0.09f * head.y);
}

Act Dizzy() {
    constexpr float kRound = 1.3f;
    Keys keys(Posture().Legs({.kneeOut = -22}).Look({.dizzy = 1}));
    keys.LoopAt(2 * kRound);
    return Act("Dizzy", keys).Add([](Posture& posture, float seconds) { Reel(posture, seconds / kRound, 1); });
}

/// Blown round like a weathercock, and left giddy.
Act SpinInPlace() {
    // Spin angles are running totals: 110, 820, 1560, then 1800 degrees. A later key that starts
    // from an empty posture has to state the 1800 again, as going back to 0 would unwind all five
    // turns.
    constexpr float kWholeSpin = 5 * 360;
    Keys keys(Posture().Look({.scared = 1}));
    keys.At(0.22f).Shift({0, -0.1f, 0}, {0, -15, 0}).Torso({6, -28, 0}).Arms(kRising);
    keys.At(0.5f)
        .Shift({0, 0.07f, 0})
        .Torso({-6, 10, 0})
        .Head({-10, -15, 0})
        .Arms(kSpread)
        .Spin(110)
        .LeftLeg({{0.02f, 0, -0.17f}, 40, 0})
        .RightLeg({{0.3f, 0.25f, -0.25f}, 55, 25});
    keys.At(1.3f)
        .Arms(kCheering.With(kOpen))
        .RightLeg({{0.1f, 0.3f, -0.15f}, 65, 30, 30})
        .Spin(820)
        .Look({.tongue = 0.7f, .scared = 0.6f});
    keys.At(2.1f)
        .Arms(kSpread)
        .Torso({4, 0, 12})
        .RightLeg({{0.45f, 0.2f, -0.1f}, 40, 25})
        .Spin(1560)
        .Look({.dizzy = 1});
    keys.At(2.65f, {})
        .Shift({0, -0.06f, 0})
        .Legs({.kneeOut = -20})
        .Torso({0, 22, 0})
        .Spin(kWholeSpin)
        .Look({.dizzy = 1});
    keys.At(3.5f).Shift({}).Torso({});
    keys.At(4, {}).Spin(kWholeSpin);
    return Act("Spin In Place", keys).Add([](Posture& posture, float seconds) {
        Reel(posture, 1.4f * seconds, During(seconds, 2.3f, 4, 0.45f));
    });
}

/// Hands over the ears, writhing and stamping.
Act Agony() {
    constexpr Leg kStamping{{0.14f, 0.24f, 0.04f}, 25, 9, 10};
    Keys keys(Posture().Look({.scared = 1}));
    keys.At(0.12f).Shift({0, 0.05f, 0}).Tiptoe(25).Torso({-10, 0, 0}).Arms(kSpread.Moved({-0.1f, 0.1f, 0.12f}));
    keys.At(0.32f)
        .Shift({0, -0.06f, -0.05f}, {4, 0, 0})
        .Legs({.kneeOut = -20})
        .Torso({7, 0, 0})
        .Arms(kOnEar)
        .Look({.pain = 1});
    // Keys go on from the last one: a foot comes up at 0.56, 1.0, 1.44 and 1.88 s and is down 0.2
    // s later, so the stamping ends at 2.08 s, ahead of the key at 2.45 s.
    float time = 0.32f;
    for (const float side : {1.0f, -1.0f, 1.0f, -1.0f}) {
        // The hips move away from the foot that lifts, over the one that stands.
        keys.At(time += 0.24f)
            .Shift({-0.07f * side, -0.02f, 0})
            .Torso({-10, 20 * side, -12 * side})
            .Head({-10, 0, 0})
            .LegOn(side) = kStamping;
        keys.At(time += 0.2f)
            .Shift({0, -0.06f, -0.05f}, {4, 0, 0})
            .Torso({8, 0, 0})
            .Head({-4, 0, 0})
            .Legs({.kneeOut = -20});
    }
    keys.At(2.45f).Shift({0, -0.05f, 0}).Torso({4, 0, 0}).Look({.wink = 1, .browsSad = 1, .frown = 0.7f});
    keys.At(2.75f).Legs({}).Arms(kRising.Moved({0, 0.15f, 0})).Look({.browsSad = 1, .puff = 0.8f});
    keys.At(3.2f, {});
    return Act("Agony", keys).Add([](Posture& posture, float seconds) {
        posture.head.z += 3 * Swing(11 * seconds) * During(seconds, 0.3f, 2.5f, 0.2f);
    });
}

/// Hops astride, enjoys it, notices the fuse, and is hanging on for dear life when the rocket goes at 4.5 s. A hand
/// that holds something (`full` is -1 for the left, +1 for the right, 0 for neither) never takes the handlebar, where
/// that thing would stick through it, but holds it up high and shakes it.
Act MissileSit(std::string name, float full) {
    constexpr Leg kAstride{{0.33f, 0.2f, 0.08f}, 15, 20, 18};
    // Out at the ends of the handlebar, clear of the belly and ahead of the knees.
    constexpr Arm kHolding{{0.22f, 1.12f, 0.42f}, kElbowOut, -55, -15, kFist};
    constexpr Arm kWaving{{0.42f, 1.55f, 0.12f}, kElbowDown, -10, -10, kOpen};
    // Static, so that the lambda below can use it without a capture.
    static constexpr Arm kBrandishing{{0.4f, 1.6f, 0.14f}, kElbowOut, -20, 0, kFist};
    constexpr Vec3 kSaddle{0, 0.81f, 0};
    // Has to wrap the finished key, since Arms or Right within the chain would take the full hand
    // back down. Keys that leave the arms alone need no wrapping.
    const auto aloft = [full](Posture& key) {
        if (full != 0) key.ArmOn(full) = kBrandishing;
    };
    Keys keys(Posture().Look({.amazed = 1}));
    keys.At(0.1f).Shift({0, -0.08f, 0});
    keys.At(0.34f).Shift({0, 0.3f, 0}).Legs({{0.46f, 0.55f, 0.15f}, 10, 25, 15}).Arms(kSpread.Moved({-0.05f, 0.2f, 0}));
    aloft(keys.At(0.6f)
              .Hips(kSaddle - 0.03f * kUp, {12, 0, 0})
              .Torso({14, 0, 0})
              .Legs(kAstride)
              .Arms(kHolding)
              .Look({.pain = 0.8f}));
    keys.At(0.9f).Hips(kSaddle, {10, 0, 0}).Torso({14, 0, 0}).Head({14, 0, 0}).Look({.confused = 1});
    aloft(keys.At(1.3f).Head({-12, 0, 6}).Right(kRising).Look({.happy = 1}));
    aloft(keys.At(1.55f).Right(kWaving));
    aloft(keys.At(1.8f).Right(kWaving.Moved({-0.1f, 0.04f, 0})));
    aloft(keys.At(2.05f).Right(kWaving.Moved({0.05f, -0.02f, 0})));
    aloft(keys.At(2.45f).Right(kRising).Torso({4, 32, 0}).Head({8, 55, 0}).Look({.confused = 1}));
    keys.At(3.0f).Torso({4, 36, 0}).Head({14, 58, 0});
    aloft(keys.At(3.2f).Torso({-4, 0, 0}).Head({-10, 0, 0}).Arms(kOnCheek).Look({.scared = 1}));
    keys.At(3.75f).Torso({-7, 0, 0});
    aloft(keys.At(4.05f)
              .Hips(kSaddle, {16, 0, 0})
              .Torso({10, 0, 0})
              .Head({-22, 0, 0})
              .Arms(kHolding.Moved({0, 0.02f, -0.05f}))
              .Legs({{0.36f, 0.34f, 0.3f}, -20, 20, 5}));
    // The pose of 4.05 s is held to the end; any movement of the seat meanwhile comes from the
    // carrier.
    keys.At(6);
    return Act(std::move(name), keys).CarriedBy(posing::LaunchStand).Add([full](Posture& posture, float seconds) {
        // The square keeps the mouth's share from going negative and doubles the rate: 3 swings a
        // second open it 6 times.
        posture.face.talkA += 0.5f * Square(Swing(3 * seconds)) * During(seconds, 1, 4.2f, 0.2f);
        posture.torso.z += 1.2f * Swing(10 * seconds) * SmoothStep(3.1f, 3.6f, seconds);
        if (full != 0)
            posture.ArmOn(full).wrist +=
                Vec3(0.05f, 0.03f, 0) * Swing(2.5f * seconds) * SmoothStep(0.6f, 0.9f, seconds);
    });
}

/// Off the ground and not at all happy about it: pedalling, paddling and yelling.
Act Flail() {
    constexpr float kStroke = 0.6f;
    Keys keys(Posture().Arms(kSpread.Moved({-0.16f, 0.12f, 0.16f})).Look({.scared = 1}));
    // The head sways once in two strokes, so the loop needs an even number of them: 4 make 2.4 s.
    keys.LoopAt(4 * kStroke);
    return Act("Flail", keys).Add([](Posture& posture, float seconds) {
        const float turns = seconds / kStroke;
        for (const float side : kSides) {
            // A quarter turn either way puts the feet half a turn apart, as on pedals. They stay
            // between 0.11 and 0.37 m high, and the hand on the same side goes down as the foot
            // comes up.
            const Vec2 crank = OnCircle(turns + side / 4);
            posture.LegOn(side) = {{0.17f, 0.24f + 0.13f * crank.x, 0.08f + 0.2f * crank.y}, 20, 12, 12};
            posture.ArmOn(side).wrist += Vec3(0.04f * crank.y, -0.17f * crank.x, 0.08f * crank.y);
        }
        posture.torso += Vec3(6, 8 * Swing(turns), 0);
        posture.head += Vec3(0, 16 * Swing(turns / 2), 4 * Swing(turns));
        posture.face.talkA += 0.5f * Square(Swing(turns / 2));
    });
}

}  // namespace

std::vector<Act> Antics() {
    return {Dizzy(),
            SpinInPlace(),
            Agony(),
            MissileSit("Missile Sit", 0),
            MissileSit("Missile Sit Left Full", -1),
            MissileSit("Missile Sit Right Full", 1),
            Flail()};
}

}  // namespace art::motion
