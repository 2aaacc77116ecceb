// The figure's origin stays between its feet, in front of a seat whose cushion is 0.45 m high.
#include "art/motion/repertoire.h"

namespace art::motion {
namespace {

/// The cabin watches the hips to tell who has left a seat, so they keep still here.
constexpr Vec3 kSeatedHips{0, 0.565f, -0.33f};
// The pelvis leans back by 8 degrees. A torso pitch in a seated act counts from there, so
// Torso({0, 0, 0}) means leaning back, not sitting upright.
constexpr Vec3 kReclined{-8, 0, 0};
constexpr Arm kOnLap{{0.2f, 0.985f, 0.24f}, {0.7f, -0.3f, -1}, -70, 0, {0.15f, 0.2f, 0.1f}};

// The base of the seated acts. The torso's 6 and the head's 2 degrees make up for the recline of
// 8, so the face is level. Change it with Torso, Head, Arms and the legs, not with Shift or
// Weight: those place the hips relative to standing height and would lift the figure out of its
// seat.
Posture Seated() {
    return Posture().Hips(kSeatedHips, kReclined).Torso({6, 0, 0}).Head({2, 0, 0}).Arms(kOnLap);
}

Keys SittingDown() {
    Keys keys({});
    // The hips go back and down while the trunk bows by 36 degrees in all, to keep the weight over
    // the feet.
    keys.At(0.3f)
        .Hips({0, 0.73f, -0.17f}, {24, 0, 0})
        .Torso({12, 0, 0})
        .Head({-12, 20, 0})
        .Arms(kHanging.Moved({0.02f, 0.06f, 0.1f}));
    // The hips sink 2.5 cm too deep into the cushion, bounce to 8 mm above their place at 0.75,
    // and come to rest at 1.1.
    keys.At(0.55f)
        .Hips(kSeatedHips - 0.025f * kUp, {6, 0, 0})
        .Torso({14, 0, 0})
        .Head({4, 0, 0})
        .Arms(kOnLap.Moved({0.08f, 0.1f, 0.04f}))
        .Look({.browsUp = 0.6f, .puff = 0.8f});
    keys.At(0.75f, Seated())
        .Hips(kSeatedHips + 0.008f * kUp, kReclined)
        .Torso({0, 0, 0})
        .Tiptoe(-14)
        .Look({.blink = 0.6f, .smile = 0.7f});
    // Ends on the plain seated posture, with which the looping seated act also begins, so one runs
    // into the other.
    keys.At(1.1f, Seated());
    return keys;
}

/// Looks out of the window, and all but nods off.
Keys Travelling() {
    Keys keys(Seated());
    keys.At(1.2f).Head({0, -4, 3});
    // The torso's 8 degrees and the head's 36 add up to a look of 44 degrees to the right.
    keys.At(1.8f).Torso({8, 8, -3}).Head({-2, 36, -4}).Look({.browsUp = 0.5f, .smile = 0.6f});
    keys.At(3.6f).Head({2, 40, -6});
    // There is no setter for the roll of one foot, so the field is assigned at the end of the
    // chain. The toes lift here, and the fresh Seated() of the next key puts them down.
    keys.At(4.3f, Seated()).Head({0, -14, 2}).rightLeg.roll = -16;
    keys.At(5.4f, Seated());
    keys.At(6.4f).Head({10, 0, 5}).Look({.blink = 0.55f});
    // The nod is slow, 1.3 seconds from the key before, and the start at 7.9 takes 0.2: the head
    // jerks from 26 degrees down to 7 up.
    keys.At(7.7f).Torso({12, 0, 2}).Head({26, 0, 10}).Look({.blink = 1, .talkO = 0.4f});
    keys.At(7.9f)
        .Torso({2, 0, 0})
        .Head({-7, 0, 0})
        .Arms(kOnLap.Moved({0.02f, 0.06f, 0}).With(kOpen))
        .Look({.wide = 1, .browsUp = 1});
    keys.At(8.5f).Head({0, -18, 0}).Arms(kOnLap);
    keys.At(9.1f, Seated()).Head({0, 12, 0});
    keys.LoopAt(10.5f);
    return keys;
}

Keys Complaining() {
    // The offered hand drawn in by 8 cm for a seated figure, which puts the wrist at (0.27, 1.21,
    // 0.31). The keys lift it by 10 cm and drop it again for emphasis, first with one hand and
    // then with both.
    const Arm asking = kOffering.Moved({-0.08f, 0.04f, 0.03f});
    Keys keys(Seated().Look({.browsSad = 0.5f}));
    keys.At(0.4f).Right(asking.Moved({0, 0.1f, 0})).Head({-10, 0, 6});
    keys.At(0.8f).Right(asking);
    keys.At(1.3f).Arms(asking.Moved({0.05f, 0.1f, 0})).Head({-8, 0, -8}).Look({.browsUp = 0.6f});
    keys.At(1.9f).Arms(asking);
    keys.At(2.4f).Left(kOnLap).Right(kFingerUp.Moved({-0.06f, 0, 0})).Head({-10, 6, 0}).Look({.browsAngry = 0.6f});
    // The raised finger is jabbed forwards by 7 cm and down by 6.
    keys.At(3.0f).Right(kFingerUp.Moved({-0.08f, -0.06f, 0.07f}));
    keys.LoopAt(3.8f);
    return keys;
}

/// Snores, with a head that rolls back on every breath.
Keys Snoozing() {
    constexpr Arm kOnBelly{{0.13f, 1.04f, 0.25f}, {1, -0.5f, -0.2f}, 0, 25};
    // The feet slide forwards by 12 cm and rest on their heels with the toes turned out. The hips
    // stay as Seated has them.
    Posture sprawled = Seated().Arms(kOnBelly).Legs({{0.15f, 0, 0.12f}, -22, 20});
    Keys keys(sprawled.Torso({8, 0, 4}).Head({10, 0, 17}).Look({.blink = 1, .talkU = 0.6f}));
    // The head goes from 10 degrees down to 13 up as the breath is drawn, and the cheeks puff at
    // 2.1 to let it out. The closed eyes are repeated in each Look because it replaces the whole
    // face.
    keys.At(1.7f).Torso({0, 0, 3}).Head({-13, 0, 13}).Look({.blink = 1, .browsUp = 0.7f, .talkA = 0.8f});
    keys.At(2.1f).Head({-11, 0, 15}).Look({.blink = 1, .browsUp = 0.4f, .puff = 1});
    keys.LoopAt(3.7f);
    return keys;
}

/// Has a meeting to get to.
Act Fretting() {
    // Kept as a constant because it is needed twice: a fresh Seated() brings the default smile
    // with it, which has to be replaced again.
    constexpr Face kCross{.browsAngry = 0.7f, .frown = 0.6f};
    Keys keys(Seated().Look(kCross));
    keys.At(1.2f).Head({-4, 0, -5});
    keys.At(1.6f).Left(kWatch).Head({22, -8, 4}).Look({.squint = 0.6f, .browUp = 0.9f, .frown = 0.5f});
    keys.At(2.6f).Head({25, -8, 7});
    keys.At(3.0f).Torso({0, 0, 0}).Head({-12, 0, 0}).Look({.browsAngry = 0.8f, .puff = 1});
    keys.At(3.7f, Seated()).Torso({10, 0, 0}).Look(kCross);
    keys.LoopAt(5.2f);
    return Act("Seated Fretting", keys).Add([](Posture& posture, float seconds) {
        // The absolute value gives two taps to a swing, so one every 0.4 seconds. The loop of 5.2
        // seconds holds 13 of them and closes with the foot down. Another length should be a
        // multiple of 0.4 too.
        posture.rightLeg.roll = -20 * std::abs(Swing(seconds / 0.8f));
    });
}

/// Would like a word with the crew, if it's no trouble.
Act Beckoning() {
    constexpr Arm kHandUp{{0.36f, 1.5f, 0.2f}, kElbowDown, 0, -10, kOpen};
    Keys keys(Seated().Look({.smile = 0.7f}));
    keys.At(0.5f).Torso({9, 0, 0});
    keys.At(0.8f).Right(kRising);
    keys.At(1.1f).Right(kHandUp).Torso({2, 0, 5}).Head({-4, 0, 7}).Look({.happy = 1});
    keys.At(2.9f).Head({-2, 0, 10});
    keys.At(3.2f).Right(kRising).Look({.browsSad = 0.6f, .smile = 0.4f});
    keys.At(3.7f, Seated()).Head({5, 0, -5}).Look({.browsSad = 0.5f});
    keys.LoopAt(6.3f);
    return Act("Seated Beckoning", keys).Add([](Posture& posture, float seconds) {
        // Waves the hand 6 cm to either side, and only from 1 to 3 seconds, when the keys at 1.1
        // and 2.9 have it raised. Change those times together.
        posture.rightArm.wrist.x += 0.06f * Swing(seconds * 2.6f) * During(seconds, 1, 3, 0.25f);
    });
}

/// Plays drums that nobody else can hear.
Act Drumming() {
    constexpr float kBeat = 0.52f;
    constexpr Arm kStick{{0.23f, 1.12f, 0.31f}, kElbowDown, -20, 0, kFist};
    Keys keys(Seated().Arms(kStick).Look({.smile = 0.8f}));
    keys.At(3 * kBeat).Torso({8, 10, 3}).Look({.blink = 0.8f, .browsUp = 0.6f, .talkU = 0.8f});
    keys.At(6 * kBeat).Torso({8, -10, -3}).Look({.browUp = 0.6f, .grin = 0.8f});
    // Eight beats make 4.16 seconds. The slowest swings in the layer take two beats, so an even
    // number of beats closes the loop without a jump.
    keys.LoopAt(8 * kBeat);
    return Act("Seated Drumming", keys).Add([](Posture& posture, float seconds) {
        const float beats = seconds / kBeat;
        for (const float side : kSides) {
            // A quarter of a cycle forwards for one hand and back for the other sets them half a
            // cycle apart, so they strike in turn.
            posture.ArmOn(side).wrist.y += 0.055f * Swing(beats + side / 4);
            // The clamp keeps one half of the swing for each foot: while one lifts its toes the
            // other is held flat, and they change over on every beat.
            posture.LegOn(side).roll = -18 * std::max(side * Swing(beats / 2), 0.0f);
        }
        posture.head += Vec3(7 * Swing(beats), 0, 6 * Swing(beats / 2));
    });
}

/// Knees that knock, and teeth that chatter.
void Tremble(Posture& posture, float seconds) {
    const float shiver = Swing(seconds * 7);
    // The knees swing between 15 and 1 degrees inwards, so they knock together without falling
    // open. Like the rest of this layer it adds to the keys, which lets acts with different
    // postures share it.
    for (const float side : kSides) posture.LegOn(side).kneeOut += 7 * shiver - 8;
    posture.head.z += 1.5f * shiver;
    // Varies between 0 and 0.4 on top of the keyed mouth, so it doesn't go below zero.
    posture.face.talkE += 0.2f + 0.2f * shiver;
}

/// Screams into both hands, with a look back at the door.
Keys Shrieking() {
    Keys keys(Seated().Arms(kOnCheek).Tiptoe(20).Look({.scared = 1}));
    keys.At(0.8f).Torso({-2, 0, 4}).Head({-8, 0, 4}).Look({.talkA = 0.6f, .scared = 1});
    // Torso and head turn the same way, 24 and 8 degrees, for a look of 32 to the right; the next
    // key mirrors it to the left.
    keys.At(1.5f).Torso({10, 24, 0}).Head({0, 8, 0}).Look({.scared = 1});
    keys.At(2.1f).Torso({10, -24, 0}).Head({0, -8, 0});
    keys.LoopAt(3);
    return keys;
}

/// Has read the safety card, and peeps out now and then to see if it is working.
Keys Bracing() {
    // Kept by name because the act returns to exactly this crouch at 3.3, after peeping out.
    const Posture ducked = Seated().Arms(kOnEar).Torso({26, 0, 0}).Head({4, 0, 0}).Tiptoe(24).Look({.pain = 1});
    Keys keys(ducked);
    keys.At(1.1f).Torso({30, 0, 3});
    // The trunk comes up from 30 degrees to 12 and the head tilts back by 8 for the peep. The
    // hands stay on the ears and the heels stay up, since these setters leave them alone.
    keys.At(1.6f).Torso({12, 0, 0}).Head({-8, 0, 0}).Look({.wink = 1, .browsSad = 1, .frown = 0.7f});
    keys.At(2.3f).Head({-10, 8, 4});
    keys.At(2.5f).Torso({4, 0, 0}).Look({.scared = 1});
    keys.At(3.0f).Head({-12, 0, 0});
    keys.At(3.3f, ducked);
    keys.LoopAt(4);
    return keys;
}

/// Takes it for a fairground ride.
Act Whooping() {
    constexpr float kSway = 1.5f;
    Keys keys(Seated().Arms(kCheering.With(kOpen)).Torso({0, 0, 0}).Look({.happy = 1}));
    // Two sways of 1.5 seconds. The layer swings once or twice to a sway, so it fits the loop
    // whole.
    keys.LoopAt(2 * kSway);
    return Act("Seated Whooping", keys).Add([](Posture& posture, float seconds) {
        const float sways = seconds / kSway;
        posture.torso.z += 9 * Swing(sways);
        posture.head.z += 5 * Swing(sways - 0.12f);
        for (const float side : kSides) {
            // Runs from 0 to 1, and the sign of the side makes one leg kick highest when the other
            // is down.
            const float kick = 0.5f + 0.5f * side * Swing(2 * sways);
            // For both arms +x points outwards, so the sign is needed to carry the two hands the
            // same way across the body. They move with the lean of the torso and trail it by 0.12
            // of a sway.
            posture.ArmOn(side).wrist.x -= side * 0.07f * Swing(sways - 0.12f);
            posture.LegOn(side).foot += Vec3(0, 0.1f, 0.14f) * kick;
        }
    });
}

}  // namespace

std::vector<Act> Sittings() {
    return {Act("Sit Down", SittingDown()),
            Act("Seated", Travelling()),
            Act("Seated Talk", Complaining()).Speaking(),
            Act("Seated Snoozing", Snoozing()),
            Fretting(),
            Beckoning(),
            Drumming(),
            Act("Seated Shrieking", Shrieking()).Add(Tremble),
            Act("Seated Bracing", Bracing()).Add(Tremble),
            Whooping()};
}

}  // namespace art::motion
