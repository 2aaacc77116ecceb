// The scanner, the X-ray viewer, the bat and the trumpet.
#include "art/tools/tools.h"

namespace art {
namespace {

constexpr Color kBrass = Rgb(0xFFC22E);
constexpr Color kMint = Rgb(0x6DFFB0);
constexpr Finish kPolished{1, 0.1f};

// The middle of the scanner's paddle, measured from the middle of the grip.
constexpr Vec3 kPaddle{0, 0.185f, 0};
// Half a millimetre beyond the 0.018 by which the paddle is extruded, on the -Z side, so that
// plates and lettering are not buried in it.
constexpr float kPaddleFace = -0.0185f;

/// The bars that climb the scanner's face.
Mesh Meter(float lift) {
    Mesh meter;
    // The bars climb in steps of 0.022, from 0.028 below the paddle's middle to 0.06 above it, and
    // widen from 0.012 to 0.024. A larger lift moves them further out along -Z.
    for (int bar = 0; bar < 5; ++bar) {
        const auto step = static_cast<float>(bar);
        meter.Add(Plate({0.012f + 0.003f * step, 0.0065f}, 0.005f),
                  Move(kPaddle + Vec3(0, 0.022f * step - 0.028f, kPaddleFace - lift)));
    }
    return meter;
}

// The screen's middle, measured from the fist. The case is modelled about its own origin, so the
// case and the screen must both be moved by this to stay together.
constexpr Vec3 kScreen{-0.225f, 0.165f, 0.03f};
constexpr Vec2 kScreenHalf{0.15f, 0.17f};

// The screen side is at -Z and the lens at +Z. The rim is 0.02 wide at the sides but 0.034 above
// and below, which leaves room for the label at a height of 0.186 and the three buttons at -0.187.
Mesh ViewerCase() {
    constexpr float kFace = -0.0155f;
    const Vec2 half = kScreenHalf + Vec2(0.02f, 0.034f);
    Assembly frame;
    frame.Add(Extrude({RoundedRectangle(half, 0.035f)}, 0.015f, 0.007f), kWhite, kSatin);
    frame.Patch({0, 0, kFace}, kScreenHalf + 0.005f, 0.02f, kNavy, 0);
    for (const float x : kSides) {
        for (const float y : kSides)
            frame.Add(Box({0.018f, 0.02f, 0.02f}, 0.012f, 2), kPurple, kSatin, Move({Vec2(x, y) * (half - 0.013f), 0}));
    }
    frame.Label({0, half.y - 0.018f, kFace}, Icon("radioactive") + " X-RAY", 0.023f, kNavy);
    float x = -0.028f;
    for (const Color& color : {kCoral, kYellow, kGreen}) {
        frame.Add(Ball({x, 0.017f - half.y, kFace}, {0.008f, 0.008f, 0.004f}, 8), color, kGlossy);
        x += 0.028f;
    }
    frame.Add(Puck(0.075f, 0.06f, 0.03f, 0.008f), kNavy, kSatin, Ahead({0, 0, 0.014f}));
    frame.Add(Ball({0, 0, 0.042f}, {0.046f, 0.046f, 0.018f}, 12), kSky, kPolished);
    return frame.mesh;
}

/// Half a turn of pipe, from `top` down to `drop` below it, bulging along Z towards `side`.
Mesh Crook(Vec3 top, float drop, float side) {
    // Half a turn in the YZ plane: t = 0 gives the top itself, t = 1 the point a full drop below.
    // With a drop of 0.075 the bend reaches 0.0375 out along Z at its middle.
    const auto bend = [=](float t) {
        const Vec2 round = OnCircle(t / 2) * drop / 2.0f;
        return top + Vec3(0, round.x - drop / 2, round.y * side);
    };
    return Tube(bend, 0.0095f, 8, 8);
}

}  // namespace

// Centred on the origin, which is therefore the middle of the fist. The viewer and the guns place
// their other parts relative to it.
Mesh PistolGrip(Color color) {
    return Box({0.018f, 0.075f, 0.024f}, 0.015f, 2).Paint(color, kSatin);
}

Model ScannerWand() {
    Assembly wand;
    wand.Add(Capsule({0, -0.06f, 0}, {0, 0.08f, 0}, 0.021f, 12), kNavy, kSatin);
    wand.Add(Puck(0.024f, 0.028f, 0.022f, 0.005f), kSteel, kGlossy, Move({0, 0.068f, 0}));
    wand.Add(Extrude({RoundedRectangle({0.048f, 0.105f}, 0.03f)}, 0.018f, 0.01f), kYellow, kSatin, Move(kPaddle));
    // The rightmost move comes first: the plate is set on the -Z face, then turned about the
    // paddle's middle, so that the second one lands on the back.
    for (const float yaw : {0.0f, 180.0f})
        wand.Add(Plate({0.031f, 0.062f}, 0.012f), kMidnight, kSatin,
                 Move(kPaddle) * TurnY(yaw) * Move({0, 0.016f, kPaddleFace}));
    wand.Add(Meter(0.001f), Rgb(0x2E7F86), kGlowing);
    wand.Label(kPaddle + Vec3(0, -0.068f, kPaddleFace), "SCAN", 0.023f, kNavy);
    // The paddle ends 0.105 above its middle, so the lamp's centre is a millimetre clear of the
    // edge and about half of the ball shows.
    const Vec3 lamp = kPaddle + 0.106f * kUp;
    wand.Add(Ball(lamp, 0.016f), kRed, kGlossy);

    Model model;
    AddPiece(model, "Wand", std::move(wand.mesh));
    // The lit bars lie a millimetre in front of the dim ones, and the lit lamp is 0.002 larger
    // than the red one. At equal depth the surfaces would flicker through each other.
    const NodeId blink = model.Add("Blink", Meter(0.002f).Add(Ball(lamp, 0.018f)).Paint(kMint, kGlowing));
    model.AddMarker("Lamp", lamp, {}, blink);
    return model;
}

/// Held by its corner, so that the screen lies over the middle of the view.
Model XRayViewer() {
    Mesh viewer = PistolGrip(kNavy).Add(ViewerCase(), Move(kScreen));
    // Starts inside the grip and ends at x = -0.06, just within the case, whose near edge is at
    // -0.225 + 0.17 = -0.055. Moving the screen sideways means moving this end too.
    const auto bracket = [](float t) {
        return Bezier<Vec3>({0, 0.06f, 0}, {0, 0.14f, 0.01f}, {-0.06f, 0.14f, kScreen.z}, t);
    };
    viewer.Add(Tube(bracket, 0.013f, 8, 8).Paint(kPurple, kSatin));

    Model model;
    AddPiece(model, "Viewer", std::move(viewer));
    // Added directly and not with AddPiece, because it needs a shader of its own. It sits 0.017
    // out from the case's middle, in front of the navy surround at 0.0155.
    const NodeId screen = model.Add("Screen", Plate(kScreenHalf, 0.016f), {.name = "Screen", .shader = "XRayScreen"});
    model[screen].position = kScreen - 0.017f * kForward;
    return model;
}

Model BaseballBat() {
    Assembly bat;
    // Pairs of radius and height, from the knob up to the tip. The fist is at height 0, on the
    // thin handle.
    bat.Add(Lathe({{0, -0.11f},
                   {0.028f, -0.106f},
                   {0.032f, -0.092f},
                   {0.019f, -0.076f},
                   {0.019f, 0.1f},
                   {0.025f, 0.2f},
                   {0.04f, 0.32f},
                   {0.049f, 0.43f},
                   {0.05f, 0.52f},
                   {0.041f, 0.553f},
                   {0.022f, 0.566f},
                   {0, 0.57f}},
                  18),
            kWood, kSatin);
    // The tape is ten short rings, 0.019 apart and each tilted by 7 degrees, which together look
    // like one winding.
    for (int turn = 0; turn < 10; ++turn) {
        const float height = 0.019f * static_cast<float>(turn) - 0.066f;
        bat.Add(Puck(0.022f, 0.021f, 0.019f, 0.003f, 10), kNavy, {}, Move({0, height, 0}) * TurnZ(7));
    }
    // Both stripes must follow the bat's profile: their radii are about a millimetre larger than
    // the wood at the same heights.
    bat.Add(Lathe({{0.0345f, 0.27f}, {0.038f, 0.295f}}, 18), kRed, kSatin);
    bat.Add(Lathe({{0.0505f, 0.495f}, {0.051f, 0.518f}}, 18), kRed, kSatin);
    Mesh motto = Text("BE NICE", 0.042f).Transform(TurnZ(90));
    motto.Deform([](Vec3 point) {
        // Wraps the flat text round the -Z side. The radius follows the taper at the height where
        // the letter will end up, 0.395 higher, plus 0.002 to stand proud of the wood. Letters
        // must stay within 0.04 of the middle line, or the root at the narrow end would be of a
        // negative number.
        const float radius = 0.002f + Lerp(0.038f, 0.0505f, InverseLerp(-0.095f, 0.04f, point.y));
        return Vec3(point.x, point.y + 0.395f, -std::sqrt(Square(radius) - Square(point.x)));
    });
    bat.Add(motto, kNavy);
    Model model;
    AddPiece(model, "Club", std::move(bat.mesh));
    return model;
}

/// The fist closes round the valves.
Model Trumpet() {
    constexpr float kAxis = 0.085f;
    constexpr float kDrop = 0.075f;
    constexpr float kPipe = 0.0095f;
    // The profile runs out to the lip at 0.289 and then back inside to the axis at 0.19, which
    // makes the bell hollow but closed.
    Mesh brass = Lathe({{0.011f, -0.1f},
                        {0.012f, 0.1f},
                        {0.02f, 0.18f},
                        {0.036f, 0.235f},
                        {0.06f, 0.268f},
                        {0.088f, 0.282f},
                        {0.09f, 0.289f},
                        {0.056f, 0.275f},
                        {0.028f, 0.24f},
                        {0, 0.19f}},
                       20)
                     .Transform(Ahead({0, kAxis, 0}));
    // The pipe leaves the bell's rear end, drops from 0.085 to 0.01, runs forward to z = 0.13,
    // climbs to 0.055 and comes back to the middle valve. The lower crook's drop is shorter by the
    // same 0.03 by which it starts lower, so both meet the bottom pipe.
    brass.Add(Crook({0, kAxis, -0.1f}, kDrop, -1))
        .Add(Rod({0, kAxis - kDrop, -0.1f}, {0, kAxis - kDrop, 0.13f}, kPipe));
    brass.Add(Crook({0, kAxis - 0.03f, 0.13f}, kDrop - 0.03f, 1));
    brass.Add(Rod({0, kAxis - 0.03f, 0.13f}, {0, kAxis - 0.03f, 0}, kPipe));
    brass.Add(Torus(0.087f, 0.007f), Ahead({0, kAxis, 0.284f}));
    Assembly trumpet;
    for (const float z : {-0.027f, 0.0f, 0.027f}) {
        brass.Add(Puck(0.014f, 0.014f, 0.17f, 0.004f, 10), Move({0, -0.06f, z}));
        trumpet.Add(Rod({0, 0.1f, z}, {0, 0.135f, z}, 0.004f), kSteel, kGlossy);
        trumpet.Add(Puck(0.012f, 0.012f, 0.008f, 0.003f, 10), kWhite, kGlossy, Move({0, 0.133f, z}));
    }
    // All the brass is painted in one go, so a brass part has to join that mesh before this line.
    trumpet.Add(brass, kBrass, kPolished);
    // Nobody would put their lips to it: it is blown with a rubber bulb.
    trumpet.Add(Lathe({{0, -0.105f},
                       {0.022f, -0.099f},
                       {0.036f, -0.08f},
                       {0.038f, -0.06f},
                       {0.028f, -0.035f},
                       {0.014f, -0.015f},
                       {0.014f, 0}}),
                kRed, kSatin, Ahead({0, kAxis, -0.1f}));
    Model model;
    AddPiece(model, "Horn", std::move(trumpet.mesh));
    model.AddMarker("Muzzle", {0, kAxis, 0.29f});
    return model;
}

}  // namespace art
