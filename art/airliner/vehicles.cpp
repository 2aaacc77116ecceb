/*
 * Assembles the airport's vehicles from rounded blocks, wheels, lamps and lettering. Their length
 * runs along X with the headlamps towards -X, and their sides face Z. The small helpers add to the
 * Assembly they are given and mirror what belongs on both sides, so callers pass half widths as
 * positive numbers. Glass is a block slightly larger than the body it crosses, which makes it show
 * on several sides at once.
 */
#include "art/airliner/vehicles.h"

#include <array>

namespace art {
namespace {

constexpr Finish kEnamel{0.6f, 0.25f};
constexpr Color kGlass = Rgb(0x2F5CA8);

void Body(Assembly& vehicle, Vec3 center, Vec3 halfSize, float bevel, Color color) {
    // Large bevels, such as the fuel tank's 0.7, get a finer rounding, while small ones make do
    // with a single step.
    vehicle.Add(Box(halfSize, bevel, bevel > 0.15f ? 2 : 1), color, kEnamel, Move(center));
}

/// Two axles, and the shadow between them.
void Wheels(Assembly& vehicle, Vec2 axles, float halfTrack, float radius) {
    for (const float x : {axles.x, axles.y}) {
        for (const float side : kSides) {
            // The turn points the wheel's axis away from the vehicle on either side. The tyre then
            // spans from 0.2 inside halfTrack to 0.06 outside it, and standing at the height of
            // its radius it just touches the ground.
            const Mat4 wheel = Move({x, radius, side * (halfTrack - 0.2f)}) * TurnX(90 * side);
            vehicle.Add(Puck(radius, radius, 0.26f, 0.08f, 12), kNavy, {}, wheel);
            vehicle.Add(Lathe({{radius / 2, 0.265f}, {0, 0.3f}}, 10), kWhite, kEnamel, wheel);
        }
    }
    // Expects the smaller X first in `axles`, as the shadow's length comes from their difference.
    vehicle.Ground({(axles.x + axles.y) / 2, 0.05f, 0}, {(axles.y - axles.x) * 0.7f + 0.8f, halfTrack * 1.9f});
}

void Headlamps(Assembly& vehicle, Vec3 lamp) {
    for (const float side : kSides) vehicle.Add(Ball(lamp * Vec3(1, 1, side), 0.13f, 6), kCream, kGlowing);
}

void Lettering(Assembly& vehicle, Vec3 at, std::string_view text, float size, Color color) {
    // Turns the text about the centre line instead of mirroring it, so it reads properly from both
    // sides. `at.z` is the body's half width, and the text floats 2 cm off it.
    for (const float yaw : {0.0f, 180.0f})
        vehicle.Add(Text(text, size), color, kGlowing, At({at.x, at.y, 0}, yaw) * Move({0, 0, -at.z - 0.02f}));
}

Assembly Cart(int seed) {
    constexpr std::array kCases{kCoral, kPurple, kGreen, kYellow, kSky};
    Assembly cart;
    Body(cart, {0, 0.55f, 0}, {1.2f, 0.09f, 0.7f}, 0.06f, kBlue);
    cart.Add(Rod({-1.9f, 0.45f, 0}, {-1, 0.5f, 0}, 0.04f, 5), kNavy);
    Wheels(cart, {-0.75f, 0.75f}, 0.7f, 0.24f);
    for (int k = 0; k < 6; ++k) {
        const int layer = k < 3 ? 0 : k < 5 ? 1 : 2;
        // Subtracting the mean index of a layer centres it, so the cases form a pyramid: X is
        // -0.74, 0 and 0.74 below, then -0.37 and 0.37, then 0.
        const float x = (k - std::array{1.0f, 3.5f, 5.0f}[layer]) * 0.74f;
        // The lowest case rests on the deck, as 0.82 - 0.18 equals 0.55 + 0.09, and a layer is one
        // case high.
        const Mat4 place = At({x, 0.82f + layer * 0.36f, 0}, Scatter(seed + k) * 30 - 15);
        cart.Add(Box({0.33f, 0.18f, 0.5f}, 0.08f), kCases[(seed + k) % kCases.size()], kEnamel, place);
        cart.Add(Box({0.05f, 0.185f, 0.505f}, 0), kNavy, {}, place);
    }
    return cart;
}

}  // namespace

Assembly BaggageTrain() {
    Assembly train;
    Body(train, {-3, 0.68f, 0}, {1.1f, 0.36f, 0.66f}, 0.22f, kYellow);
    Body(train, {-2.7f, 1.4f, 0}, {0.55f, 0.45f, 0.56f}, 0.14f, kGlass);
    Body(train, {-2.7f, 1.87f, 0}, {0.66f, 0.08f, 0.64f}, 0.07f, kYellow);
    train.Add(Ball({-2.7f, 2, 0}, 0.14f, 8), kCoral, kGlowing);
    Headlamps(train, {-4.05f, 0.75f, 0.38f});
    Wheels(train, {-3.6f, -2.4f}, 0.72f, 0.34f);
    train.Add(Cart(0));
    // The drawbar starts 1.9 before a cart's centre, here at 1.15, which is inside the first
    // cart's deck that ends at 1.2. Another spacing would part them or push them together.
    train.Add(Cart(7), Move({3.05f, 0, 0}));
    return train;
}

Assembly FuelTruck() {
    Assembly truck;
    Body(truck, {0, 0.7f, 0}, {3.1f, 0.16f, 0.9f}, 0.1f, kNavy);
    Body(truck, {-2.3f, 1.55f, 0}, {0.9f, 0.9f, 1.02f}, 0.32f, kGreen);
    // One block makes the windscreen and both side windows: it stands 3 cm out of the cab in front
    // and 2 cm at the sides, and its rear stays buried.
    Body(truck, {-2.52f, 1.88f, 0}, {0.71f, 0.3f, 1.04f}, 0.25f, kGlass);
    Body(truck, {0.95f, 1.85f, 0}, {2.2f, 1, 1.05f}, 0.7f, kWhite);
    Lettering(truck, {0.95f, 1.85f, 1.05f}, "JET JUICE", 0.6f, kGreen);
    Headlamps(truck, {-3.18f, 1.1f, 0.6f});
    Wheels(truck, {-2.2f, 1.9f}, 1.05f, 0.48f);
    return truck;
}

Assembly ApronBus() {
    Assembly bus;
    Body(bus, {0, 1.65f, 0}, {4, 1.25f, 1.25f}, 0.42f, kYellow);
    Body(bus, {0, 2.9f, 0}, {3.4f, 0.14f, 0.9f}, 0.13f, kWhite);
    Body(bus, {-3.72f, 2, 0}, {0.3f, 0.46f, 0.95f}, 0.14f, kGlass);
    for (int window = 0; window < 5; ++window)
        Body(bus, {window * 1.35f - 2.7f, 2.02f, 0}, {0.58f, 0.43f, 1.3f}, 0.12f, kGlass);
    Lettering(bus, {0, 1.15f, 1.25f}, "20 m EXPRESS", 0.45f, kNavy);
    Headlamps(bus, {-3.98f, 1, 0.7f});
    Wheels(bus, {-2.6f, 2.6f}, 1.28f, 0.5f);
    return bus;
}

}  // namespace art
