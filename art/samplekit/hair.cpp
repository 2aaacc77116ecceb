// Hair is a cap with locks combed over it. In its mask, A is the hair, B a streak, and C jewellery, a band or dyed
// tips.
#include "art/kit/occlusion.h"
#include "art/kit/shapes.h"
#include "art/samplekit/items.h"

namespace art::doll {
namespace {

using namespace sdf;

constexpr Bounds kHairBounds{{-0.4f, 0.95f, -0.38f}, {0.4f, 1.66f, 0.38f}};
constexpr float kSheen = 0.45f;

/// `place` is degrees round from the nose, degrees up, and metres off the skull.
Vec3 OnScalp(Vec3 place) {
    // A negative turn about x tilts upwards, hence the minus. The lift is added to each radius, so
    // a negative one sinks the point under the scalp, as at the roots of the back locks in Bob.
    const Vec3 direction = Euler({-place.y, place.x, 0}) * kForward;
    return kSkullCenter + direction * (kSkullRadii + place.z);
}

/// A tuft that swells from its root and ends in a soft point.
class Lock {
public:
    /// Along a curve through places on the scalp.
    Lock(Vec3 root, Vec3 control, Vec3 tip, float radius) {
        // The curve is bent in degrees and lift, not in space, so the lock follows the skull on
        // its way. Degrees are not wrapped: a lock from 28 to -30 passes across the front. The
        // girth goes from 0.7 of the radius at the root to 0.98 at t = 0.375 and 0.2 at the tip.
        for (int i = 0; i <= kSteps; ++i) {
            const float t = static_cast<float>(i) / kSteps;
            beads_[i] = {OnScalp(Bezier(root, control, tip, t)), radius * (0.7f + 1.5f * t - 2 * t * t)};
        }
    }

