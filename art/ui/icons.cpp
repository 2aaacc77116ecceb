/*
 * Draws each symbol as a white shape on a clear square sheet and writes it as a PNG. A shape
 * function takes nothing and returns one stencil in sheet coordinates, with y growing upwards.
 * BakeIcons walks the table that pairs these functions with names, so a new symbol needs a
 * function and a table entry.
 */
#include "art/ui/icons.h"

#include <fmt/core.h>

#include "art/kit/canvas.h"
#include "art/kit/output.h"

namespace art {
namespace {

constexpr int kSide = 128;
constexpr Vec2 kMiddle{64, 64};

/// Seen from the front: four knuckles, with the thumb folded across below them.
Stencil Fist() {
    Stencil hand = Stencil::Box({64, 46}, {46, 28}, 24) | Stencil::Box({64, 18}, {26, 14}, 5);
    const Stencil thumb = Stencil::Line({26, 54}, {62, 52}, 24);
    for (int i = 0; i < 4; ++i) {
        const float x = 28 + 24 * static_cast<float>(i);
        // The fingers stand at x 28, 52, 76 and 100, and the middle two reach 6 higher.
        const float top = i == 1 || i == 2 ? 106 : 100;
        const Stencil finger = Stencil::Line({x, 72}, {x, top}, 20);
        // Cutting out the grown finger first leaves a clear groove 4 wide against whatever was
        // there before.
        hand = (hand - finger.Grown(4)) | finger;
    }
    // The thumb comes after the fingers, so its groove cuts across them. The last line joins it to
    // the palm and is added after the cut, or the groove would sever it.
    return ((hand - thumb.Grown(4)) | thumb | Stencil::Line({26, 54}, {38, 30}, 24)).Turned(-10, kMiddle);
}

Stencil Palm() {
    const Stencil hand = Stencil::Box({66, 42}, {31, 30}, 25) | Stencil::Line({48, 32}, {20, 62}, 18) |
                         Stencil::Line({45, 56}, {41, 100}, 16) | Stencil::Line({60, 60}, {62, 112}, 16) |
                         Stencil::Line({75, 58}, {83, 105}, 16) | Stencil::Line({89, 46}, {102, 88}, 15);
    return hand.Turned(-16, kMiddle);
}

/// A ball with the air whistling past it.
Stencil Throw() {
    const Stencil ball = Stencil::Circle({92, 64}, 29);
    const Stencil shine = Stencil::Stroke([](float t) { return Vec2(92, 64) + OnCircle(t * 0.2f - 0.04f) * 18.0f; }, 6);
    const Stencil trails = Stencil::Line({26, 84}, {54, 84}, 10) | Stencil::Line({6, 64}, {49, 64}, 10) |
                           Stencil::Line({26, 44}, {54, 44}, 10);
    return ((ball - shine) | trails).Turned(35, kMiddle);
}

Stencil DoorFrame() {
    return Stencil::Box(kMiddle, {36, 50}, 14).Edge(9);
}

Stencil DoorClosed() {
    const Stencil leaf = Stencil::Box(kMiddle, {27, 41}, 6);
    // With a single colour, detail can only show as holes, so the circle and the bar are
    // subtracted.
    return DoorFrame() | (leaf - Stencil::Circle({64, 82}, 11) - Stencil::Line({68, 54}, {81, 54}, 7));
}

Stencil DoorOpen() {
    const Stencil leaf = Stencil::Polygon({{{26, 18}, {62, 7}, {62, 121}, {26, 110}}}).Grown(3);
    // The frame is cut back by 5 round the leaf, or the two white shapes would merge.
    return (DoorFrame() - leaf.Grown(5)) |
           (leaf - Stencil::Ellipse({44, 84}, {8, 12}) - Stencil::Circle({53, 56}, 4.5f));
}

Stencil Trousers() {
    const Stencil legs = Stencil::Polygon({{{28, 14}, {52, 14}, {64, 72}, {76, 14}, {100, 14}, {92, 94}, {36, 94}}});
    return legs.Grown(3) | Stencil::Box({64, 109}, {30, 7}, 4);
}

Stencil Shoe() {
    const Stencil upper = Stencil::Polygon({{{18, 52}, {112, 52}, {106, 62}, {72, 72}, {54, 98}, {42, 88}, {20, 92}}});
    return upper.Grown(6) | Stencil::Box({65, 33}, {54, 8}, 7);
}

struct Symbol {
    const char* name;
    Stencil (*shape)();
};

constexpr Symbol kSymbols[] = {
    {"fist", Fist},          {"palm", Palm}, {"throw", Throw},       {"door_closed", DoorClosed},
    {"door_open", DoorOpen}, {"shoe", Shoe}, {"trousers", Trousers},
};

}  // namespace

void BakeIcons(const Output& out) {
    for (const auto& [name, shape] : kSymbols) {
        // Clear white rather than clear black, so that half-covered edge pixels get no dark
        // fringe.
        Canvas sheet(kSide, kSide, WithAlpha(engine::kWhite, 0));
        out.Write(fmt::format("ui/icon_{}.png", name), sheet.Fill(shape(), engine::kWhite));
    }
}

}  // namespace art
