/*
 * Builds pieces of furniture out of simple shapes, each as an `Assembly` standing on the floor or
 * on a table top, with its front towards -Z. `Block` registers its own shading, while shapes
 * passed to `Add` cast none, so round pieces name rough boxes through `Shade`. Obstacles are
 * coarse boxes stated separately from the mesh. Smaller assemblies are nested by placing them,
 * which brings their shading and obstacles along. Flat details sit a few millimetres in front of
 * what they decorate, so that they do not coincide with it.
 */
#include "art/furniture/furniture.h"

#include <array>

namespace art {
namespace {

constexpr float kPotHeight = 0.5f;

/// One arching leaf along +X. `age` runs from 0, the low outer leaves, to 1, the upright heart.
Mesh Leaf(float age, int seed) {
    const float reach = Lerp(0.72f, 0.3f, age);
    const float rise = Lerp(0.42f, 1.2f, age) + 0.12f * Scatter(seed);
    const Vec3 root{0, kPotHeight - 0.02f, 0};
    const Vec3 bend = root + Vec3(0.1f * reach, rise * 1.15f, 0);
    const Vec3 tip = root + Vec3(reach, rise * Lerp(0.7f, 1.0f, age), 0);
    const float freshness = Lerp(0.5f, 1.0f, Scatter(seed * 3));

    return TwoSided(Grid(2, 8, [&](float u, float v) {
        // Crowds the rows towards the tip: halfway through the grid the leaf is already at 0.65 of
        // its curve.
        const float along = 1 - std::pow(1 - v, 1.5f);
        const float across = u * 2 - 1;
        // The tangent of the quadratic curve; `face` is the same vector turned a quarter, which
        // points out of the upper side.
        const Vec3 heading = Normalized(Lerp(bend - root, tip - bend, along));
        const Vec3 face{-heading.y, heading.x, 0};
        // Widest at about 0.71 of the length and closed at the tip. The clamp matters because a
        // sine rounded to just below zero would make `pow` return NaN.
        const float blade = std::pow(std::max(std::sin(kPi * along * along), 0.0f), 0.8f);
        // The first term leaves a stalk about 1 cm to each side at the root, where the blade has
        // no width.
        const float width = 0.15f * (0.07f * (1 - along) + blade);
        return Vertex{
            .position = Bezier(root, bend, tip, along) + (kForward * across + face * std::abs(across) * 0.35f) * width,
            .normal = Normalized(face - kForward * across * 0.4f),
            .color = Lerp(ToLinear(Rgb(0x1F9157)), ToLinear(Rgb(0x7BDC5A)), along * freshness),
            .surface = {0, 0.3f, 0, 0}};
    }));
}

Assembly BaggageTag() {
    Assembly tag;
    tag.Patch({}, {0.055f, 0.036f}, 0.015f, kCream, 0.3f);
    tag.Label({0, 0, -0.003f}, Icon("airplane"), 0.06f, kCoral);
    return tag;
}

Assembly BarrierPost() {
    Assembly post;
    post.Add(Puck(0.17f, 0.15f, 0.04f, 0.018f, 14), kNavy, kSatin);
    post.Add(Rod({}, {0, 0.9f, 0}, 0.028f), kSteel, kGlossy);
    post.Add(Puck(0.044f, 0.044f, 0.14f, 0.016f, 10), kNavy, kSatin, Move({0, 0.84f, 0}));
    post.Shade({0, 0.48f, 0}, {0.035f, 0.48f, 0.035f}, 0.03f);
    post.Shade({}, {0.15f, 0.04f, 0.15f}, 0.04f);
    return post;
}

/// The lit window of a vending machine, with its rows of cans.
Assembly DrinksDisplay() {
    constexpr std::array kFlavours{kYellow, kGreen, kPurple, kSky, kRed};
    Assembly display;
    display.Patch({}, {0.3f, 0.5f}, 0.05f, kMidnight);
    for (int row = 0; row < 4; ++row) {
        const float shelf = -0.44f + 0.235f * row;
        display.Patch({0, shelf, -0.004f}, {0.27f, 0.008f}, 0.008f, kSteel);
        for (int column = 0; column < 4; ++column) {
            const Vec3 can{(column - 1.5f) * 0.135f, shelf + 0.09f, -0.004f};
            // Each row starts two flavours further on, so no can stands above one of its own
            // colour: row 0 shows 0 1 2 3, row 1 shows 2 3 4 0.
            display.Patch(can, {0.046f, 0.076f}, 0.02f, engine::At(kFlavours, (row * 2 + column) % 5));
            display.Patch(can - kForward * 0.003f, {0.046f, 0.018f}, 0, kWhite);
        }
    }
    return display;
}

}  // namespace

Assembly PottedPlant(Color pot, int seed) {
    constexpr int kLeaves = 11;
    constexpr float kGoldenAngle = 137.5f;
    Assembly plant;
    plant.Add(Puck(0.2f, 0.27f, kPotHeight, 0.04f), pot, kSatin);
    plant.Add(Torus(0.262f, 0.032f, 16), pot, kSatin, Move({0, kPotHeight - 0.02f, 0}));
    plant.Add(Puck(0.24f, 0.24f, 0.035f, 0.01f, 10), Rgb(0x6B4630), kMatte, Move({0, kPotHeight - 0.03f, 0}));
    for (int leaf = 0; leaf < kLeaves; ++leaf) {
        // Goes straight to the mesh, since `Assembly::Add` would paint over the leaf's own
        // gradient. Turning by the golden angle keeps leaves from lining up: the first four stand
        // at 0, 137.5, 275 and 52.5 degrees, plus the turn from `seed`.
        plant.mesh.Add(Leaf(leaf / (kLeaves - 1.0f), leaf + seed), TurnY(leaf * kGoldenAngle + seed * 40.0f));
    }
    plant.Shade({0, 0.25f, 0}, Vec3(0.24f), 0.2f);
    plant.Shade({0, 1.05f, 0}, Vec3(0.36f), 0.35f);
    // Only the pot collides; the foliage shades but can be brushed through.
    plant.Obstruct({0, 0.25f, 0}, Vec3(0.25f));
    return plant;
}

Assembly SeatRow(Color color, int seats) {
    constexpr float kPitch = 0.58f;
    const float halfLength = seats * kPitch / 2;
    Assembly row;
    row.Block({0, 0.33f, 0}, {halfLength, 0.03f, 0.05f}, 0.02f, kSteel);
    for (const float side : kSides) {
        row.Block({side * (halfLength - 0.26f), 0.16f, 0}, {0.03f, 0.16f, 0.24f}, 0.025f, kNavy);
    }
    for (int seat = 0; seat < seats; ++seat) {
        // Centres the seats on the origin: three of them lie at -0.58, 0 and 0.58, with gaps of 5
        // cm between the cushions.
        const float x = (seat + 0.5f) * kPitch - halfLength;
        row.Block({x, 0.42f, -0.03f}, {0.265f, 0.06f, 0.26f}, 0.06f, color, {}, kSatin);
        row.Block({x, 0.72f, 0.23f}, {0.265f, 0.26f, 0.055f}, 0.055f, color, TurnX(10), kSatin);
    }
    // Two boxes rather than one, so that the space above the cushions stays free.
    row.Obstruct({0, 0.24f, 0}, {halfLength, 0.24f, 0.29f});
    row.Obstruct({0, 0.72f, 0.23f}, {halfLength, 0.25f, 0.08f});
    return row;
}

Assembly Suitcase(Color color, Handle handle) {
    constexpr Vec3 kHalf{0.2f, 0.28f, 0.12f};
    // The shell hangs 6 cm above the floor to make room for the wheels, whose tops reach into it.
    constexpr Vec3 kCenter{0, kHalf.y + 0.06f, 0};
    constexpr float kTop = kCenter.y + kHalf.y;
    const float grip = kTop + (handle == Handle::Raised ? 0.3f : 0.02f);

    Assembly suitcase;
    suitcase.Block(kCenter, kHalf, 0.06f, color, {}, kSatin);
    suitcase.Add(Extrude({RoundedRectangle(Vec2(kHalf) + 0.005f, 0.065f)}, 0.014f), kNavy, {}, Move(kCenter));
    for (const float side : kSides) {
        for (const float x : {-0.09f, 0.0f, 0.09f}) {
            // Sunk by 4 mm, a rib of 14 mm radius stands 10 mm proud of the shell.
            const Vec3 rib = kCenter + Vec3(x, 0, side * (kHalf.z - 0.004f));
            suitcase.Add(Capsule(rib - kUp * 0.18f, rib + kUp * 0.18f, 0.014f, 6), color, kSatin);
        }
        suitcase.Add(Ball({side * 0.14f, 0.035f, 0}, {0.025f, 0.036f, 0.036f}, 8), kNavy);
        suitcase.Add(Rod({side * 0.07f, kTop, 0.05f}, {side * 0.07f, grip, 0.05f}, 0.01f, 6), kSteel, kGlossy);
    }
    suitcase.Add(Capsule({-0.08f, grip, 0.05f}, {0.08f, grip, 0.05f}, 0.018f, 8), kNavy);
    // The tag overlaps a rib, so it has to lie further out than the rib's 10 mm.
    suitcase.Add(BaggageTag(), Move(kCenter + Vec3(0.07f, 0.1f, -kHalf.z - 0.012f)) * TurnZ(14));
    suitcase.Obstruct(kCenter, kHalf);
    return suitcase;
}

Assembly QueueBarrier(const std::vector<Vec2>& posts) {
    const auto onFloor = [&](std::size_t k) { return Vec3(posts[k].x, 0, posts[k].y); };
    Assembly barrier;
    for (std::size_t k = 0; k < posts.size(); ++k) {
        barrier.Add(BarrierPost(), Move(onFloor(k)));
        // A belt joins a post to the one before it, so a single post gets none and an empty list
        // gives an empty barrier.
        if (k == 0) continue;
        const Vec3 span = onFloor(k) - onFloor(k - 1);
        const float halfLength = glm::length(span) / 2;
        // Built along Z about its own middle, then moved halfway between the posts and turned
        // along the span. Posts at z = 0 and z = 2 give a half length of 1 and a middle at z = 1.
        // Neighbouring posts must lie apart, as the span supplies the direction.
        Assembly belt;
        belt.Add(Box({0.004f, 0.03f, halfLength}, 0.003f), kRed, {}, Move({0, 0.91f, 0}));
        belt.Obstruct({0, 0.49f, 0}, {0.04f, 0.49f, halfLength});
        barrier.Add(belt, Compose(onFloor(k) - span / 2.0f, LookRotation(span)));
    }
    return barrier;
}

Assembly Counter(Vec2 halfSize) {
    constexpr float kHalfTop = 0.04f;
    // Makes the base end exactly where the underside of the top begins.
    constexpr float kHalfBase = kCounterHeight / 2 - kHalfTop;
    constexpr float kPlankWidth = 0.115f;
    const Vec2 base = halfSize - 0.08f;
    Assembly counter;
    counter.Block({0, kCounterHeight - kHalfTop, 0}, {halfSize.x, kHalfTop, halfSize.y}, 0.035f, kWood);
    counter.Block({0, kHalfBase, 0}, {base.x, kHalfBase, base.y}, 0.06f, kTeal);
    counter.Block({0, 0.05f, 0}, {base.x + 0.015f, 0.05f, base.y + 0.015f}, 0.03f, kNavy);
    // Rounds down, so that no seam lies beyond the base: a half depth of 0.5 leaves 0.42, which
    // gives 3 seams on either side of the middle one.
    const int seams = static_cast<int>(base.y / kPlankWidth);
    for (int seam = -seams; seam <= seams; ++seam) {
        counter.Add(Quad({halfSize.x - 0.04f, 0.0015f}), Rgb(0xD39558), kMatte,
                    Move({0, kCounterHeight + 0.001f, seam * kPlankWidth}) * TurnX(90));
    }
    counter.Obstruct({0, kCounterHeight / 2, 0}, {halfSize.x, kCounterHeight / 2, halfSize.y});
    return counter;
}

Assembly LitterBin(Color color) {
    Assembly bin;
    bin.Block({0, 0.36f, 0}, {0.21f, 0.36f, 0.21f}, 0.07f, color, {}, kSatin);
    bin.Block({0, 0.76f, 0}, {0.225f, 0.11f, 0.225f}, 0.08f, kWhite, {}, kSatin);
    bin.Patch({0, 0.76f, -0.228f}, {0.13f, 0.03f}, 0.03f, kMidnight);
    bin.Label({0, 0.38f, -0.214f}, Icon("recycle"), 0.24f, kWhite);
    bin.Obstruct({0, 0.43f, 0}, {0.22f, 0.43f, 0.22f});
    return bin;
}

Assembly VendingMachine() {
    constexpr Vec3 kHalf{0.475f, 0.95f, 0.35f};
    constexpr float kFront = -kHalf.z - 0.004f;
    // Second layer of the front, for what lies on a patch that is itself at `kFront`.
    constexpr float kOnFront = kFront - 0.004f;
    Assembly machine;
    machine.Block({0, kHalf.y, 0}, kHalf, 0.07f, kCoral, {}, {0.4f, 0.2f});
    machine.Add(DrinksDisplay(), Move({-0.1f, 1.03f, kFront}));
    machine.Label({0, 1.69f, kFront}, "JET FIZZ", 0.17f, kCream);
    machine.Patch({0.31f, 1.2f, kFront}, {0.075f, 0.24f}, 0.03f, kCream, 0.6f);
    machine.Patch({0.31f, 1.36f, kOnFront}, {0.052f, 0.035f}, 0.012f, kGreen);
    for (const float y : {1.24f, 1.14f, 1.04f}) machine.Patch({0.31f, y, kOnFront}, Vec2(0.03f), 0.03f, kNavy);
    machine.Patch({-0.1f, 0.3f, kFront}, {0.3f, 0.1f}, 0.05f, kNavy, 0.4f);
    machine.Obstruct({0, kHalf.y, 0}, kHalf);
    return machine;
}

Assembly BaggageTrolley() {
    Assembly trolley;
    trolley.Block({0, 0.2f, 0}, {0.5f, 0.03f, 0.3f}, 0.025f, kSteel, {}, kGlossy);
    for (const float side : kSides) {
        const float z = side * 0.26f;
        const auto upright = [z](float t) {
            return Bezier<Vec3>({0.45f, 0.2f, z}, {0.43f, 0.98f, z}, {0.64f, 1.02f, z}, t);
        };
        trolley.Add(Tube(upright, 0.018f, 8, 6), kSteel, kGlossy);
        for (const float x : {-0.38f, 0.38f}) trolley.Add(Ball({x, 0.085f, z}, {0.085f, 0.085f, 0.035f}), kNavy);
    }
    trolley.Add(Capsule({0.64f, 1.02f, -0.28f}, {0.64f, 1.02f, 0.28f}, 0.028f, 8), kRed, kSatin);
    // Read from the right: enlarge, lay flat, turn lengthwise, then move. A case has its origin
    // under its wheels, so the shift of 0.38 brings its middle back over the deck. Its shell then
    // spans heights 0.226 to 0.514, from the deck at 0.23 to the underside of the next case at
    // 0.51.
    trolley.Add(Suitcase(kGreen, Handle::Stowed), Move({0.38f, 0.37f, 0}) * TurnY(-90) * TurnX(90) * Scale(1.2f));
    trolley.Add(Suitcase(kYellow, Handle::Stowed), Move({0.3f, 0.63f, 0.06f}) * TurnY(-102) * TurnX(90));
    // Drops the boxes that came with the suitcases; the one below covers deck and luggage
    // together. It has to come after both cases and before that box.
    trolley.obstacles.clear();
    trolley.Obstruct({0, 0.38f, 0}, {0.5f, 0.38f, 0.3f});
    return trolley;
}

Assembly ServiceBell() {
    Assembly bell;
    bell.Add(Puck(0.05f, 0.048f, 0.012f, 0.004f, 18), kNavy, kSatin);
    // Pairs of radius and height, from the top of the foot up to the axis, where radius 0 closes
    // the dome.
    bell.Add(Lathe({{0.044f, 0.012f}, {0.042f, 0.028f}, {0.032f, 0.044f}, {0.016f, 0.053f}, {0, 0.055f}}, 18), kYellow,
             kGlossy);
    bell.Add(Rod({0, 0.05f, 0}, {0, 0.07f, 0}, 0.004f, 6), kYellow, kGlossy);
    bell.Add(Ball({0, 0.07f, 0}, {0.011f, 0.005f, 0.011f}, 8), kYellow, kGlossy);
    bell.Ground({0.01f, 0, 0}, {0.075f, 0.065f});
    bell.Obstruct({0, 0.03f, 0}, {0.04f, 0.03f, 0.04f});
    return bell;
}

Assembly CoffeeMug() {
    Assembly mug;
    // The profile climbs the outside, turns over the rim and stops inside at 0.07, the height at
    // which the coffee begins and hides the missing bottom.
    mug.Add(
        Lathe({{0.032f, 0}, {0.041f, 0.007f}, {0.045f, 0.092f}, {0.042f, 0.097f}, {0.038f, 0.092f}, {0.037f, 0.07f}},
              18),
        kWhite, kGlossy);
    // Slightly wider than the wall at its lower edge, so no gap shows round the coffee.
    mug.Add(Puck(0.038f, 0.038f, 0.012f, 0.002f), Rgb(0x6B3A22), kGlossy, Move({0, 0.07f, 0}));
    // The ring is stood upright, and its inner part disappears inside the mug, which leaves a
    // handle.
    mug.Add(Torus(0.026f, 0.007f, 14), kWhite, kGlossy, Move({0.054f, 0.046f, 0}) * TurnX(90));
    mug.Label({0, 0.048f, -0.046f}, Icon("heart"), 0.04f, kCoral);
    mug.Ground({0.012f, 0, 0}, {0.085f, 0.075f});
    mug.Obstruct({0, 0.048f, 0}, {0.042f, 0.048f, 0.042f});
    return mug;
}

}  // namespace art
