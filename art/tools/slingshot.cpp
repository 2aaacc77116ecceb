// The slingshot, and the duck, the tomato and the egg that it throws.
#include "art/tools/tools.h"

namespace art {
namespace {

constexpr Vec3 kProng{0.075f, 0.215f, 0};  ///< the right one's tip, where its band is tied
constexpr Vec3 kDrawn{0, 0.165f, -0.12f};  ///< the pouch, ready to shoot
constexpr float kPouchHalfWidth = 0.032f;
constexpr Color kBeak = Rgb(0xFF8A2B);
constexpr Color kTomato = Rgb(0xF03A2E);

// The model's nodes and the clip's tracks both take their names from here, so that each track
// finds its band.
const char* BandName(float side) {
    return side < 0 ? "Left Band" : "Right Band";
}

Vec3 BandAnchor(float side) {
    return kProng * Vec3(side, 1, 1);
}

// From the prong's tip to the pouch's edge on the same side. Drawn, the right band spans (-0.043,
// -0.05, -0.12), which is about 0.137 long.
Vec3 BandSpan(float side, Vec3 pouch) {
    return pouch + kRight * side * kPouchHalfWidth - BandAnchor(side);
}

Mesh Fork() {
    // Ends 0.015 above `kProng`, so that some wood stands clear of the ring that is tied there.
    const auto branch = [](float t) {
        return Bezier<Vec3>({0, 0.07f, 0}, {0.085f, 0.1f, 0}, kProng + 0.015f * kUp, t);
    };
    Mesh prong = Tube(branch, 0.015f, 8, 10).Add(Ball(branch(1), 0.015f)).Paint(kWood, kSatin);
    prong.Add(Torus(0.015f, 0.006f, 10).Paint(kRed), Move(kProng));
    Mesh fork = Paired(prong).Add(Capsule({0, -0.07f, 0}, {0, 0.075f, 0}, 0.02f).Paint(kWood, kSatin));
    return fork.Add(Puck(0.0225f, 0.0225f, 0.125f, 0.004f, 12).Paint(kTeal), Move({0, -0.065f, 0}));
}

/// The pouch snaps through the fork and flaps, and is drawn again with a new load.
Clip Twang() {
    const Vec3 slack{0, 0.18f, -0.01f};
    // The first and last keys are `kDrawn`, where the model is built too, so a shot starts and
    // finishes without a jump.
    const Curve<Vec3> pouch{{0, kDrawn},
                            {0.07f, {0, 0.225f, 0.17f}, Ease::Out},
                            {0.8f, slack, Ease::Elastic},
                            {1.15f, slack},
                            {1.7f, kDrawn, Ease::Overshoot}};
    // Too small to see, but not zero, which would give a matrix that can't be inverted.
    constexpr float kGone = 0.001f;
    // Gone at once, for it has been shot. It grows back from 1.05 to 1.35, just as the pouch
    // leaves its slack at 1.15 to be drawn.
    const Curve<Vec3> load{{0, Vec3(kGone)}, {1.05f, Vec3(kGone)}, {1.35f, Vec3(1), Ease::Overshoot}};
    Clip clip{.name = "Shoot", .duration = 1.75f};
    clip.Position("Pouch", pouch).Scale("Load", load);
    for (const float side : kSides) {
        // Worked out from the pouch's own curve, so that the bands stay tied to it through every
        // overshoot. The curve is captured by value, as the clip outlives this function's locals.
        clip.Rotation(BandName(side), [=](float time) { return LookRotation(BandSpan(side, pouch(time))); });
        clip.Scale(BandName(side), [=](float time) { return Vec3(1, 1, glm::length(BandSpan(side, pouch(time)))); });
    }
    return clip;
}

/// What takes the tint, and what keeps its own paint.
struct Shot {
    Mesh tinted;
    Mesh painted;
};

Shot Duck() {
    const Vec3 head{0, 0.05f, 0.03f};
    Mesh body = Ball({0, -0.012f, 0}, {0.052f, 0.042f, 0.064f}).Add(Ball(head, 0.036f));
    // The turn lifts the end that points along -Z, so the tail cocks up behind.
    body.Add(Ball({}, {0.022f, 0.012f, 0.03f}, 6), Move({0, 0.016f, -0.058f}) * TurnX(45));
    body.Add(Paired(Ball({0.048f, -0.006f, -0.006f}, {0.011f, 0.022f, 0.036f}, 6)));
    Mesh face = Ball(head + Vec3(0, -0.008f, 0.038f), {0.021f, 0.009f, 0.02f}, 6).Paint(kBeak, kSatin);
    face.Add(Paired(Ball(head + Vec3(0.022f, 0.011f, 0.024f), 0.007f, 6).Paint(kMidnight, kGlossy)));
    return {body.Paint(kWhite, kGlossy), face};
}

/// Only the grocer's sticker changes colour.
Shot Tomato() {
    Mesh fruit = Ball({}, {0.062f, 0.052f, 0.062f}, 12).Paint(kTomato, kGlossy);
    fruit.Add(Extrude({Star(5, 0.036f, 0.013f)}, 0.004f).Paint(kGreen), Ahead({0, 0.051f, 0}));
    fruit.Add(Capsule({0, 0.05f, 0}, {0.005f, 0.072f, 0}, 0.005f, 6).Paint(kGreen));
    // The sticker reaches z = -0.063 and the fruit only -0.062, so it stands just proud of the
    // skin.
    return {Ball({0, 0, -0.059f}, {0.017f, 0.012f, 0.004f}, 8), fruit};
}

Shot Egg() {
    // Narrows the top and widens the foot: x and z are multiplied by 0.844 at y = 0.065 and by
    // 1.156 at -0.065. Spots and shell must both go through it, or they would part.
    const auto taper = [](Vec3 point) { return point * Vec3(1 - 2.4f * point.y, 1, 1 - 2.4f * point.y); };
    Mesh spots;
    for (int spot = 0; spot < 7; ++spot) {
        // The tilts climb from -30 to 30 degrees as the spots go round. The stretch comes after
        // the turns, for it carries them from a ball onto the shell, which is 1.3 times as tall as
        // it is wide.
        const Mat4 place = TurnY(137.5f * static_cast<float>(spot)) * TurnX(10.0f * static_cast<float>(spot) - 30);
        spots.Add(Ball({0, 0, -0.049f}, {0.012f, 0.009f, 0.003f}, 6), Scale({1, 1.3f, 1}) * place);
    }
    return {spots.Deform(taper), Ball({}, {0.05f, 0.065f, 0.05f}, 12).Deform(taper).Paint(kCream, kSatin)};
}

Mesh Duckling() {
    Shot duck = Duck();
    // The body is repainted before the face joins it, or the beak and eyes would turn yellow too.
    return duck.tinted.Paint(kYellow, kGlossy).Add(duck.painted).Transform(Scale(0.7f));
}

Mesh TomatoSlice() {
    Mesh slice = Puck(0.045f, 0.045f, 0.014f, 0.004f, 12).Paint(kTomato, kGlossy);
    for (int cell = 0; cell < 5; ++cell)
        slice.Add(Ball({0.023f, 0.007f, 0}, {0.012f, 0.009f, 0.01f}, 6).Paint(kBeak),
                  TurnY(72.0f * static_cast<float>(cell)));
    return slice;
}

Mesh FriedEgg() {
    Mesh egg = Ball({}, {0.07f, 0.008f, 0.055f}).Add(Ball({0.02f, 0, 0.025f}, {0.045f, 0.008f, 0.05f})).Paint(kWhite);
    return egg.Add(Ball({}, {0.027f, 0.019f, 0.027f}).Paint(kYellow, kGlossy));
}

}  // namespace

Model Slingshot() {
    Model model;
    AddPiece(model, "Fork", Fork());
    for (const float side : kSides) {
        const Vec3 span = BandSpan(side, kDrawn);
        // The rod is one unit long, so its z scale is its length, and stretching leaves its
        // thickness alone. This is the clip's pose at time 0.
        Node& band =
            model[AddPiece(model, BandName(side), Rod({}, kForward, 0.0055f, 6).Paint(kRed), BandAnchor(side))];
        band.rotation = LookRotation(span);
        band.scale.z = glm::length(span);
    }
    Mesh leather = Ball({}, {kPouchHalfWidth + 0.006f, 0.015f, 0.005f}).Paint(Rgb(0x8A5A3C));
    // Cups the leather: its middle goes back by 0.016, while at the bands' ends, where x is 0.032,
    // it moves by less than 0.002 and still meets them.
    leather.Deform([](Vec3 point) { return point + kForward * (14 * Square(point.x) - 0.016f); });
    // A child of the pouch, so it rides along with it. `Twang` finds both by these names.
    model.AddMarker("Load", {0, 0.008f, 0.024f}, {}, AddPiece(model, "Pouch", leather, kDrawn));
    model.clips = {Twang()};
    return model;
}

Model Ammunition() {
    Model model;
    const auto add = [&model](const std::string& name, const Shot& shot, Mesh piece) {
        model.Add({.name = name,
                   .parts = {{shot.tinted, {.name = "Tint", .shader = "Figure"}},
                             {shot.painted, {.name = "Tool", .shader = "Figure"}}}});
        AddPiece(model, name + " Piece", std::move(piece));
    };
    add("Duck", Duck(), Duckling());
    add("Tomato", Tomato(), TomatoSlice());
    add("Egg", Egg(), FriedEgg());
    return model;
}

}  // namespace art
