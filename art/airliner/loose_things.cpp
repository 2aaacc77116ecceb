// What lies about in the cabin. Each stands on the origin with its front towards -Z.
#include "art/airliner/airliner.h"
#include "art/kit/occlusion.h"

namespace art {
namespace {

constexpr Finish kSoft{0.05f, 0.2f};
constexpr Finish kShiny{0.7f, 0.2f};

// Like the other builders here, hands back only the mesh, so shading boxes recorded on the
// Assembly would be lost. The tray's top is at 0.032 and the dishes start at 0.03, sunk 2 mm so
// that no gap shows.
Mesh MealTray() {
    Assembly tray;
    tray.Add(Box({0.22f, 0.016f, 0.16f}, 0.014f), kTeal, kShiny, Move({0, 0.016f, 0}));
    tray.Add(Puck(0.09f, 0.125f, 0.025f, 0.006f, 14), kWhite, kShiny, Move({-0.07f, 0.03f, 0}));
    tray.Add(Ball({-0.09f, 0.085f, 0.02f}, {0.06f, 0.04f, 0.042f}, 8), Rgb(0xD9853B), kShiny);
    tray.Add(Capsule({-0.05f, 0.085f, 0.02f}, {0.03f, 0.1f, 0.03f}, 0.013f, 5), kCream, kSoft);
    // The step of 0.034 is twice the radius, so the peas touch in a row.
    for (int pea = 0; pea < 3; ++pea) tray.Add(Ball({-0.1f + pea * 0.034f, 0.068f, -0.06f}, 0.017f, 5), kGreen, kShiny);
    tray.Add(Puck(0.05f, 0.035f, 0.07f, 0.014f, 8), kRed, kShiny, Move({0.14f, 0.03f, -0.07f}));
    tray.Add(Puck(0.032f, 0.044f, 0.1f, 0.005f, 8), kYellow, kShiny, Move({0.14f, 0.03f, 0.08f}));
    return tray.mesh;
}

Mesh Cushion() {
    Assembly cushion;
    // Pulls a unit block into a cushion. Towards a corner, where x and z near 1, the factor nears
    // 1.22: the half width grows from 0.19 to 0.23 while the half thickness shrinks from 0.07 to
    // 0.047. Adding 0.07 rests its thickest part on the floor.
    cushion.Add(Box(Vec3(1), 0.7f, 2).Deform([](Vec3 at) {
        const float corner = 1 + 0.22f * std::abs(at.x * at.z);
        return Vec3(at.x * corner * 0.19f, at.y * 0.07f / Square(corner) + 0.07f, at.z * corner * 0.19f);
    }),
                kPurple, kSoft);
    cushion.Add(Fill({Star(8, 0.075f, 0.05f)}), kYellow, kSoft, Move({0, 0.143f, 0}) * TurnX(90));
    return cushion.mesh;
}

Mesh LifeVest() {
    Assembly vest;
    vest.Add(Torus(0.1f, 0.045f, 12, 6), kYellow, kShiny, Move({0, 0.05f, 0.11f}));
    for (const float side : kSides)
        vest.Add(Box({0.075f, 0.055f, 0.14f}, 0.05f), kYellow, kShiny, Move({side * 0.078f, 0.055f, -0.08f}));
    // The straps are a few millimetres larger than the two pads together, so they show all round,
    // and they bridge the 6 mm gap between them.
    for (const float z : {-0.05f, -0.13f})
        vest.Add(Box({0.157f, 0.057f, 0.014f}, 0.012f), kCoral, kSoft, Move({0, 0.057f, z}));
    return vest.mesh;
}

Mesh HandLuggage() {
    Assembly bag;
    bag.Add(Box({0.19f, 0.13f, 0.075f}, 0.04f), kGreen, kShiny, Move({0, 0.13f, 0}));
    for (const float side : kSides) {
        // Turned by 90 degrees, the outline wraps the bag's depth and height. It is 0.08 by 0.133
        // against the bag's 0.075 by 0.13, so the strap stands out.
        bag.Add(Extrude({RoundedRectangle({0.08f, 0.133f}, 0.04f, 2)}, 0.014f), kNavy, kSoft,
                At({side * 0.11f, 0.133f, 0}, 90));
    }
    // Half a turn makes an arch. Its ends are at 0.255, just under the bag's top at 0.26, which
    // hides them.
    bag.Add(Tube([](float t) { return Vec3(OnCircle(t / 2) * 0.06f + Vec2(0, 0.255f), 0); }, 0.013f, 6), kNavy);
    bag.Add(Fill({Star(5, 0.055f, 0.027f)}), kCream, kSoft, Move({0, 0.14f, -0.078f}));
    return bag.mesh;
}

Mesh Teddy() {
    // Holds one side's ear, arm, leg, eye and half of the bow, which Paired turns into both sides.
    // Parts on the middle line are added afterwards, or they would be doubled.
    Assembly half;
    half.Add(Ball({0.07f, 0.35f, 0}, {0.035f, 0.035f, 0.02f}, 6), kWood, kSoft);
    half.Add(Capsule({0.07f, 0.17f, 0}, {0.13f, 0.11f, -0.04f}, 0.032f, 6), kWood, kSoft);
    half.Add(Capsule({0.05f, 0.04f, -0.02f}, {0.09f, 0.04f, -0.11f}, 0.04f, 6), kWood, kSoft);
    half.Add(Ball({0.033f, 0.3f, -0.075f}, 0.011f, 5), kMidnight, kShiny);
    half.Add(Ball({0.03f, 0.2f, -0.065f}, {0.032f, 0.022f, 0.014f}, 5), kRed, kSoft);
    Assembly teddy{Paired(half.mesh)};
    teddy.Add(Ball({0, 0.11f, 0}, {0.09f, 0.11f, 0.08f}).Add(Ball({0, 0.28f, 0}, {0.095f, 0.085f, 0.082f})), kWood,
              kSoft);
    teddy.Add(Ball({0, 0.26f, -0.07f}, {0.04f, 0.03f, 0.03f}, 6), kCream, kSoft);
    teddy.Add(Ball({0, 0.272f, -0.098f}, 0.012f, 5), kMidnight, kShiny);
    return teddy.mesh;
}

Mesh CoffeePot() {
    Assembly pot;
    pot.Add(Lathe({{0, 0}, {0.08f, 0}, {0.1f, 0.04f}, {0.09f, 0.13f}, {0.06f, 0.22f}}, 12), kWhite, kShiny);
    // The lid starts slightly lower and wider than the pot's rim, 0.066 at 0.21 against 0.06 at
    // 0.22, so it covers the joint. The profile ends at radius 0, which closes the top.
    pot.Add(Lathe({{0.066f, 0.21f}, {0.06f, 0.24f}, {0.018f, 0.26f}, {0.024f, 0.285f}, {0, 0.3f}}, 12), kCoral, kShiny);
    pot.Add(Tube(
                [](float t) {
                    // Both ends lie inside the pot's wall, so the tube's cut ends are hidden. The
                    // type is spelled out because it cannot be deduced from braced lists.
                    return Bezier<Vec3>({0.06f, 0.2f, 0}, {0.23f, 0.19f, 0}, {0.09f, 0.05f, 0}, t);
                },
                0.014f, 6),
            kNavy);
    pot.Add(Capsule({-0.08f, 0.08f, 0}, {-0.15f, 0.2f, 0}, 0.018f, 6), kWhite, kShiny);
    return pot.mesh;
}

}  // namespace

std::vector<LooseThing> LooseThings() {
    std::vector<LooseThing> things{{"meal_tray", MealTray()}, {"cushion", Cushion()},
                                   {"life_vest", LifeVest()}, {"hand_luggage", HandLuggage()},
                                   {"teddy", Teddy()},        {"coffee_pot", CoffeePot()}};
    // Runs on the finished meshes, so that the parts of a thing darken each other. The reference
    // matters: a copy would leave the returned things unbaked.
    for (LooseThing& thing : things) BakeSelfOcclusion(thing.mesh, 0.04f, 0.5f);
    return things;
}

}  // namespace art
