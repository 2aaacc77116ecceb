/*
 * Builds the brows, eyes and mouth as grids of vertices which OnFace lays on the skull. Each part
 * is a Patch, or a Ridge made from one, whose row and column counts are fixed; a pose moves
 * vertices but leaves their number and order alone, as blend shapes need. Eye works out a right
 * eye, and ForBothEyes mirrors it for the left one. Features joins the mouth, the brows and the
 * surrounds of the eyes, while Eyes gives the balls apart from them. The mouth and brows follow
 * the head bone, the rest the eye sockets.
 */
#include "art/passenger/face.h"

#include "art/figure/skeleton.h"
#include "art/passenger/skin.h"

namespace art::passenger {
namespace {

using figure::OnFace;

constexpr Vec2 kEyeRadii{0.036f, 0.038f};
constexpr int kEyeColumns = 12;
constexpr int kMouthColumns = 12;

/// A sheet that faces forwards where u runs towards +X and v upwards. Unlike the kit's grid it keeps triangles of no
/// area: a shut mouth must have them to open.
Mesh Patch(int columns, int rows, const std::function<Vertex(float u, float v)>& vertexAt) {
    Mesh mesh;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const auto corner = static_cast<std::uint32_t>(mesh.vertices.size());
            // A row holds one vertex more than it has columns, so this is the vertex straight
            // above.
            const std::uint32_t above = corner + columns + 1;
            mesh.vertices.push_back(vertexAt(static_cast<float>(column) / columns, static_cast<float>(row) / rows));
            // The last row and column close the sheet: they give vertices but start no square of
            // their own.
            if (row == rows || column == columns) continue;
            // Both triangles run anticlockwise as seen from +Z, which makes the front of the sheet
            // face forwards.
            mesh.indices.insert(mesh.indices.end(), {corner, corner + 1, above + 1, corner, above + 1, above});
        }
    }
    return mesh;
}

/// Spreads 0..1 over -1..1, closest at the ends, where an oval bends most.
float Across(float u) {
    // With 12 columns the first step covers 0.034 and a middle one 0.26.
    return -std::cos(u * kPi);
}

/// The height of an oval over -1..1; a `power` below a half makes it squarer.
float Oval(float across, float power = 0.5f) {
    // Rounding can carry `across` a little past 1, and a negative base with a broken power would
    // give NaN. At 0.9 a power of 0.5 gives 0.44, and 0.25 gives 0.66.
    return std::pow(std::max(1 - across * across, 0.0f), power);
}

/// A raised brush stroke along `line`, which runs towards +X.
Mesh Ridge(int steps, const std::function<Vec2(float)>& line, const std::function<float(float)>& halfWidth,
           const std::function<Vertex(Vec2)>& place) {
    return Patch(steps, 2, [&](float t, float v) {
        // The direction comes from two points on either side of t, held within the line at its
        // ends. They must differ, or there is nothing to normalise.
        const Vec2 tangent = glm::normalize(line(std::min(t + 0.04f, 1.0f)) - line(std::max(t - 0.04f, 0.0f)));
        // A quarter turn to the left of the tangent: the three rows lie at -1, 0 and 1, from the
        // lower edge to the upper.
        const Vec2 aside = Vec2(-tangent.y, tangent.x) * (2 * v - 1);
        Vertex vertex = place(line(t) + aside * halfWidth(t));
        // Only the middle row rises, by 0.55 of the half width; the edges stay where `place` put
        // them.
        vertex.position += vertex.normal * halfWidth(t) * 0.55f * (1 - glm::length(aside));
        // Leaning the edge normals outwards makes the flat strip shade as if it were round.
        vertex.normal = Normalized(vertex.normal + Vec3(aside * 0.5f, 0));
        return vertex;
    });
}

// Overwrites the surface and colour of the whole mesh, so parts that need different ones must be
// tinted before they are joined.
Mesh Tinted(Mesh mesh, Vec4 surface, Vec3 light = Vec3(1)) {
    return mesh.Edit([&](Vertex& vertex) {
        vertex.surface = surface;
        vertex.color = {light, 0};
    });
}

Mesh Painted(Mesh mesh, Color color) {
    return Tinted(std::move(mesh), SkinSurface(Pigment::None, 0, {0, 0.45f}), ToLinear(color));
}

