/*
 * Builds the looping acts of a passenger who stands about, talks, rejoices or grieves. A builder
 * lists key postures by time in seconds, changing a Posture through chained setters. Where keys
 * are enough it returns Keys, which Manners wraps in a named Act; where a movement is computed
 * from the time, it returns an Act with a layer that adjusts the posture. The setters run in order
 * on one object, and Weight writes hips, pelvis and torso together, so a Torso meant to differ has
 * to come after it.
 */
#include "art/motion/repertoire.h"

namespace art::motion {
namespace {

/// Shifts from foot to foot and takes in the surroundings.
Keys Waiting() {
    Keys keys({});
    keys.At(0.9f).Weight(1).Right(kOnHip).Head({0, 3, 4});
    keys.At(2.4f).Weight(0.9f).Head({1, 5, 3});
    // Look replaces the whole Face, and a Face built here has no smile unless one is given; the
    // default smile of 0.3 belongs to Posture. That is why the smile is spelled out beside the
    // brows.
    keys.At(2.8f).Head({-5, -22, 0}).Look({.browsUp = 0.5f, .smile = 0.15f});
    keys.At(3.8f).Weight(-0.4f).Head({-7, -26, -2});
    keys.At(4.3f).Weight(-1).Left(kOnHip).Head({0, 0, -4}).Look({.smile = 0.5f});
    keys.At(5.8f).Weight(-0.9f).Head({2, 2, -5});
    // Starting from an empty posture takes both hands off the hips and clears the lean, so that
    // only what is chained here differs from standing at ease. The hips rise by 4 cm because the
    // feet go up on the toes.
    keys.At(6.5f, {})
        .Shift({0, 0.04f, 0.04f})
        .Tiptoe(18)
        .Arms(kHanging.Moved({0.03f, 0.02f, -0.12f}))
        .Head({-6, 0, 0})
        .Look({.browsUp = 0.6f, .talkU = 0.7f});
    keys.At(7.0f, {}).Shift({0, -0.008f, -0.025f}).Tiptoe(-8).Arms(kHanging.Moved({0, 0.02f, 0.08f}));
    keys.At(7.5f, {});
    keys.LoopAt(8.5f);
    return keys;
}

/// Looks at a watch, and sighs.
Keys Late() {
    Keys keys({});
    keys.At(0.5f).Weight(0.6f);
    // The hand goes by way of kRising so that it clears the body before it crosses in front of the
    // chest at kWatch.
    keys.At(0.75f).Left(kRising);
    keys.At(1.0f).Weight(1).Left(kWatch).Head({20, -8, 4}).Look({.squint = 0.5f, .browUp = 0.8f});
    keys.At(1.6f).Head({23, -8, 7});
    keys.At(1.8f).Head({12, -6, 0}).Look({.wide = 0.8f, .browsUp = 1, .talkO = 0.5f});
    // The watch hand starts to drop here, 10 cm outwards and 4 cm down, before the empty posture
    // of the next key lets it hang.
    keys.At(2.3f).Head({-3, 0, 0}).Left(kWatch.Moved({0.1f, -0.04f, 0})).Look({.browsSad = 0.7f, .puff = 0.9f});
    keys.At(2.9f, {}).Torso({6, 0, 0}).Look({.blink = 0.3f, .browsSad = 0.5f, .talkU = 0.6f});
    keys.At(3.7f, {}).Weight(-1).Left(kOnHip).Head({0, 6, -4});
    keys.At(6.2f).Weight(-0.8f).Head({-3, 12, -2});
    keys.LoopAt(7.5f);
    return keys;
}

/// Hands on hips, and a foot that taps.
Act Impatient() {
    constexpr float kSeconds = 4;
    Keys keys(Posture().Weight(-1).Arms(kOnHip).Head({-2, 0, -6}).Look({.browUp = 0.7f, .smirk = 0.5f}));
    keys.At(1.6f).Weight(-1.2f).Head({0, -4, -9});
    keys.At(2.2f).Head({-10, 14, 2}).Look({.browsUp = 0.6f, .talkU = 0.7f});
    keys.At(3.3f).Weight(-0.9f).Head({-12, 18, 4});
    keys.LoopAt(kSeconds);
    return Act("Idle 3", keys).Add([](Posture& posture, float seconds) {
        constexpr float kTapsPerSecond = 2.5f;
        // Taking the absolute value gives two peaks to a swing, so the rate is halved: 2.5 taps a
        // second need 1.25 swings. In the 4 seconds of the loop that makes 5 whole swings, and the
        // tap is at zero on both sides of the seam.
        const float tap = std::abs(Swing(seconds * kTapsPerSecond / 2));
        // A negative roll pivots the foot on its heel, so the toes lift by up to 20 degrees and
        // the heel stays put. The roll is assigned, not added, and so overrides whatever the keys
        // say for this foot.
        posture.rightLeg.roll = -20 * tap * During(seconds, 0.2f, kSeconds - 0.6f, 0.3f);
        posture.head.x += tap;
    });
}

/// "Hello there! Well, you see, it's like this."
Keys Explaining() {
    Keys keys(Posture().Right(kRising));
    // The hand alternates between kWavingOut and kWavingIn every 0.22 seconds up to 1.2, which
    // makes three strokes out and two in.
    keys.At(0.32f).Weight(-0.9f).Right(kWavingOut).Head({-4, 4, -7}).Look({.browsUp = 0.6f, .smile = 0.8f});
    keys.At(0.54f).Right(kWavingIn);
    keys.At(0.76f).Weight(-1.2f).Right(kWavingOut);
    keys.At(0.98f).Right(kWavingIn).Head({0, 0, -3});
    keys.At(1.2f).Weight(-0.7f).Right(kWavingOut).Left(kRising);
    // Weight has left an offset in the hips, the pelvis and the torso. Shift({}) puts the first
    // two back at ease and Torso overwrites the third; without both, the shrug would lean to one
    // side.
    keys.At(1.65f)
        .Shift({})
        .Torso({-5, 0, 0})
        .Arms(kShrugging)
        .Head({-3, 0, -10})
        .Look({.browsUp = 0.7f, .browsSad = 0.4f});
    keys.At(2.3f).Arms(kShrugging.Moved({0.02f, -0.02f, 0})).Head({-1, 0, -12});
    keys.At(2.8f)
        .Weight(-0.8f)
        .Left(kHanging)
        .Right(kOnHeart)
        .Head({5, -5, -3})
        .Look({.browsSad = 0.6f, .smile = 0.5f});
    keys.At(3.5f).Weight(-1).Head({-4, 3, 5});
    keys.At(3.9f).Right(kOffering.Moved({0.08f, 0.08f, 0})).Look({.smile = 0.6f});
    keys.LoopAt(4.8f);
    return keys;
}

/// "Now listen here."
Keys Lecturing() {
    // Bent sets the bend and doesn't add to it, so the wrist goes from -8 to 22 degrees. With the
    // hand 7 cm lower and 9 cm further forward, this is the bottom of the wag, and kFingerUp is
    // the top.
    const Arm wagged = kFingerUp.Moved({-0.02f, -0.07f, 0.09f}).Bent(22);
    Keys keys(Posture().Left(kOnHip).Right(kRising.With(kPointing)));
    keys.At(0.3f).Weight(-1).Right(kFingerUp).Head({-6, 0, -5}).Look({.browUp = 0.8f, .smile = 0.2f});
    keys.At(0.6f).Right(wagged).Torso({6, -8, 5});
    keys.At(0.82f).Right(kFingerUp);
    keys.At(1.04f).Right(wagged).Head({0, 6, -2});
    keys.At(1.3f).Right(kFingerUp);
    keys.At(1.75f)
        .Weight(0.5f)
        .Torso({-3, 14, -2})
        .Head({-2, 12, 4})
        .Right({{0.42f, 1.36f, 0.05f}, kElbowDown, 20, -10, kThumbUp})
        .Look({.browsUp = 0.5f, .smile = 0.4f});
    keys.At(2.3f).Head({0, -10, 4});
    // The head's angles sit on top of the torso's, so -9 and 10 nearly cancel its 10 and -12. The
    // body leans in and twists while the face stays close to level and to the front.
    keys.At(2.7f)
        .Shift({0, -0.01f, -0.02f})
        .Torso({10, -12, 0})
        .Head({-9, 10, 0})
        .Right({{0.24f, 1.25f, 0.42f}, kElbowDown, -20, 0, kPointing})
        .Look({.squint = 0.4f, .smirk = 0.5f});
    keys.At(3.3f).Torso({8, -10, 2});
    // Weight also rewrites the torso, which takes back the forward lean of the keys before: at
    // -0.5 the torso becomes (0, 1.5, 3.5).
    keys.At(3.8f).Weight(-0.5f).Head({}).Right(kOffering).Look({.smile = 0.4f});
    keys.LoopAt(4.5f);
    return keys;
}

/// "It was this big. Between you and me..."
Keys Boasting() {
    // Both hands mirror this one, so the size being shown is twice the wrist's x: 0.34 m here,
    // 0.26 m when moved in by 0.04, and 1.04 m when moved out by 0.35.
    constexpr Arm kMeasuring{{0.17f, 1.24f, 0.32f}, kElbowDown, 0, -8, kOpen};
    constexpr Arm kWhispering{{0.2f, 1.33f, 0.22f}, {0.2f, -1, 0}, 0, -15, kOpen};
    Keys keys(Posture().Arms(kMeasuring.Moved({0.1f, -0.1f, -0.03f})));
    keys.At(0.35f).Shift({0, -0.025f, 0}).Torso({7, 0, 0}).Arms(kMeasuring).Look({.squint = 0.4f, .smile = 0.3f});
    keys.At(0.65f).Arms(kMeasuring.Moved({-0.04f, 0, 0}));
    keys.At(0.95f)
        .Shift({})
        .Torso({-8, 0, 0})
        .Head({-3, 0, 5})
        .Arms(kMeasuring.Moved({0.35f, 0.13f, -0.1f}).Bent(-25))
        .Look({.wide = 0.7f, .browsUp = 0.7f, .smile = 0.5f});
    keys.At(1.6f).Torso({-6, 0, 2}).Head({3, 0, -3});
    keys.At(2.0f).Weight(-0.5f).Left(kHanging).Right(kRising).Head({0, -24, 0}).Look({.squint = 0.5f});
    keys.At(2.4f)
        .Shift({-0.02f, -0.01f, -0.04f}, {5, 0, 0})
        .Torso({11, -8, -4})
        .Right(kWhispering)
        .Head({-10, 6, -5})
        .Look({.browUp = 1, .smirk = 0.6f});
    keys.At(3.4f).Torso({13, -10, -5});
    // The empty posture drops the whispering lean in one go, including the offsets of hips and
    // pelvis that Arms, Head and Look wouldn't touch.
    keys.At(3.9f, {}).Arms(kOffering).Head({-4, 0, 6}).Look({.browsUp = 0.4f, .smile = 0.7f});
    keys.LoopAt(4.6f);
    return keys;
}

/// A jump for joy, then a little dance.
Keys Rejoicing() {
    constexpr Arm kPumped{{0.3f, 1.15f, 0.25f}, kElbowDown, 20, 0, kFist};
    const Arm raised = kPumped.Moved({0.06f, 0.26f, -0.03f});
    Keys keys(Posture().Arms(kPumped).Look({.happy = 1}));
    // The hips sink by 15 cm to gather for the jump, then rise on to the toes at 0.38 and leave
    // the floor at 0.55.
    keys.At(0.25f).Shift({0, -0.15f, -0.05f}, {14, 0, 0}).Torso({10, 0, 0}).Arms(kPumped.Moved({0.03f, -0.1f, -0.04f}));
    keys.At(0.38f).Shift({0, 0.06f, 0}).Tiptoe(30).Torso({-6, 0, 0}).Arms(raised.Moved({0.06f, 0.1f, 0}));
    // The feet have to be lifted as well as the hips, since a foot is placed in the figure's space
    // and doesn't follow the body. They go up 30 cm to the hips' 22, so the knees tuck.
    keys.At(0.55f)
        .Shift({0, 0.22f, 0})
        .Legs({{0.2f, 0.3f, -0.15f}, 45})
        .Torso({-10, 0, 0})
        .Head({-10, 0, 0})
        .Arms(kCheering);
    // Legs({}) puts both feet back on the floor with no roll, so Tiptoe has to follow it; the
    // other way round the landing would be flat-footed.
    keys.At(0.73f).Shift({0, 0.03f, 0}).Legs({}).Tiptoe(18);
    keys.At(0.86f).Shift({0, -0.11f, -0.03f}, {8, 0, 0}).Tiptoe(0).Torso({5, 0, 0}).Head({4, 0, 0}).Arms(raised);
    float time = 0.86f;
    for (const float side : {1.0f, -1.0f, 1.0f, -1.0f}) {
        // A dance step takes 0.42 seconds: a lean to one side, then 0.2 seconds later a dip
        // through the middle. Four steps from 0.86 end at 2.54, and the loop closes at 2.8. At
        // twice the usual weight the hips go 10 cm to the side.
        Posture& out = keys.At(time += 0.22f).Weight(2 * side).Head({-4, 0, 9 * side}).Arms(kPumped);
        // Arms has just set both arms alike, so the raised one must be put in afterwards. The
        // posture is held by reference because ArmOn picks the arm by sign and ends the chain.
        out.ArmOn(side) = raised.With(kThumbUp);
        keys.At(time += 0.2f).Shift({0, -0.06f, 0});
    }
    keys.LoopAt(time + 0.26f);
    return keys;
}

/// Pleads, sags, and sobs.
Act Grieving(std::string name) {
    constexpr Arm kWiping{{0.16f, 1.42f, 0.24f}, kElbowDown, -30, 35, kFist};
    Keys keys(Posture().Arms(kOffering).Look({.sad = 1}));
    keys.At(0.35f).Torso({-8, 0, 0}).Head({-14, 0, 6}).Arms(kShrugging);
    keys.At(0.7f).Head({-16, 0, 8});
    keys.At(1.15f).Shift({0, -0.03f, -0.05f}).Torso({13, 0, 0}).Head({10, 0, 0}).Arms(kLimp);
    keys.At(1.5f).Head({14, -14, 0});
    keys.At(1.85f).Head({14, 12, 0}).Right(kRising);
    // The fist rubs sideways from here: 5 or 6 cm outwards and back again, a quarter of a second
    // to a stroke. The sad face is stated again because Look would otherwise clear it.
    keys.At(2.15f).Torso({12, 0, -3}).Head({8, 4, -5}).Right(kWiping).Look({.blink = 0.8f, .sad = 1});
    keys.At(2.4f).Right(kWiping.Moved({0.05f, 0, 0}));
    keys.At(2.65f).Right(kWiping);
    keys.At(2.9f).Right(kWiping.Moved({0.06f, 0, 0})).Look({.sad = 1});
    keys.LoopAt(3.6f);
    return Act(std::move(name), keys).Add([](Posture& posture, float seconds) {
        // Four sobs a second, confined to the stretch from 1.2 to 3.2 seconds, after the body has
        // sagged at 1.15. They are added to the keyed torso and shoulders, so the wiping goes on
        // underneath.
        const float sob = Swing(4 * seconds) * During(seconds, 1.2f, 3.2f, 0.3f);
        posture.torso.x += 1.5f * sob;
        for (const float side : kSides) posture.ArmOn(side).shrug += 4 * sob;
    });
}

}  // namespace

// Rejoicing and Grieving are each built twice, once as a silent act and once as a speaking one, so
// a change to their keys shows in both.
std::vector<Act> Manners() {
    return {Act("Idle", Waiting()),
            Act("Idle 2", Late()),
            Impatient(),
            Act("Talk", Explaining()).Speaking(),
            Act("Talk 2", Lecturing()).Speaking(),
            Act("Talk 3", Boasting()).Speaking(),
            Act("Happy", Rejoicing()),
            Act("Happy Talk", Rejoicing()).Speaking(),
            Grieving("Sad"),
            Grieving("Sad Talk").Speaking(5)};
}

}  // namespace art::motion
