// A boutique's fitting room, seen from -Z. The turntable's top is the origin of whoever stands on it.
#include "art/furniture/furniture.h"
#include "art/furniture/room.h"
#include "art/kit/output.h"

namespace art {
namespace {

constexpr float kHalfWidth = 7;
constexpr float kBackWall = 2.4f;
constexpr float kHeight = 4.6f;
constexpr float kTurntableRadius = 0.62f;
constexpr float kTurntableHeight = 0.12f;
constexpr Color kBulb = Rgb(0xFFFBE0);
constexpr Finish kLit{0.1f, 0.35f};
constexpr Color kClothColors[] = {kCoral, kYellow, kBlue, kWhite, kGreen, kPurple, kTeal};

// Starts again after the last color: of seven, index 12 gives the one at 5.
Color ClothColor(int index) {
    return kClothColors[index % std::size(kClothColors)];
}

/// The outline of a doorway with a round top, up its right side and down its left.
Vec2 OnArch(float t, float radius, float spring) {
    // The distance along the outline from the crown, which is at t = 0.5. For radius 1.2 and
    // spring 1.55 the whole is 6.87 m long, so t = 0 is at -3.43.
    const float along = (t - 0.5f) * (2 * spring + kPi * radius);
    // The angle stops at a quarter turn either way, where the round top meets the straight sides.
    // What is left of the distance goes straight down: at t = 0 that is 3.43 - 1.88 = 1.55, which
    // lands on the floor at x = 1.2.
    const float turn = std::clamp(along / radius, -kPi / 2, kPi / 2);
    const float down = std::abs(along - turn * radius);
    return {-radius * std::sin(turn), spring + radius * std::cos(turn) - down};
}

/// A glowing alcove in a frame of bulbs: the calm ground that a figure is seen against.
Assembly Alcove() {
    constexpr float kRadius = 1.2f;
    constexpr float kSpring = 1.55f;
    constexpr int kBulbs = 21;
    constexpr Vec3 kGlowMiddle{0, 1.2f, 0};
    const auto edge = [](float t) { return Vec3(OnArch(t, kRadius, kSpring), -0.08f); };
    Assembly alcove;
    alcove.mesh =
        Grid(48, 8,
             [&](float u, float v) {
                 // A fan from the middle of the floor, at v = 0, out to the rim at v = 1. It fills
                 // the doorway because every point of the outline can be seen from there.
                 const Vec3 rim = edge(u);
                 return Vertex{Lerp(Vec3(0, 0, rim.z), rim, v), -kForward};
             })
            .Paint(
                [&](Vec3 p) {
                    return Lerp(Rgb(0xD8F6F4), Rgb(0x62BEE0), SmoothStep(0.2f, 1.7f, glm::distance(p, kGlowMiddle)));
                },
                kGlowing);
    alcove.Add(Tube(edge, 0.1f, 56, 8), kYellow, kLit);
    for (int i = 0; i < kBulbs; ++i) {
        // The half step keeps the end bulbs off the floor, about 0.16 m up, and puts the middle
        // one of the 21 right at the crown. The shift brings them to the front of the tube, which
        // is 0.1 m thick in radius.
        const Vec3 at = edge((static_cast<float>(i) + 0.5f) / kBulbs) - kForward * 0.1f;
        alcove.Add(Ball(at, 0.058f, 10), kBulb, kGlowing);
    }
    return alcove;
}

/// The right one, tied back.
Assembly Curtain() {
    constexpr float kTop = 3.6f;
    constexpr float kTie = 1.1f;
    Assembly curtain;
    const auto fold = [](float u, float v) {
        const float y = v * kTop;
        // Narrowest at the tie, 0.3 m, widening to 0.44 m at the floor and about 1 m at the top.
        const float width = 0.3f + 0.14f * SmoothStep(kTie, 0, y) + 0.75f * SmoothStep(kTie, kTop + 0.4f, y);
        // The outer edge, u = 1, stays at x = 1.85, so only the inner edge is drawn aside. The
        // sine makes five folds at any width.
        return Vec3(1.85f - (1 - u) * width, y, -0.2f + 0.05f * std::sin(u * 10 * kPi));
    };
    curtain.Add(Sheet(40, 14, fold), kCoral, kLit);
    curtain.Add(Torus(0.17f, 0.03f), kYellow, kLit, Move({1.7f, kTie, -0.2f}) * Scale({1, 1, 0.6f}));
    return curtain;
}

Assembly HungShirt(Color color) {
    // The right side of the outline, from the hem up to the collar.
    const Contour half{{0.17f, -0.56f}, {0.17f, -0.2f}, {0.25f, -0.25f}, {0.32f, -0.13f}, {0.17f, -0.02f}, {0.06f, 0}};
    Contour shirt = half;
    shirt.emplace_back(0, -0.05f);
    // Backwards, so that the outline goes on round from the neck down to the left hem. In the same
    // order as before it would cross itself.
    for (auto point = half.rbegin(); point != half.rend(); ++point) shirt.emplace_back(-point->x, point->y);
    Assembly hung;
    // The origin of a hung shirt is the middle of the rail, so everything is measured down from
    // there.
    hung.Add(Extrude({shirt}, 0.03f, 0.02f), color, kLit, Move(kUp * -0.07f));
    hung.Add(Torus(0.04f, 0.007f, 10, 4), kSteel, kGlossy, Move(kUp * -0.015f) * TurnX(90));
    hung.Add(Rod(kUp * -0.05f, kUp * -0.13f, 0.008f), kSteel);
    return hung;
}

Assembly ClothesRail() {
    constexpr float kHalfLength = 0.7f;
    constexpr float kRail = 1.5f;
    Assembly rail;
    rail.Add(Capsule({-kHalfLength, kRail, 0}, {kHalfLength, kRail, 0}, 0.022f), kYellow, kGlossy);
    for (const float side : kSides) {
        rail.Add(Rod({side * kHalfLength, 0, 0}, {side * kHalfLength, kRail, 0}, 0.022f), kYellow, kGlossy);
        rail.Block({side * kHalfLength, 0.03f, 0}, {0.04f, 0.03f, 0.25f}, 0.02f, kNavy);
    }
    // From -0.48 to 0.47 m, which keeps the six clear of the posts at 0.7 m.
    for (int i = 0; i < 6; ++i) rail.Add(HungShirt(ClothColor(i)), At({-0.48f + 0.19f * i, kRail, 0}, -52));
    rail.Shade({0, 1.15f, 0}, {0.6f, 0.25f, 0.12f}, 0.1f);
    return rail;
}

Assembly HatBox(Color color, float radius) {
    Assembly box;
    box.Add(Puck(radius, radius, radius * 1.1f, 0.01f, 18), color, kLit);
    // The lid starts 4 cm below the top of the box and ends 1.5 cm above it, so a whole box is
    // radius * 1.1 + 0.015 high.
    box.Add(Puck(radius + 0.012f, radius + 0.012f, 0.055f, 0.012f, 18), kWhite, kLit,
            Move(kUp * (radius * 1.1f - 0.04f)));
    return box;
}

Assembly Shelves() {
    Assembly shelves;
    for (int level = 0; level < 3; ++level) {
        const float y = 1.15f + 0.5f * level;
        // The hat box changes sides from shelf to shelf, and the folded clothes take the other
        // side.
        const float side = level % 2 == 0 ? 1 : -1;
        shelves.Block({0, y - 0.03f, -0.16f}, {0.62f, 0.03f, 0.17f}, 0.02f, kWood);
        shelves.Add(HatBox(ClothColor(level * 2), 0.15f), Move({side * 0.38f, y, -0.17f}));
        for (int i = 0; i < 7; ++i) {
            // Even i go on one pile and odd i on the other, four and three high. The whole-number
            // i / 2 is the layer, and 0.062 is the full height of one piece.
            const Vec3 folded{-side * (i % 2 == 0 ? 0.4f : 0.04f), y + 0.032f + 0.062f * (i / 2), -0.17f};
            shelves.Add(Box({0.15f, 0.031f, 0.12f}, 0.028f), ClothColor(i + level * 3), kLit, Move(folded));
        }
    }
    return shelves;
}

Assembly Pouffe(Color color) {
    Assembly pouffe;
    pouffe.Add(Puck(0.3f, 0.3f, 0.36f, 0.1f, 20), color, kLit);
    pouffe.Add(Torus(0.3f, 0.018f), kWhite, kLit, Move(kUp * 0.18f));
    pouffe.Shade({0, 0.18f, 0}, {0.27f, 0.18f, 0.27f}, 0.17f);
    return pouffe;
}

Assembly Plinth() {
    Assembly plinth;
    plinth.Add(Puck(1.15f, 1.15f, 0.012f, 0.005f, 48), kPurple, kLit);
    plinth.Add(Torus(1.05f, 0.014f, 48, 4), kCream, kLit, Move(kUp * 0.004f));
    plinth.Ground(kUp * 0.02f, Vec2(kTurntableRadius + 0.35f), 0.7f);
    return plinth;
}

Mesh Turntable() {
    constexpr int kLamps = 16;
    // Built standing on the floor, with the cream top 1 cm higher than the navy rim, and lowered
    // at the end so that the top lies at 0.
    Mesh table = Puck(kTurntableRadius, kTurntableRadius, kTurntableHeight - 0.01f, 0.02f, 48).Paint(kNavy, kSatin);
    table.Add(
        Puck(kTurntableRadius - 0.03f, kTurntableRadius - 0.03f, kTurntableHeight, 0.006f, 48).Paint(kCream, kLit));
    table.Add(Torus(kTurntableRadius - 0.02f, 0.02f, 48, 6).Paint(kYellow, kSatin),
              Move(kUp * (kTurntableHeight - 0.012f)));
    for (int i = 0; i < kLamps; ++i) {
        table.Add(Ball({0, kTurntableHeight * 0.42f, kTurntableRadius}, 0.02f, 8).Paint(kBulb, kGlowing),
                  TurnY(360.0f * i / kLamps));
    }
    return table.Transform(Move(kUp * -kTurntableHeight));
}

Assembly Room() {
    // The wall and all that is added to it are placed with the wall at z = 0, so a negative z is
    // the distance in front of it. The whole is moved back at the end.
    Assembly wall = PaintedWall(2 * kHalfWidth, kHeight, Rgb(0xFFDCC4));
    wall.Add(Alcove());
    for (const float side : kSides) {
        wall.Add(Curtain(), Scale({side, 1, 1}));
        wall.Add(PottedPlant(side < 0 ? kCoral : kYellow, side < 0 ? 3 : 8), At({side * 4.1f, 0, -0.6f}));
    }
    wall.Add(Shelves(), At({-2.65f, 0, 0}));
    wall.Add(ClothesRail(), At({2.5f, 0, -0.5f}) * Scale(0.85f));
    wall.Add(Pouffe(kYellow), At({-1.9f, 0, -1.0f}));
    wall.Add(Suitcase(kBlue), At({-2.9f, 0, -0.6f}, -15));
    wall.Add(HatBox(kPurple, 0.22f), At({1.75f, 0, -1.1f}));
    // Stands on the box before it, whose lid ends at 0.22 * 1.1 + 0.015 = 0.257 m. Change this
    // height along with that radius.
    wall.Add(HatBox(kCoral, 0.16f), At({1.77f, 0.255f, -1.1f}));
    // High over the rail, where it shows above the panels on any screen from 4:3 to 21:9.
    wall.Add(Box({0.36f, 0.08f, 0.04f}, 0.02f, 2), kNavy, kLit, Move({2.4f, 2.55f, -0.03f}));
    // 5 mm before the front of the board, which is at -0.07.
    wall.Label({2.4f, 2.55f, -0.075f}, Icon("hanger") + " Fitting room", 0.085f, kYellow);

    Assembly room = Plinth();
    room.Add(wall, At({0, 0, kBackWall}));
    return room;
}

}  // namespace

void Bake(Output& out) {
    const auto tolerance = [](Vec3) { return 0.0012f; };
    Model model = FinishRoom(Room(), {{-kHalfWidth, -4}, {kHalfWidth, kBackWall}}, {}, {.toleranceAt = tolerance});
    // The room is built with its floor at 0 and is lowered here to the foot of the turntable. Only
    // nodes without a parent are moved: a child follows its parent, and would sink twice.
    for (Node& node : model.nodes) {
        if (node.parent == kNoNode) node.position.y -= kTurntableHeight;
    }
    // Added after the shift, as its top is at the origin already.
    model.Add("Turntable", Turntable());
    out.Write("models/dressing_room.glb", model);
}

}  // namespace art