/// The right eye. Places are in eye radii from its middle, X outwards.
class Eye {
public:
    Eye(const Face& face, const EyePose& pose) : face_(face), pose_(pose) {}

    Mesh Ball() const {
        // The sheet fills just the opening between the lids, and its uv span that opening, so both
        // close up as the lids do.
        return Patch(kEyeColumns, 3, [this](float u, float v) {
            Vertex vertex = Place(Lerp(Lower(Across(u)), Upper(Across(u)), v), 0);
            vertex.uv = {u, v};
            return vertex;
        });
    }

    Mesh Surround() const { return Lid().Add(LashLine()).Add(Lashes()).Add(LowerRim()); }

    // Unlike the rest of the eye, the brow is placed in metres on the face, running from the inner
    // end outwards.
    Mesh Brow() const {
        const auto line = [this](float t) {
            const float along = (Across(t) + 1) / 2;
            const float arch = 0.0095f * std::sin(along * kPi) * (1 - 0.4f * std::abs(pose_.browTilt));
            // The tilt pivots at 0.6 of the length: at 1 the inner end drops 14.4 mm and the outer
            // one rises 9.6 mm. Tilting also flattens the arch.
            return Vec2(Lerp(0.023f, 0.096f, along), 1.654f - 0.006f * along + 0.012f * pose_.browLift + arch +
                                                         0.024f * pose_.browTilt * (along - 0.6f));
        };
        const auto halfWidth = [this](float t) {
            return (0.0046f + 0.0062f * face_.browWeight) * Lerp(1.2f, 0.6f, t) * Oval(Across(t), 0.25f);
        };
        return Tinted(Ridge(8, line, halfWidth, [](Vec2 at) { return OnFace(at, 0.003f); }),
                      SkinSurface(Pigment::Brow));
    }

private:
    Vec2 Outline(float across, float height, float power) const {
        const float slant = 0.24f * face_.eyeSlant * across;
        // The oval is 0 at both corners whatever the height, so the upper and lower edges meet
        // there. A negative height turns the curve downwards.
        return {across, height * Oval(across, power - 0.24f * face_.eyeSquareness) + slant - 0.06f};
    }
    // The tilt grows with the distance from the middle. With upperLid 0.6 and lidTilt 0.7, the
    // height used is 0.46 at -0.5 and 0.74 at 0.5.
    Vec2 Upper(float across) const { return Outline(across, pose_.upperLid + 0.4f * pose_.lidTilt * across, 0.44f); }
    Vec2 Lower(float across) const { return Outline(across, -pose_.lowerLid, 0.48f); }

    static Vertex Place(Vec2 at, float lift) {
        // Swells by 4 mm at the middle of the eye; the clamp keeps places beyond the rim from
        // being pressed inwards.
        const float bulge = 0.004f * std::max(1 - glm::dot(at, at), 0.0f);
        return OnFace(Vec2(figure::kEyeCenter) + at * kEyeRadii, 0.003f + bulge + lift);
    }

    /// The lid runs from its edge up to the crease. A wide-open eye lifts the crease with it, so that the lid, and the
    /// shadow painted on it, never shrinks to a sliver.
    Mesh Lid() const {
        static constexpr float kCrease = 1.12f;  ///< at rest
        static constexpr float kLeast = 0.34f;   ///< of lid that an open eye still shows
        return Patch(kEyeColumns, 2, [this](float u, float v) {
            // At rest 0.76 + 0.34 is 1.10, so the crease stays at 1.12; an upperLid of 1.12 lifts
            // it to 1.46.
            const Vec2 crease = Outline(Across(u), std::max(kCrease, pose_.upperLid + kLeast), 0.46f);
            Vertex vertex = Place(Lerp(Upper(Across(u)), crease, v), -0.0012f * v);
            vertex.color = {Lerp(Vec3(0.95f), Vec3(0.86f, 0.78f, 0.8f), v), 0.8f};
            vertex.surface = SkinSurface(Pigment::Skin, 0.45f);
            // One place for every vertex, so that an accessory's swatch colours the lid evenly.
            vertex.uv = kLidSwatch;
            return vertex;
        });
    }

