// Hair is a cap cut at the hairline, with tapered locks and puffs laid on it.
#include <array>

#include "art/figure/head.h"
#include "art/figure/physique.h"
#include "art/figure/skeleton.h"
#include "art/kit/occlusion.h"
#include "art/kit/shapes.h"
#include "art/wardrobe/garment.h"

namespace art::wardrobe {
namespace {

using namespace figure;
using namespace sdf;

// Shared by Cap and by the flattening in Style, so hair pressed down by a hat ends at the cap's
// own surface.
constexpr Vec3 kCapRadii{0.151f, 0.154f, 0.159f};
// The space in which hair is meshed; a new lock or puff has to fit inside it.
constexpr Bounds kHairBox{{-0.3f, 1.3f, -0.34f}, {0.3f, 1.92f, 0.26f}};
constexpr Finish kSheen{0.36f, 0};

/// A point `lift` metres above the cranium, so many degrees round from the nose and up from the ears.
Vec3 OnScalp(float round, float up, float lift) {
    // The lift is added to each radius of the cranium. A negative one sinks the point below the
    // surface, which is how many locks hide their roots.
    return kCraniumCenter + Euler(-up, round, 0) * kForward * (kCraniumRadii + lift);
}

// The hairline is a height that depends on depth: 1.5 at the nape, 1.612 behind the ears, down to
// 1.57 at the temples and up to 1.705 over the forehead. Where it slopes, the plain height
// difference overstates the distance to it, hence the factor of 0.6.
float Cap(Vec3 p) {
    float hairline = Lerp(1.5f, 1.612f, SmoothStep(-0.075f, -0.02f, p.z));
    hairline = Lerp(hairline, 1.57f, SmoothStep(0.018f, 0.03f, p.z));
    hairline = Lerp(hairline, 1.705f, SmoothStep(0.045f, 0.095f, p.z));
    return SmoothMax(Ellipsoid(p, kCraniumCenter, kCapRadii), (hairline - p.y) * 0.6f, 0.012f);
}

/// Hair takes its five colours by place: the mass, the crown, the nape, a streak and the ends.
Dye HairDye(Vec3 p) {
    // The order of the tests decides where regions overlap. The streak comes before the crown, so
    // it runs on above 1.745, and the ends come before the nape, so a point at height 1.45 behind
    // the neck is Print, not Accent.
    if (p.z > 0.06f && p.x > -0.075f && p.x < -0.035f && p.y > 1.66f) return Dye::Detail;
    if (p.y > 1.745f) return Dye::Trim;
    if (p.y < 1.48f || std::abs(p.x) > 0.19f) return Dye::Print;
    return p.z < -0.08f && p.y < 1.58f ? Dye::Accent : Dye::Main;
}

// The skull takes part twice: in the meshing, because hair within it is hidden by the head, and in
// the occlusion, where the minimum joins both solids so that the head shades the hair too.
Mesh HairMesh(const Field& field, int triangles, Finish finish) {
    Mesh mesh = MeshField(field, kHairBox, 0.006f, triangles, Skull);
    BakeOcclusion(mesh, [&field](Vec3 p) { return std::min(field(p), Skull(p)); }, {{0.01f, 0.025f, 0.05f}, 1});
    return mesh.Edit([finish](Vertex& vertex) { vertex.surface = DyedSurface(HairDye(vertex.position), finish); });
}

// Collects locks and puffs over a base shape; nothing is meshed until Loose or Style samples
// Distance. Lock and Puff return the object so that calls can be chained, and strands blend in the
// order they were added, with all puffs after them.
class Hairdo {
public:
    explicit Hairdo(Field base = Cap) : base_(std::move(base)) {}

    /// A lock that passes through three points, swelling to `radius` and ending in `tip`.
    Hairdo& Lock(Vec3 root, Vec3 middle, Vec3 end, float radius, float tip = 0.007f) {
        Strand& strand = strands_.emplace_back();
        // Chosen so that the curve really goes through `middle` at t = 0.5, where a quadratic
        // Bezier is a quarter root, half control and a quarter end. With root and end at 0 and
        // middle at 1, control is 2 and the halfway point is 1.
        const Vec3 control = 2.0f * middle - (root + end) / 2.0f;
        for (int i = 0; i <= kSegments; ++i) {
            const float t = static_cast<float>(i) / kSegments;
            // The lock is fullest at t = 0.4. Squaring delays the taper: at t = 0.7, halfway to
            // the end, only a quarter of the narrowing to `tip` is done.
            const float swell = radius * Lerp(0.7f, 1.0f, SmoothStep(0, 0.4f, t));
            strand.beads[i] = {Bezier(root, control, end, t), Lerp(swell, tip, Square(InverseLerp(0.4f, 1, t)))};
        }
        // No point of the curve is farther from `middle` than the farther of its two ends, so this
        // sphere encloses the lock as long as `tip` does not exceed `radius`.
        strand.bound = {middle, std::max(glm::distance(middle, root), glm::distance(middle, end)) + radius};
        return *this;
    }

