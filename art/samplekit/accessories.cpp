// Props on the head bone, roomy enough for any hair.
#include "art/kit/shapes.h"
#include "art/samplekit/items.h"

namespace art::doll {
namespace {

constexpr float kPolish = 0.7f;

// The mesh is given in the figure's space at rest. ModelOf later moves it into the space of the
// bone named here.
Item HeadProp(Mesh mesh, Material material) {
    return {.prop = Prop{"Head", {std::move(mesh), std::move(material)}}};
}

}  // namespace

Item Glasses(const Physique& /*physique*/) {
    constexpr float kLens = 0.078f;
    // The scale flattens the round rim to 0.078 by 0.048, and the turn of 16 degrees swings its
    // outer edge back round the face. Inner and hinge go through the same matrix, so they stay on
    // the rim when it changes.
    const Mat4 lens = At({kEye.x + 0.006f, kEye.y, 0.236f}, 16) * Scale({1, 0.62f, 1});
    const Vec3 inner = TransformPoint(lens, {-kLens, 0.012f, 0});
    const Vec3 hinge = TransformPoint(lens, {kLens, 0.025f, 0});
    const auto temple = [&](float t) {
        return Bezier<Vec3>(hinge, {0.285f, 1.255f, 0.18f}, {0.254f, 1.25f, -0.02f}, t);
    };
    // The middle control point lies on x = 0, at 1.014 times the height of the ends. The curve
    // reaches half of that rise.
    const auto bridge = [&](float t) { return Bezier(inner, inner * Vec3(0, 1.014f, 1), inner * Vec3(-1, 1, 1), t); };

    Mesh half = Dyed(Torus(kLens, 0.011f, 26, 7), kLightA, kPolish).Transform(lens * TurnX(90));
    half.Add(Dyed(Tube(temple, 0.009f, 8, 6), kLightB, kPolish));
    half.Add(Dyed(Ball(hinge + Vec3(0.006f, 0.004f, 0.004f), 0.018f), kLightC, kPolish));
    // The bridge crosses the middle, so it is added after the mirroring, which would otherwise
    // double it.
    return HeadProp(Paired(half).Add(Dyed(Tube(bridge, 0.009f, 5, 6), kLightB, kPolish)),
                    MaskMaterial("glasses", {0xF5506A, 0xA82858, 0x4C5CA8, 0x27305F, 0xFFD850, 0xE8902C}));
}

Item Headphones(const Physique& /*physique*/) {
    constexpr Vec3 kMiddle{0, 1.2f, 0};
    const auto band = [&](float from, float to) {
        // Angles are in turns: 0 is the +X ear, 0.25 the top and 0.5 the other ear. The curve
        // copies its range, because it outlives the call that makes it.
        return [=](float t) { return kMiddle + Vec3(OnCircle(Lerp(from, to, t)) * Vec2(0.325f, 0.33f), 0); };
    };
    // The cup is stacked along +Y and then laid along +X, so its layers start at x = 0.25, 0.30
    // and 0.348. The band's ends, at 0.325, are buried in them.
    const Mat4 ear = Move(kMiddle + kRight * 0.25f) * TurnZ(-90);
    Mesh cup = Dyed(Puck(0.08f, 0.088f, 0.056f, 0.022f, 18), kLightB);
    cup.Add(Dyed(Puck(0.094f, 0.076f, 0.046f, 0.018f, 18), kLightA, kPolish), Move(kUp * 0.05f));
    cup.Add(Dyed(Extrude({Oval(Vec2(0.045f))}, 0.006f, 0.003f), kLightC, kPolish), Move(kUp * 0.098f) * TurnX(90));

    Mesh phones = Paired(cup.Transform(ear));
    // The band lies in the plane z = 0, so this scale widens its section without moving its path.
    phones.Add(Dyed(Tube(band(0, 0.5f), 0.013f, 24, 7), kLightC, kPolish), Scale({1, 1, 1.6f}));
    // Rounds off the ends: the radius grows from 0.0026 at the tip to the full 0.026 by t = 0.099.
    const auto padding = [](float t) { return 0.026f * std::sqrt(std::min(1.0f, 0.01f + 10 * std::min(t, 1 - t))); };
    phones.Add(Dyed(Tube(band(0.12f, 0.38f), padding, 20, 8), kLightA, kPolish), Scale({1, 1, 1.6f}));
    return HeadProp(phones, MaskMaterial("headphones", {0x9A72F0, 0x5C3CB8, 0xFFFFFF, 0xC4C4E8, 0xFFD850, 0xE8902C}));
}

Item Crown(const Physique& /*physique*/) {
    constexpr int kPoints = 6;
    // Six columns to a point put vertices exactly on each tip and, three columns on, in each
    // valley. An odd number would miss the valleys.
    constexpr int kColumns = kPoints * 6;
    const auto wall = [](float u, float v) {
        // 1 at the tips and 0 halfway between them, so the rim's height swings between 0.205 and
        // 0.13. The quarter turn below sets a tip at the front.
        const float peak = std::abs(2 * glm::fract(u * kPoints) - 1);
        const float height = v * (0.13f + 0.075f * peak);
        const Vec2 round = OnCircle(u + 0.25f) * (0.105f + height * 0.2f);
        return Vertex{{round.x, height, round.y}, Normalized({round.x, -0.02f, round.y})};
    };
    Mesh crown = Dyed(TwoSided(Grid(kColumns, 1, wall)), kLightA, kPolish);
    crown.Add(Dyed(Torus(0.112f, 0.018f, 22, 7), kLightA, kPolish), Move(kUp * 0.016f));
    crown.Add(Dyed(Ball({0, 0.08f, 0}, {0.112f, 0.1f, 0.112f}, 14), kLightB));
    for (int point = 0; point < kPoints; ++point) {
        const float u = static_cast<float>(point) / kPoints;
        // Asking the wall itself for the place keeps the beads on the tips if its shape changes.
        crown.Add(Dyed(Ball(wall(u, 1).position, 0.017f, 8), kLightA, kPolish));
        crown.Add(Dyed(Ball(wall(u, 0.56f).position, {0.019f, 0.024f, 0.019f}, 8), kLightC, kPolish));
    }
    // Tilted back about its own base first, and only then lifted onto the head.
    return HeadProp(crown.Transform(Move({0, 1.432f, -0.02f}) * TurnX(-5)),
                    MaskMaterial("crown", {0xFFD84A, 0xE8922C, 0xF04860, 0x9C2050, 0x58E0F0, 0x2080D0}));
}

}  // namespace art::doll