    /// A stroke given in eye radii, with its width in metres.
    static Mesh Stroke(int steps, const std::function<Vec2(float)>& line,
                       const std::function<float(float)>& halfWidth) {
        // Ridge needs its line in metres to match the widths and to find a true right angle, as
        // the two eye radii differ. The places are turned back into radii only to be laid on the
        // eye.
        return Ridge(
            steps, [&](float t) { return line(t) * kEyeRadii; }, halfWidth,
            [](Vec2 at) { return Place(at / kEyeRadii, 0.001f); });
    }

    Mesh LashLine() const {
        const auto halfWidth = [this](float t) {
            // Long lashes thicken the line towards the outer corner only.
            return (0.0026f + 0.0034f * face_.lashes * t) * Oval(2 * t - 1, 0.3f);
        };
        return Tinted(Stroke(
                          kEyeColumns, [this](float t) { return Upper(Across(t)); }, halfWidth),
                      SkinSurface(Pigment::Lash, 0, kMatte));
    }

    Mesh Lashes() const {
        Mesh lashes;
        for (const float across : {0.62f, 0.82f, 0.96f}) {
            // The 0.01 keeps some length when `lashes` is 0, as Ridge needs a direction. The width
            // is then 0, so the lashes are unseen, but their vertices are there to grow.
            const Vec2 flick = Vec2(0.3f * across, 0.44f - 0.28f * across) * (0.01f + face_.lashes);
            const auto line = [&](float t) { return Upper(across) + flick * Vec2(t, t * (0.6f + 0.4f * t)); };
            lashes.Add(Stroke(2, line, [this](float t) { return 0.003f * face_.lashes * (1 - t); }));
        }
        return Tinted(lashes, SkinSurface(Pigment::Lash, 0, kMatte));
    }

    Mesh LowerRim() const {
        return Tinted(Stroke(
                          kEyeColumns, [this](float t) { return Lower(Across(t)); }, [](float) { return 0.0011f; }),
                      SkinSurface(Pigment::Skin, 1), Vec3(0.66f));
    }

    // Both are references: the face and pose must outlive the Eye.
    const Face& face_;
    const EyePose& pose_;
};

/// Places are measured across the mouth, from -1 to 1.
class Mouth {
public:
    explicit Mouth(const MouthPose& pose) : pose_(pose) {}

    Mesh Build() const { return Inside().Add(Lips()).Add(Tongue()); }

private:
    static constexpr float kShutGap = 0.004f;  ///< leaves a dark line between the lips
    using Edge = std::function<float(float across)>;

    float HalfWidth() const { return 0.046f * pose_.width; }
    // A smile lifts the corners by 0.7 of its 16 mm and lowers the middle by 0.3, so a negative
    // one makes a frown.
    float Middle(float a) const { return 1.495f + 0.016f * pose_.smile * (a * a - 0.3f) + 0.009f * pose_.smirk * a; }
    float Top(float a) const { return Middle(a) + 0.013f * pose_.round * Oval(a); }
    float Bottom(float a) const { return Middle(a) - kShutGap * Oval(a, 0.2f) - 0.034f * pose_.open * Oval(a, 0.55f); }
    // What is left after the dark line of a shut mouth. At rest it is 0, which folds the teeth and
    // the tongue inside flat; 0.9 open with 0.2 round gives 33 mm at the middle.
    float Gap(float a) const { return std::max(Top(a) - Bottom(a) - kShutGap, 0.0f); }

    Mesh Band(float reach, int rows, const Edge& bottom, const Edge& top, float lift) const {
        return Patch(kMouthColumns, rows, [&](float u, float v) {
            // A smaller reach draws the same columns closer together, so the band ends short of
            // the corners.
            const float a = Across(u) * reach;
            return OnFace({a * HalfWidth(), Lerp(bottom(a), top(a), v)}, lift);
        });
    }