    Hairdo& Puff(Vec3 center, float radius) {
        puffs_.emplace_back(center, radius);
        return *this;
    }

    float Distance(Vec3 p) const {
        float distance = base_(p);
        for (const Strand& strand : strands_) {
            // Skips the cones of a strand that is too far off to matter. The margin is just above
            // the 0.009 used for blending below; if that grows, this must grow with it, or creases
            // appear where strands are dropped.
            if (Sphere(p, strand.bound, strand.bound.w) > distance + 0.01f) continue;
            float lock = engine::kInfinity;
            for (int i = 0; i < kSegments; ++i) {
                const Vec4 from = strand.beads[i];
                const Vec4 to = strand.beads[i + 1];
                lock = std::min(lock, RoundCone(p, from, to, from.w, to.w));
            }
            distance = SmoothMin(distance, lock, 0.009f);
        }
        for (const Vec4& puff : puffs_) distance = SmoothMin(distance, Sphere(p, puff, puff.w), 0.014f);
        return distance;
    }

    Mesh Loose(int triangles, Finish finish = kSheen) const {
        return HairMesh([this](Vec3 p) { return Distance(p); }, triangles, finish);
    }

    /// Under a hat, whatever is above the band is pressed on to the scalp; it stays so when the hat comes off.
    Garment Style(int triangles, Finish finish = kSheen) const {
        // `room` is the cap's ellipsoid joined with everything below a sloping plane, and hair is
        // kept only inside it. Below the plane the style is untouched; above it, nothing stands
        // out past the cap. The slope of 0.19 is about the tangent of the 11 degrees by which
        // OnHead in hats.cpp tilts a hat, so the two belong together.
        const Field flattened = [this](Vec3 p) {
            const float room = SmoothMin(Ellipsoid(p, kCraniumCenter, kCapRadii), p.y - 1.668f - 0.19f * p.z, 0.02f);
            return SmoothMax(Distance(p), room, 0.015f);
        };
        return {.mesh = Loose(triangles, finish), .underHat = HairMesh(flattened, triangles * 2 / 3, finish)};
    }

private:
    static constexpr int kSegments = 6;

    /// Spheres, as centre and radius.
    struct Strand {
        std::array<Vec4, kSegments + 1> beads;
        Vec4 bound;
    };