    float operator()(Vec3 point) const {
        // Neighbouring cones share a bead and its radius, so a plain minimum joins them without a
        // gap.
        float nearest = engine::kInfinity;
        for (int i = 0; i < kSteps; ++i)
            nearest = std::min(nearest, RoundCone(point, beads_[i], beads_[i + 1], beads_[i].w, beads_[i + 1].w));
        return nearest;
    }

private:
    static constexpr int kSteps = 8;
    std::array<Vec4, kSteps + 1> beads_;
};

/// Covers the scalp: high on the forehead, over the ears and low on the nape.
float Cap(Vec3 p, float thickness) {
    // The height runs from 1.09 at the nape to 1.25 over the ears and 1.375 at the forehead.
    const float hairline = Lerp(1.09f, 1.25f, SmoothStep(-0.12f, -0.01f, p.z)) + 0.125f * SmoothStep(0.07f, 0.17f, p.z);
    // Intersects the enlarged skull with what lies above the hairline. The factor 0.6 tames a
    // height difference that overstates the distance where the hairline slopes.
    return SmoothMax(Ellipsoid(p, kSkullCenter, kSkullRadii + thickness), (hairline - p.y) * 0.6f, 0.012f);
}

Field Combed(const Field& base, const std::vector<Lock>& locks) {
    return [=](Vec3 point) {
        // A start of 1 m is far beyond the 8 mm blend, so it leaves no trace on the first lock.
        // Locks blend more tightly with one another than with the base, which keeps the creases
        // between them.
        float tufts = 1;
        for (const Lock& lock : locks) tufts = SmoothMin(tufts, lock(point), 0.008f);
        return SmoothMin(base(point), tufts, 0.012f);
    };
}

/// The creases between locks take the shade colour.
Mesh Sculpt(const Field& hair, Ink ink, int triangles) {
    Mesh mesh = Dyed(MeshField(hair, kHairBounds, 0.006f, triangles, Skull), ink, kSheen);
    return mesh.Edit([&](Vertex& vertex) {
        // Squaring darkens covered spots more than open ones: 0.9 becomes 0.81, but 0.5 becomes
        // 0.25.
        vertex.surface.w = Square(Openness(hair, vertex.position, vertex.normal, kFigureOcclusion));
    });
}

Item Hair(const Field& hair, const Field& streak, Mesh extras) {
    extras.Add(Sculpt(hair, kLightA, 2550)).Add(Sculpt(streak, kLightB, 600)).BindTo(BoneIndex("Head"));
    return {{{extras, MaskMaterial("hair", {0xB4602E, 0x6A2E22, 0xFFD27A, 0xE0903C, 0x3CC8C0, 0x1C7C94})}}};
}

Mesh Hairpin(Vec3 place) {
    const Vec3 at = OnScalp(place);
    return Dyed(Box({0.055f, 0.014f, 0.009f}, 0.006f), kLightC, kSheen)
        .Transform(Compose(at, LookRotation(kSkullCenter - at)));
}

Mesh Sweatband() {
    const auto round = [](float t) {
        // The band is tilted: 30 degrees up and 4 mm off the skull at the brow, 2 degrees down and
        // 32 mm off at the back.
        return OnScalp({t * 360, 14 + 16 * OnCircle(t).x, 0.018f - 0.014f * OnCircle(t).x});
    };
    return Dyed(Tube(round, 0.023f, 32, 7), kLightC);
}

}  // namespace

Item Bob(const Physique& /*physique*/) {
    std::vector<Lock> locks{{{25, 70, 0}, {0, 45, 0.012f}, {-24, 21, 0.004f}, 0.048f},
                            {{36, 72, 0}, {30, 45, 0.008f}, {22, 24, 0.004f}, 0.042f},
                            {{0, 76, 0}, {-40, 50, 0.012f}, {-52, 8, 0.004f}, 0.048f},
                            {{40, 68, 0}, {48, 42, 0.012f}, {56, 10, 0.004f}, 0.044f}};
    for (int i = 0; i < 11; ++i) {
        // Eleven locks from 72 to 288 degrees go round the sides and the back and leave the face
        // free.
        const float round = 72 + 21.6f * static_cast<float>(i);
        locks.push_back({{round, 78, -0.008f}, {round, 5, -0.004f}, {round, -44, 0.04f}, 0.058f});
    }
    const Lock streak{{20, 84, 0.012f}, {26, 48, 0.03f}, {6, 22, 0.01f}, 0.028f};
    return Hair(Combed([](Vec3 p) { return Cap(p, 0.028f); }, locks), streak, Hairpin({50, 36, 0.056f}));
}

/// Swept back from a side parting into a knot on the nape, with drop earrings.
Item Chignon(const Physique& /*physique*/) {
    const Vec3 knot = OnScalp({180, -16, 0.045f});
    const auto base = [=](Vec3 p) {
        return SmoothMin(Cap(p, 0.026f), Ellipsoid(p, knot, {0.135f, 0.09f, 0.09f}), 0.015f);
    };
    std::vector<Lock> locks{{{28, 44, 0}, {-30, 42, 0.03f}, {-88, 10, 0.012f}, 0.055f},
                            {{26, 60, 0}, {-50, 64, 0.025f}, {-115, 20, 0.012f}, 0.055f},
                            {{36, 44, 0}, {66, 34, 0.018f}, {100, 8, 0.012f}, 0.046f}};
    for (const float side : kSides) {
        locks.push_back({{side * 80, 22, 0}, {side * 125, 8, 0.005f}, {side * 168, -10, 0.02f}, 0.044f});
        locks.push_back({{side * 70, 66, 0}, {side * 150, 50, 0.005f}, {side * 174, 0, 0.02f}, 0.05f});
    }
    const Lock streak{{26, 43, 0.024f}, {-30, 40, 0.084f}, {-84, 12, 0.03f}, 0.028f};
    Mesh earring = Ball({0.262f, 1.158f, 0.022f}, {0.013f, 0.011f, 0.012f}, 8);
    earring.Add(Ball({0.268f, 1.118f, 0.022f}, {0.024f, 0.03f, 0.022f}, 10));
    return Hair(Combed(base, locks), streak, Paired(Dyed(earring, kLightC, kSheen)));
}

Item Quiff(const Physique& /*physique*/) {
    std::vector<Lock> locks{{{34, 38, 0}, {20, 40, 0.07f}, {-14, 56, 0.12f}, 0.05f},
                            {{-20, 38, 0}, {-34, 42, 0.05f}, {-58, 48, 0.09f}, 0.044f},
                            {{52, 34, 0}, {56, 50, 0.03f}, {40, 70, 0.075f}, 0.04f}};
    for (const float side : kSides) {
        locks.push_back({{side * 76, 24, 0}, {side * 78, 6, 0}, {side * 74, -12, 0.004f}, 0.022f});
        locks.push_back({{side * 62, 30, 0}, {side * 100, 32, 0.005f}, {side * 140, 10, 0.03f}, 0.04f});
        locks.push_back({{side * 70, 60, 0}, {side * 125, 55, 0.01f}, {side * 155, 28, 0.04f}, 0.044f});
    }
    locks.push_back({{180, 88, 0}, {180, 60, 0.01f}, {180, 36, 0.05f}, 0.044f});
    const Lock streak{{8, 37, 0.004f}, {-6, 38, 0.07f}, {-36, 50, 0.115f}, 0.042f};
    // Reaches 0.14 off the skull, past the 0.12 of the front lock, so the dyed tips stand out.
    const Mesh tips = Sculpt(Lock({38, 37, 0.012f}, {26, 36, 0.1f}, {-4, 50, 0.14f}, 0.022f), kLightC, 300);
    return Hair(Combed([](Vec3 p) { return Cap(p, 0.02f); }, locks), streak, tips);
}

Item Curls(const Physique& /*physique*/) {
    constexpr int kCurls = 110;
    constexpr float kGoldenAngle = 137.508f;
    std::array<std::vector<Vec4>, 2> curls;  // plain, and streaked
    for (int i = 0; i < kCurls; ++i) {
        // Equal steps in the sine of the height, with the golden angle between one curl and the
        // next, spread them evenly over the ball: `up` runs from 82 degrees for the first to -82
        // for the last.
        const float up = Degrees(std::asin(1 - 2 * (static_cast<float>(i) + 0.5f) / kCurls));
        const Vec3 at = OnScalp({kGoldenAngle * static_cast<float>(i), up, 0.006f});
        const bool streaked = at.z > 0.07f && at.y > 1.39f && at.x > -0.03f;
        // Keeps only curls whose centre lies within a cap 3 cm thick, which leaves the face bare.
        if (Cap(at, 0.03f) < 0) curls[streaked].emplace_back(at, 0.046f + 0.012f * Scatter(i));
    }
    const auto heap = [](const std::vector<Vec4>& balls, Vec3 p) {
        float nearest = 1;
        for (const Vec4& ball : balls) nearest = SmoothMin(nearest, Sphere(p, ball, ball.w), 0.01f);
        return nearest;
    };
    // Both fields refer to the local `curls` and `heap`, which holds because Hair turns them into
    // meshes before it returns.
    return Hair([&](Vec3 p) { return SmoothMin(heap(curls[0], p), Cap(p, 0.02f), 0.01f); },
                [&](Vec3 p) { return heap(curls[1], p); }, Sweatband());
}

}  // namespace art::doll