    Mesh Inside() const {
        const Edge top = [this](float a) { return Top(a); };
        const Edge bottom = [this](float a) { return Bottom(a); };
        const Edge tongue = [this](float a) { return Bottom(a) + 0.4f * Gap(a) * Oval(a / 0.66f); };
        const Edge teeth = [this](float a) {
            // The teeth take up no more than the gap, so they stop short of the lower lip however
            // large `teeth` is.
            return Top(a) - std::min(Gap(a), 0.0105f * pose_.teeth) * Oval(a / 0.9f, 0.12f);
        };
        // The lifts set the drawing order: the dark inside lies lowest, then the tongue, then the
        // teeth.
        return Painted(Band(1, 3, bottom, top, 0.0022f), Rgb(0x551424))
            .Add(Painted(Band(0.66f, 1, bottom, tongue, 0.0032f), Rgb(0xF0707E)))
            .Add(Painted(Band(0.9f, 1, teeth, top, 0.004f), Rgb(0xFFFDF8)));
    }

    Mesh Lips() const {
        const auto lip = [this](const Edge& edge, float side, float fullness, float shade) {
            const auto halfWidth = [&](float t) {
                // Only the middle one of the 13 columns falls within 0.1, its neighbours being at
                // 0.26, so the upper lip is pinched at a single point.
                const float bow = side > 0 && std::abs(Across(t)) < 0.1f ? 0.72f : 1;
                return 0.0005f + fullness * pose_.lips * bow * Oval(Across(t), 0.8f);
            };
            const auto line = [&](float t) {
                // The stroke is moved outwards by 0.9 of its half width, so that it overlaps the
                // opening only slightly; the extra 2% covers the corners.
                return Vec2(Across(t) * HalfWidth() * 1.02f, edge(Across(t)) + side * halfWidth(t) * 0.9f);
            };
            Mesh mesh = Ridge(kMouthColumns, line, halfWidth, [](Vec2 at) { return OnFace(at, 0.003f); });
            return mesh.Edit([shade](Vertex& vertex) {
                vertex.surface = SkinSurface(Pigment::Skin, 1, {0.3f, 0.2f});
                vertex.color = {Vec3(shade), 1};
                vertex.uv = kLipSwatch;
            });
        };
        return lip([this](float a) { return Top(a); }, 1, 0.0032f, 0.8f)
            .Add(lip([this](float a) { return Bottom(a); }, -1, 0.0046f, 0.92f));
    }

    /// Hangs over the lower lip; at rest it has no size.
    Mesh Tongue() const {
        const float out = pose_.tongueOut;
        const Mesh tongue = Patch(6, 2, [&](float u, float v) {
            const float a = Across(u);
            // Greatest at the tip, where v is 0, and nothing at the root. Fully out, the middle of
            // the tip hangs 43 mm below the upper lip's edge and 14 mm forwards.
            const float droop = (1 - v) * Oval(a, 0.4f) * out;
            Vertex vertex = OnFace({0.006f + 0.017f * a * out, Top(0) - 0.009f * out - 0.034f * droop}, 0.005f);
            vertex.position.z += 0.014f * droop;
            // The skull's normal no longer fits a sheet that hangs free, so a rounded one is made
            // up.
            vertex.normal = Normalized({0.5f * a, v - 0.5f, 1});
            return vertex;
        });
        return Painted(tongue, Rgb(0xF56C80));
    }

    const MouthPose& pose_;
};

/// Builds a part for each eye, and binds it to that side's socket or, without `socket`, to the head.
Mesh ForBothEyes(const Face& face, Mesh (Eye::*part)() const, bool socket) {
    Mesh left = (Eye(face, face.left).*part)();
    Mesh right = (Eye(face, face.right).*part)();
    // The left part is built from its own pose as if it were a right one, then mirrored across the
    // middle of the head.
    left.Transform(Scale({-1, 1, 1})).BindTo(figure::BoneIndex(socket ? "SocketLeft" : "Head"));
    return left.Add(right.BindTo(figure::BoneIndex(socket ? "SocketRight" : "Head")));
}

}  // namespace

// The parts must be joined in the same order for every face, or vertices of one shape would not
// match those of another.
Mesh Features(const Face& face) {
    return Mouth(face.mouth)
        .Build()
        .BindTo(figure::BoneIndex("Head"))
        .Add(ForBothEyes(face, &Eye::Brow, false))
        .Add(ForBothEyes(face, &Eye::Surround, true));
}

Mesh Eyes(const Face& face) {
    return ForBothEyes(face, &Eye::Ball, true);
}

}  // namespace art::passenger