    Field base_;
    std::vector<Strand> strands_;
    std::vector<Vec4> puffs_;
};

// A base that is outside everywhere, for pieces made of locks and puffs alone, without a cap.
float Nothing(Vec3) {
    return 1;
}

Garment Crop() {
    Hairdo hair;
    for (const float round : {-42.0f, -18.0f, 6.0f, 30.0f}) {
        hair.Lock(OnScalp(round - 14, 62, -0.002f), OnScalp(round, 47, 0.014f), OnScalp(round + 20, 35, 0.016f),
                  0.024f);
    }
    return hair.Style(800);
}

Garment Quiff() {
    Hairdo hair;
    // Roots stand at -38, -16, 6 and 28 degrees, and each lock sweeps 62 degrees round while its
    // end sits 7 degrees lower than the one before.
    for (int i = 0; i < 4; ++i) {
        const auto step = static_cast<float>(i);
        const float round = 22 * step - 38;
        hair.Lock(OnScalp(round, 42, -0.005f), OnScalp(round + 16, 54, 0.04f + 0.005f * static_cast<float>(i % 3)),
                  OnScalp(round + 62, 68 - 7 * step, 0.05f), 0.034f);
    }
    for (const float side : kSides) {
        hair.Lock(OnScalp(side * 58, 32, 0), OnScalp(side * 92, 30, 0.004f), OnScalp(side * 140, 15, 0.005f), 0.026f);
    }
    return hair.Style(1100);
}

/// A side parting with hair that falls all round to `length`, its ends `flick` metres out from the head.
Hairdo Falling(float length, float flick) {
    Hairdo hair;
    hair.Lock(OnScalp(22, 68, 0), OnScalp(-24, 46, 0.012f), OnScalp(-72, 12, 0.012f), 0.035f);
    hair.Lock(OnScalp(22, 74, 0), OnScalp(-54, 48, 0.016f), OnScalp(-86, 6, 0.02f), 0.036f);
    hair.Lock(OnScalp(28, 64, 0), OnScalp(54, 40, 0.01f), OnScalp(74, 4, 0.012f), 0.031f);
    // Nine locks from 80 to 280 degrees go round the back and leave the face free.
    for (int i = 0; i < 9; ++i) {
        const float round = 80 + 25 * static_cast<float>(i);
        // Only x and z are used, as the height comes from `length`. The middle of the lock has a
        // lift of 0.02, so a smaller `flick` turns the ends in, as Bob does with -0.012.
        const Vec3 end = OnScalp(round, 0, flick);
        hair.Lock(OnScalp(round, 52, -0.008f), OnScalp(round, -6, 0.02f), {end.x, length, end.z}, 0.042f, 0.02f);
    }
    return hair;
}

Garment Bob() {
    return Falling(1.455f, -0.012f).Style(1150);
}

Garment Waves() {
    Hairdo hair = Falling(1.45f, 0.005f);
    for (int i = 0; i < 7; ++i) {
        const float round = 90 + 30 * static_cast<float>(i);
        // Takes the direction and distance from the scalp but sets the height outright. The last
        // two points are nearly level and 53 mm apart in lift, which flips the ends outwards.
        const auto at = [round](float lift, float height) {
            return engine::Flat(OnScalp(round, 0, lift)) + kUp * height;
        };
        hair.Lock(at(0, 1.52f), at(0.012f, 1.425f), at(0.065f, 1.42f), 0.04f, 0.012f);
    }
    return hair.Style(1500);
}

Garment Parting() {
    Hairdo hair;
    // The offset of 8 is not mirrored, so the roots fall at 12 and 4 degrees, then 16 and 0: both
    // pairs part at 8, a little off the middle.
    for (const float side : kSides) {
        hair.Lock(OnScalp(side * 4 + 8, 54, 0), OnScalp(side * 46, 37, 0.008f), OnScalp(side * 88, 10, 0.006f), 0.029f);
        hair.Lock(OnScalp(side * 8 + 8, 66, 0), OnScalp(side * 66, 50, 0.008f), OnScalp(side * 125, 22, 0.004f),
                  0.032f);
    }
    return hair.Style(1000);
}

Garment Afro() {
    constexpr int kCurls = 90;
    constexpr float kGoldenAngle = 137.5f;
    Hairdo hair;
    for (int i = 0; i < kCurls; ++i) {
        // Equal steps in the sine of the angle cover equal areas of a sphere, so with the golden
        // angle the curls spread evenly. The first is at about 81 degrees, the last at -81.
        const float up = Degrees(std::asin(1 - (2 * static_cast<float>(i) + 1) / kCurls));
        const float round = engine::SignedAngle(kGoldenAngle * static_cast<float>(i));
        // Keeps the face clear: the lowest curl allowed is at 42 degrees in front and sinks to -32
        // towards the back.
        if (up < Lerp(42.0f, -32.0f, SmoothStep(35, 130, std::abs(round)))) continue;
        hair.Puff(OnScalp(round, up, 0.028f + 0.02f * SmoothStep(-10, 50, up)), 0.044f + 0.01f * Scatter(i));
    }
    return hair.Style(1350, {0.12f, 0});
}

/// Bald on top, and electrified everywhere else.
Garment Shock() {
    // Cuts the cap away above 1.68 and in front of 0.055.
    Hairdo hair([](Vec3 p) { return SmoothMax(Cap(p), std::max(p.y - 1.68f, p.z - 0.055f), 0.02f); });
    for (int i = 0; i < 18; ++i) {
        // Integer division puts two locks in each of nine directions, a low one and a high one.
        // The offsets 20 and 40 below keep the three uses of Scatter on separate indices.
        const float round = 80 + 25 * static_cast<float>(i / 2);
        const float up = (i % 2 == 0 ? 12 : 32) + 8 * Scatter(i);
        hair.Lock(OnScalp(round, up - 4, -0.005f), OnScalp(round, up, 0.04f),
                  OnScalp(round + 10 * Scatter(i + 20) - 5, up * 1.25f, 0.095f + 0.03f * Scatter(i + 40)), 0.033f);
    }
    return hair.Style(1000, {0.1f, 0});
}

Garment Bun() {
    const auto bunAt = [](float up) {
        const Vec3 outwards = Normalized(OnScalp(180, up, 0) - kCraniumCenter);
        // Turns the band's axis from straight up to straight out of the scalp, so that it rings
        // the foot of the bun at either height.
        const Mat4 base = Compose(OnScalp(180, up, 0.022f), FromToRotation(kUp, outwards));
        return Hairdo(Nothing)
            .Puff(OnScalp(180, up, 0.062f), 0.066f)
            .Loose(220)
            .Add(Dyed(Torus(0.052f, 0.012f, 12, 4), Dye::Detail), base);
    };
    // Under a hat the bun sits at -16 degrees instead of 70, below the band.
    return {.mesh = bunAt(70), .underHat = bunAt(-16)};
}

Garment Ponytail() {
    const auto tailFrom = [](float up) {
        Hairdo hair(Nothing);
        // The ends are fixed points, so the tail hangs to the same place whether it starts high
        // or, under a hat, low.
        hair.Lock(OnScalp(180, up, 0.01f), OnScalp(165, up - 22, 0.1f), {0.045f, 1.42f, -0.215f}, 0.05f);
        hair.Lock(OnScalp(180, up, 0.01f), OnScalp(182, up - 26, 0.1f), {0.03f, 1.39f, -0.22f}, 0.042f);
        return hair.Loose(320).Add(Dyed(Ball(OnScalp(178, up, 0.028f), {0.052f, 0.04f, 0.04f}, 8), Dye::Detail));
    };
    return {.mesh = tailFrom(50), .underHat = tailFrom(-10)};
}

/// Whiskers are skinned, unlike the other hair, so that they can follow the jaw and the mouth.
Garment Whiskers(Mesh mesh) {
    // Has to come before `shaped` is called, as each shape is a copy of this mesh and takes the
    // binding along. The copies also share their vertices one for one, which the morphs rely on.
    mesh.BindTo(BoneIndex("Head"));
    const auto shaped = [&mesh](HeadShape shape) {
        return Mesh(mesh).Deform([shape](Vec3 p) { return shape.Warp(p); }).Transform(HeadToFigure());
    };
    Mesh whiskers = shaped({});
    AddGenderShape(whiskers, shaped({.stout = 1})).AddMorph("Body.FaceShape", shaped({.squareJaw = 1}));
    for (const char* agape : {"Body.TalkA", "Body.TalkO", "Body.Happy", "Body.Amazed", "Body.Scared"}) {
        whiskers.AddMorph(agape, shaped({.jawDrop = 0.9f}));
    }
    return {whiskers};
}

Dye WhiskerDye(const Vertex& vertex) {
    if (std::abs(vertex.position.x) > 0.05f) return Dye::Print;
    if (std::abs(vertex.normal.y) > 0.5f) return vertex.normal.y > 0 ? Dye::Trim : Dye::Accent;
    return std::abs(vertex.position.x) < 0.01f ? Dye::Detail : Dye::Main;
}

Mesh Moustache(float curl) {
    const Path line = [curl](float t) {
        // The cubic term lifts little but the tip: a curl of 0.028 adds 3.5 mm halfway and 28 mm
        // at the end.
        return OnFace({0.07f * t, 1.52f - 0.011f * std::sin(t * kPi * 0.85f) + curl * t * t * t}, 0.008f).position;
    };
    const auto radius = [](float t) {
        // Starts at 0.14 of the arch so that the halves are thick where they meet. At t = 1
        // rounding can put the sine just below zero, and the maximum keeps the root from failing.
        return 0.0155f * std::sqrt(std::max(std::sin(Lerp(0.14f, 1.0f, t) * kPi), 0.0f));
    };
    return Paired(Tube(line, radius, 9, 6)).Edit([](Vertex& vertex) {
        vertex.surface = DyedSurface(WhiskerDye(vertex), {0.2f, 0});
    });
}

Garment Beard() {
    const Field field = [](Vec3 p) {
        // The skull swollen by 8 mm, and by up to 26 mm under the chin, is then trimmed in turn:
        // above a line that climbs from 1.518 to 1.59 at the sideburns, behind the jaw, and round
        // the mouth.
        float distance = Skull(p) - 0.008f - 0.018f * SmoothStep(1.48f, 1.42f, p.y);
        distance =
            SmoothMax(distance, (p.y - Lerp(1.518f, 1.59f, SmoothStep(0.075f, 0.135f, std::abs(p.x)))) * 0.7f, 0.012f);
        distance = SmoothMax(distance, 0.012f - p.z, 0.02f);
        return SmoothMax(distance, -Ellipsoid(p, {0, 1.49f, 0.14f}, {0.058f, 0.034f, 0.08f}), 0.01f);
    };
    return Whiskers(HairMesh(field, 700, {0.08f, 0}).Add(Moustache(0)));
}

}  // namespace

// The lambdas capture nothing, as they must to convert to the plain function pointer in Design.
std::vector<Design> HairStyles() {
    return {{"Garment_HairFront_Crop01", Crop},
            {"Garment_HairFront_Quiff01", Quiff},
            {"Garment_HairFront_Bob01", Bob},
            {"Garment_HairFront_Waves01", Waves},
            {"Garment_HairFront_Parting01", Parting},
            {"Garment_HairFront_Afro01", Afro},
            {"Garment_HairFront_Shock01", Shock},
            {"Garment_HairBack_Bun01", Bun},
            {"Garment_HairBack_Ponytail01", Ponytail},
            {"Garment_LowerFace_Moustache01", [] { return Whiskers(Moustache(0.006f)); }},
            {"Garment_LowerFace_Handlebar01", [] { return Whiskers(Moustache(0.028f)); }},
            {"Garment_LowerFace_Beard01", Beard}};
}

}  // namespace art::wardrobe
