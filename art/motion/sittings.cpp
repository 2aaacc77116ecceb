// The figure's origin stays between its feet, in front of a seat whose cushion is 0.45 m high.
#include "art/motion/repertoire.h"

namespace art::motion {
namespace {

/// The cabin watches the hips to tell who has left a seat, so they keep still here.
constexpr Vec3 kSeatedHips{0, 0.565f, -0.33f};
constexpr Vec3 kReclined{-8, 0, 0};
constexpr Arm kOnLap{{0.2f, 0.985f, 0.24f}, {0.7f, -0.3f, -1}, -70, 0, {0.15f, 0.2f, 0.1f}};

Posture Seated() {
    return Posture().Hips(kSeatedHips, kReclined).Torso({6, 0, 0}).Head({2, 0, 0}).Arms(kOnLap);
}

Keys SittingDown() {
    Keys keys({});
    keys.At(0.3f)
        .Hips({0, 0.73f, -0.17f}, {24, 0, 0})
        .Torso({12, 0, 0})
        .Head({-12, 20, 0})
        .Arms(kHanging.Moved({0.02f, 0.06f, 0.1f}));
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
    keys.At(1.1f, Seated());
    return keys;
}

/// Looks out of the window, and all but nods off.
Keys Travelling() {
    Keys keys(Seated());
    keys.At(1.2f).Head({0, -4, 3});
    keys.At(1.8f).Torso({8, 8, -3}).Head({-2, 36, -4}).Look({.browsUp = 0.5f, .smile = 0.6f});
    keys.At(3.6f).Head({2, 40, -6});
    keys.At(4.3f, Seated()).Head({0, -14, 2}).rightLeg.roll = -16;
    keys.At(5.4f, Seated());
    keys.At(6.4f).Head({10, 0, 5}).Look({.blink = 0.55f});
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
    const Arm asking = kOffering.Moved({-0.08f, 0.04f, 0.03f});
    Keys keys(Seated().Look({.browsSad = 0.5f}));
    keys.At(0.4f).Right(asking.Moved({0, 0.1f, 0})).Head({-10, 0, 6});
    keys.At(0.8f).Right(asking);
    keys.At(1.3f).Arms(asking.Moved({0.05f, 0.1f, 0})).Head({-8, 0, -8}).Look({.browsUp = 0.6f});
    keys.At(1.9f).Arms(asking);
    keys.At(2.4f).Left(kOnLap).Right(kFingerUp.Moved({-0.06f, 0, 0})).Head({-10, 6, 0}).Look({.browsAngry = 0.6f});
    keys.At(3.0f).Right(kFingerUp.Moved({-0.08f, -0.06f, 0.07f}));
    keys.LoopAt(3.8f);
    return keys;
}

}  // namespace

std::vector<Act> Sittings() {
    return {Act("Sit Down", SittingDown()), Act("Seated", Travelling()), Act("Seated Talk", Complaining()).Speaking()};
}

}  // namespace art::motion
