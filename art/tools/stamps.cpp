// The two stamps, and what they print.
#include "art/tools/tools.h"

namespace art {
namespace {

Color Ink(bool accept) {
    return accept ? kGreen : kRed;
}

// The tool and its print both take their sign from here, so they can't disagree.
std::string Verdict(bool accept) {
    return Icon(accept ? "check" : "close");
}

Mesh Handle() {
    // Radius and height. It starts at 0.052, inside the block, whose top is at 0.056, so no gap
    // shows.
    std::vector<Vec2> profile{{0.034f, 0.052f}, {0.026f, 0.06f}, {0.017f, 0.075f}, {0.014f, 0.1f}, {0.016f, 0.125f}};
    // The knob's arc runs from -3/16 of a turn to a quarter, where the radius is 0 and the profile
    // closes on the axis at 0.202.
    for (int step = 0; step <= 7; ++step) profile.push_back(Vec2(0, 0.166f) + OnCircle((step - 3) / 16.0f) * 0.036f);
    return Lathe(profile, 16);
}

}  // namespace

Model RubberStamp(bool accept) {
    Assembly stamp;
    stamp.Add(Box({0.056f, 0.007f, 0.036f}, 0.004f), kNavy, kMatte, Move({0, 0.007f, 0}));
    stamp.Add(Box({0.06f, 0.022f, 0.04f}, 0.01f, 2), Ink(accept), kSatin, Move({0, 0.034f, 0}));
    stamp.Add(Handle(), Ink(accept), kGlossy);
    // Turned after it is moved, so the second sign lands on the opposite face. Both float 0.0006
    // off the block, clear of its surface.
    for (const float yaw : {0.0f, 180.0f})
        stamp.Add(Text(Verdict(accept), 0.042f), kWhite, {0, 0.7f}, TurnY(yaw) * Move({0, 0.034f, -0.0406f}));
    Model model;
    AddPiece(model, "Stamp", std::move(stamp.mesh));
    return model;
}

/// Ink on a pale ground, so that it reads on a shirt of any colour.
Canvas StampPrint(bool accept) {
    constexpr float kTilt = 9;
    const Color ink = accept ? Rgb(0x17A548) : Rgb(0xE42440);
    Canvas print(256, 256, WithAlpha(ink, 0));
    const Vec2 middle = print.Center();
    // Every layer turns round the same middle, so they stay in line. The pale ground, 115 by 83
    // from the middle, then reaches nearly 127 of the canvas's 128, which leaves no room for more
    // tilt.
    const auto askew = [&](const Stencil& stencil) { return stencil.Turned(accept ? kTilt : -kTilt, middle); };
    const Stencil frame = Stencil::Box(middle, {106, 74}, 22);
    const Brush worn = [ink](Vec2 at) { return WithAlpha(ink, Lerp(0.6f, 1.0f, Noise(at / 5.0f) * 3)); };
    print.Fill(askew(frame.Grown(9)), WithAlpha(kWhite, 0.88f), 3);
    print.Fill(askew(frame.Edge(11)), worn);
    print.Fill(askew(Stencil::Text(Verdict(accept), middle + Vec2(0, 27), 84).Grown(3.5f)), worn);
    print.Fill(askew(Stencil::Text(accept ? "PASSED" : "DENIED", middle - Vec2(0, 34), 48).Grown(1.2f)), worn);
    return print;
}

}  // namespace art
