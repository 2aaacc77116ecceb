// The officer's place: a desk with a wing to either hand, on which each tool has a mat of its own.
#include <algorithm>
#include <array>

#include "art/furniture/furniture.h"
#include "art/hall/hall.h"

namespace art::hall {
namespace {

constexpr Vec2 kHalfDesk{1.95f, 0.38f};
constexpr float kDeskZ = 1;
constexpr float kNearEdge = kDeskZ - kHalfDesk.y;
constexpr float kFarEdge = kDeskZ + kHalfDesk.y;
constexpr float kHalfWingWidth = 0.35f;
// Puts the wing's outer edge flush with the end of the desk: 1.95 - 0.35 = 1.6.
constexpr float kWingX = kHalfDesk.x - kHalfWingWidth;
constexpr float kWingEnd = -2;
/// How far a counter's top overhangs its base.
constexpr float kOverhang = 0.08f;
/// Metres between layers of paint that are only ever seen from near by.
constexpr float kFilm = 0.0015f;

constexpr Vec3 kTraySpot{1.5f, kCounterHeight, 0.98f};
constexpr Vec2 kHalfTray{0.33f, 0.27f};
constexpr float kTrayFloor = 0.012f;

// Where an item lies, in the hall's own coordinates. The height is left to AddDeskPlaces, since
// items on the wings lie on mats and those on the desk do not.
struct Rest {
    const char* item;
    float x;
    float z;
};

constexpr std::array kOnDesk{
    Rest{"Accept Stamp", 0.32f, 1.25f},
    Rest{"Reject Stamp", 0.53f, 1.27f},
    Rest{"Scanner", -0.33f, 1.21f},
    Rest{"Sell Point", -1.52f, 1},
};

// The order picks the mat colours, which repeat after four: Bat is at index 6 and 6 % 4 = 2, so it
// gets purple. The names are printed on the mats and also name the markers, so a changed name
// changes both.
constexpr std::array kOnWings{
    Rest{"X-Ray", -kWingX, 0.38f},     Rest{"Water Gun", -kWingX, -0.05f}, Rest{"Spring Glove", -kWingX, -0.48f},
    Rest{"Trumpet", -kWingX, -0.91f},  Rest{"Slingshot", -kWingX, -1.34f}, Rest{"Vase", -kWingX, -1.76f},
    Rest{"Bat", kWingX, 0.34f},        Rest{"Bomb", kWingX, -0.18f},       Rest{"Missile", kWingX, -0.7f},
    Rest{"Laser Gun", kWingX, -1.22f}, Rest{"Jet Pack", kWingX, -1.73f},
};

/// Away from the officer, across the wing.
float WingYaw(float x) {
    // Just the sign counts, which lets Wings pass a side as well as an item's x.
    return x < 0 ? -90 : 90;
}

// Drawn as an upright face with -Z towards the reader; LaidAt then tips it so that -Z points up. A
// more negative z therefore means a higher layer, as on the tool mats.
Assembly Passport() {
    Assembly pages;
    pages.Patch({-0.079f, 0, 0}, {0.077f, 0.103f}, 0.008f, Rgb(0xFFF8EC), 0.5f);
    pages.Patch({0.079f, 0, 0}, {0.077f, 0.103f}, 0.008f, Rgb(0xF4EEE2), 0.5f);
    pages.Patch({-0.08f, 0.025f, -kFilm}, {0.048f, 0.058f}, 0.008f, Rgb(0xA8DCF8), 0.7f);
    pages.Label({-0.08f, 0.02f, -2 * kFilm}, Icon("account"), 0.115f, Rgb(0x3A7FB8));
    pages.Label({-0.08f, -0.062f, -kFilm}, "PASSPORT", 0.026f, kNavy);
    // Each line is 16 mm shorter than the one before, but its centre shifts by half of that, so
    // the left ends stay at x = 0.02 while the right ones fall at 0.116, 0.1 and 0.084.
    for (int line = 0; line < 3; ++line) {
        pages.Patch({0.068f - line * 0.008f, 0.072f - line * 0.026f, -kFilm}, {0.048f - line * 0.008f, 0.005f}, 0.004f,
                    Rgb(0xA9B2CC), 0.6f);
    }
    pages.Label({0.085f, -0.045f, -kFilm}, Icon("checkbox-marked-circle"), 0.085f, Rgb(0x3DBE78));

    Assembly passport;
    passport.Add(Box({0.165f, 0.003f, 0.112f}, 0.003f), Rgb(0xB5304A), {}, Move({0, 0.006f, 0}));
    passport.Add(pages, LaidAt({0, 0.011f, 0}));
    passport.Ground({}, {0.23f, 0.15f}, 0.35f);
    return passport;
}

Assembly Monitor() {
    constexpr float kGlass = -0.0175f;
    constexpr std::array kMeters{kGreen, kYellow, kCoral};
    Assembly screen;
    screen.Add(Box({0.16f, 0.11f, 0.016f}, 0.016f, 2), kWhite, kSatin);
    screen.Patch({0, 0.003f, kGlass}, {0.145f, 0.092f}, 0.012f, Rgb(0x1B2F5C));
    screen.Label({-0.132f, 0.074f, kGlass - kFilm}, "BAG SCAN", 0.027f, Rgb(0x62F5F0), Align::Left);
    screen.Label({-0.068f, -0.015f, kGlass - kFilm}, Icon("briefcase"), 0.125f, kSky);
    screen.Label({-0.068f, -0.025f, kGlass - 2 * kFilm}, Icon("alert"), 0.05f, kYellow);
    for (int meter = 0; meter < std::ssize(kMeters); ++meter) {
        const float y = 0.03f - meter * 0.04f;
        // Taken off the half width and off the centre alike, so the bar loses length at its right
        // end and keeps its left one at x = 0.008. The three bars are 80, 60 and 40 percent full.
        const float lack = 0.012f * (meter + 1);
        screen.Patch({0.068f, y, kGlass - kFilm}, {0.06f, 0.01f}, 0.01f, Rgb(0x364A7E));
        screen.Patch({0.068f - lack, y, kGlass - 2 * kFilm}, {0.06f - lack, 0.01f}, 0.01f, engine::At(kMeters, meter));
    }
    screen.Add(Text(Icon("airplane"), 0.09f), kSteel, {}, At({0, 0.02f, -kGlass}, 180));

    Assembly monitor;
    monitor.Add(Puck(0.08f, 0.07f, 0.014f, 0.006f, 20), kWhite, kSatin);
    monitor.Add(Rod({0, 0, 0.015f}, {0, 0.12f, 0.018f}, 0.016f), kSteel, kSatin);
    // The tilt is applied before the lift, so the screen leans about its own middle and not about
    // the foot.
    monitor.Add(screen, Move({0, 0.165f, 0}) * TurnX(14));
    monitor.Ground({0.02f, 0, 0}, {0.17f, 0.12f}, 0.55f);
    return monitor;
}

Assembly ReturnTray() {
    constexpr float kHalfRim = 0.022f;
    Contour inside = RoundedRectangle(kHalfTray - 0.025f, 0.05f);
    // Wound against the outer outline, the inner one becomes a hole and the extrusion a rim.
    std::reverse(inside.begin(), inside.end());
    Assembly tray;
    tray.Add(Extrude({RoundedRectangle(kHalfTray, 0.07f), inside}, kHalfRim, 0.008f), kBlue, kSatin,
             LaidAt(kUp * kHalfRim));
    tray.Add(Plate(kHalfTray - 0.01f, 0.06f), Rgb(0xA8CCF8), kMatte, LaidAt(kUp * kTrayFloor));
    tray.Add(Text(Icon("keyboard-return") + " RETURNS", 0.085f), kBlue, kMatte, LaidAt(kUp * (kTrayFloor + kFilm)));
    tray.Ground({0.02f, 0, 0.02f}, kHalfTray * 1.35f);
    return tray;
}

/// It says what belongs on it, even while that is away.
Assembly ToolMat(std::string_view name, Color color) {
    constexpr Vec2 kHalf{0.195f, 0.29f};
    Assembly mat;
    mat.Patch({0, 0, -2 * kFilm}, kHalf, 0.05f, color, 0.2f);
    // Set 4 cm up and made smaller, this leaves a strip from y = -0.29 to -0.192 along the lower
    // edge, where the name is centred at -0.24.
    mat.Patch({0, 0.04f, -3 * kFilm}, kHalf - Vec2(0.018f, 0.058f), 0.035f, Lerp(color, kWhite, 0.55f), 0.2f);
    mat.Label({0, 0.05f - kHalf.y, -3 * kFilm}, name, 0.056f, kWhite);
    return mat;
}

Assembly Drawers() {
    Assembly drawers;
    for (const float y : {0.26f, 0.53f, 0.8f}) {
        // The darker copy lies 12 mm lower and one film behind, so its lower edge shows as a
        // shadow line.
        drawers.Patch({0, y - 0.012f, -kFilm}, {0.3f, 0.115f}, 0.02f, Rgb(0x178C92), 0.2f);
        drawers.Patch({0, y, -2 * kFilm}, {0.3f, 0.115f}, 0.02f, kAqua, 0.2f);
        drawers.Add(Box({0.09f, 0.013f, 0.02f}, 0), kYellow, kPlaster, Move({0, y + 0.02f, 0}));
    }
    return drawers;
}

/// A navy plaque for the side of a counter.
Assembly Plaque(const std::string& text, float size) {
    Assembly plaque;
    plaque.Patch({0, 0, -kLayer}, {TextWidth(text, size) / 2 + size * 0.8f, size * 0.9f}, size * 0.6f, kNavy);
    plaque.Label({0, 0, -2 * kLayer}, text, size, kWhite);
    return plaque;
}

Assembly MainDesk() {
    constexpr float kTop = kCounterHeight;
    Assembly desk;
    desk.Add(Counter(kHalfDesk), Move({0, 0, kDeskZ}));
    desk.Add(Box({kHalfDesk.x + 0.02f, 0.032f, 0.028f}, 0.026f, 2), Rgb(0x3A5296), kSatin,
             Move({0, kTop - 0.012f, kFarEdge - 0.01f}));
    desk.Add(Plate({0.27f, 0.18f}, 0.02f), Rgb(0x2E8C94), kMatte, LaidAt({0, kTop + 2 * kFilm, 0.95f}));
    desk.Add(Passport(), At({0, kTop + kFilm, 0.99f}, 7));
    desk.Add(Monitor(), At({-0.9f, kTop, 1.23f}, -30) * Scale(1.05f));
    desk.Add(ServiceBell(), Move({-0.57f, kTop, 1.31f}));
    desk.Add(CoffeeMug(), At({0.75f, kTop, 1.31f}, 28) * Scale(1.1f));
    desk.Add(ReturnTray(), Move(kTraySpot));
    for (const float side : kSides) desk.Add(Drawers(), Move({side * 0.88f, 0, kNearEdge + kOverhang - kFilm}));
    desk.Add(Plaque("Days without incident: 0", 0.07f), Move({0, 0.72f, kNearEdge + kOverhang}));
    desk.Add(Plaque(Icon("security") + " PASSPORT CONTROL", 0.2f), At({0, 0.62f, kFarEdge - kOverhang}, 180));
    return desk;
}

Assembly Wings() {
    constexpr std::array kMats{kBlue, kCoral, kPurple, kTeal};
    constexpr float kHalfLength = (kNearEdge - kWingEnd) / 2;
    constexpr float kHalfBase = kHalfWingWidth - kOverhang;
    Assembly wings;
    for (const float side : kSides) {
        // Built lengthwise along X and turned a quarter by WingYaw below. Its -Z side, with the
        // drawers, ends up towards the officer, and its +Z side, with the plaque, faces out.
        Assembly wing = Counter({kHalfLength, kHalfWingWidth});
        for (const float x : {-0.72f, 0.0f, 0.72f}) wing.Add(Drawers(), Move({x, 0, -kHalfBase}));
        wing.Add(Plaque(side < 0 ? "Do not feed the officer" : "Complaints: see bat", 0.14f),
                 At({0, 0.62f, kHalfBase}, 180));
        wings.Add(wing, At({side * kWingX, 0, kWingEnd + kHalfLength}, WingYaw(side)));
        // Closes the corner under the counter tops: the wing's base stops at z = 0.54 and the
        // desk's starts at 0.70, and this block runs from 0.46 to 0.78.
        wings.Block({side * kWingX, 0.49f, kNearEdge}, {kHalfBase - 0.01f, 0.49f, 0.16f}, 0.01f, kTeal);
    }
    int count = 0;
    for (const Rest& rest : kOnWings) {
        wings.Add(ToolMat(rest.item, engine::At(kMats, count++ % std::ssize(kMats))),
                  LaidAt({rest.x, kCounterHeight, rest.z}, WingYaw(rest.x)));
    }
    return wings;
}

}  // namespace

Assembly Desk() {
    Assembly desk = MainDesk();
    desk.Add(Wings());
    return desk;
}

void AddDeskPlaces(Model& model, NodeId places) {
    const auto place = [&](const Rest& rest, float height, float yaw) {
        model.AddMarker(std::string(rest.item) + " Spot", {rest.x, height, rest.z}, Euler(0, yaw, 0), places);
    };
    for (const Rest& rest : kOnDesk) place(rest, kCounterHeight, 0);
    // The top of a ToolMat is three films above the counter, 4.5 mm, so a marker at counter height
    // would sink its item into the mat.
    for (const Rest& rest : kOnWings) place(rest, kCounterHeight + 3 * kFilm, WingYaw(rest.x));
    // Uses the same floor height as the plate in ReturnTray, so things put here rest on it.
    model.AddMarker("Return Tray", kTraySpot + kUp * kTrayFloor, {}, places);
}

}  // namespace art::hall
