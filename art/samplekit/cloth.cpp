/*
 * Cuts meshes along the zero line of a field and builds garments from the parts. Scissors does the
 * splitting, and both Take and Pipe rest on it. A Cloth keeps two meshes: the plain one, still
 * without colour, and the dyed one. Dye and Stripe move cloth from the first to the second,
 * whereas Cut and Trim see only the first, so cuts and trims along a border must come before that
 * area is dyed. Finish colours whatever is still plain and joins the two.
 */
#include "art/samplekit/cloth.h"

#include <map>

#include "art/kit/occlusion.h"
#include "art/samplekit/physique.h"

namespace art::doll {
namespace {

constexpr float kWeave = 0.032f;  ///< metres between the vertices of cloth
// A budget that a garment with this weave comes nowhere near, so its vertices stay evenly spread.
constexpr int kAllTriangles = 1'000'000;

using Edge = std::pair<std::uint32_t, std::uint32_t>;

/// Sorts a mesh's triangles to the two sides of a border, splitting those that cross it.
class Scissors {
public:
    // Works on a copy of the vertices and appends new ones behind the originals, so the mesh's own
    // indices stay valid. A vertex exactly on the border, at 0, counts as outside.
    Scissors(const Mesh& mesh, const Field& region) : vertices(mesh.vertices), region_(region) {
        for (const Vertex& vertex : vertices) within_.push_back(region(vertex.position) > 0);
        for (auto corner = mesh.indices.begin(); corner != mesh.indices.end(); corner += 3)
            Sort({corner[0], corner[1], corner[2]});
    }

    // Both sides start from the full list of vertices, and Compact drops those that a side does
    // not use.
    Mesh Side(bool within) const { return Mesh{vertices, sides_[within]}.Compact(); }

    std::vector<Vertex> vertices;
    std::vector<Edge> border;

private:
    void Sort(std::array<std::uint32_t, 3> corners) {
        const auto add = [this](bool side, std::initializer_list<std::uint32_t> indices) {
            sides_[side].insert(sides_[side].end(), indices);
        };
        // The names refer to the array's places, so rotating the array changes what they hold.
        // Rotation keeps the winding, and at most two turns bring the corner that is alone on its
        // side to the front.
        auto& [lone, next, last] = corners;
        if (within_[lone] == within_[next] && within_[next] == within_[last]) {
            add(within_[lone], {lone, next, last});
            return;
        }
        while (within_[next] != within_[last]) std::rotate(corners.begin(), corners.begin() + 1, corners.end());
        // The smaller index goes first, so both triangles on an edge look up the same key and
        // share one new vertex. Otherwise the cut could tear open.
        const std::uint32_t out = Crossing(std::minmax(lone, next));
        const std::uint32_t back = Crossing(std::minmax(lone, last));
        add(within_[lone], {lone, out, back});
        add(!within_[lone], {out, next, last, out, last, back});
        // The lone corner may be on either side of the border, so the direction of these segments
        // says nothing about where the region lies.
        border.emplace_back(out, back);
    }

    std::uint32_t Crossing(Edge edge) {
        constexpr int kHalvings = 10;
        // Reserves the index that the push_back below will fill. Nothing may be appended in
        // between.
        const auto [known, isNew] = crossings_.emplace(edge, vertices.size());
        if (!isNew) return known->second;
        Vertex from = vertices[edge.first];
        const Vertex to = vertices[edge.second];
        float t = 0.5f;
        for (int i = 0; i < kHalvings; ++i) {
            // Bisection: with the border at 0.7 of the edge, t goes 0.5, 0.75, 0.625 and so on.
            // Ten steps come within 0.0005 of the edge's length.
            const bool crossed = (region_(Lerp(from.position, to.position, t)) > 0) != within_[edge.first];
            t += std::ldexp(crossed ? -0.25f : 0.25f, -i);
        }
        // Only position, normal and colour are blended. Everything else stays as it was at the
        // edge's first end.
        from.position = Lerp(from.position, to.position, t);
        from.normal = Normalized(Lerp(from.normal, to.normal, t));
        from.color = Lerp(from.color, to.color, t);
        vertices.push_back(from);
        return known->second;
    }

    const Field& region_;
    std::vector<bool> within_;
    std::map<Edge, std::uint32_t> crossings_;
    std::array<std::vector<std::uint32_t>, 2> sides_;
};

}  // namespace

Mesh Dyed(Mesh mesh, Ink ink, float gloss) {
    return mesh.Edit([=](Vertex& vertex) {
        // Packs the ink beside the finish: kLightB gives 1/3 and 1, kUndyed gives 1 and 1. The
        // glow in y is kept.
        vertex.surface = {gloss, vertex.surface.y, static_cast<float>(ink.pair) / kUndyed.pair, ink.tone};
    });
}

Material MaskMaterial(std::string name, const Swatches& swatches) {
    // Ordered like Swatches: for each pair the light colour goes to the property ending in 2 and
    // the shade to the one ending in 1.
    constexpr std::array kProperties{"_Color_A_2", "_Color_A_1", "_Color_B_2",
                                     "_Color_B_1", "_Color_C_2", "_Color_C_1"};
    Material material{.name = std::move(name), .shader = "ColorMask", .vectors = {{"_MaskRemap", {0, 1, -0.3f, 0.6f}}}};
    for (std::size_t i = 0; i < swatches.size(); ++i) material.colors[kProperties[i]] = Rgb(swatches[i]);
    return material;
}

Mesh Take(Mesh& mesh, const Field& region) {
    const Scissors scissors(mesh, region);
    // Safe to overwrite, as the scissors hold their own copy.
    mesh = scissors.Side(/*within=*/false);
    return scissors.Side(/*within=*/true);
}

Mesh Pipe(Mesh mesh, const Field& region, Piping piping) {
    constexpr std::uint32_t kRingSides = 6;
    const Scissors scissors(mesh, region);
    // Half the height of the roll, which goes at least as deep as it rises. A hem with rise 0.005
    // and depth 0.027 gets 0.016.
    const float thickness = (piping.rise + std::max(piping.depth, piping.rise)) / 2;
    Mesh roll;
    std::map<std::uint32_t, std::uint32_t> rings;
    const auto ringAt = [&](std::uint32_t index) {
        // One ring per border vertex, shared by the segments that meet there, which keeps the roll
        // unbroken.
        const auto [ring, isNew] = rings.emplace(index, roll.vertices.size());
        const Vertex& at = scissors.vertices[index];
        const Vec3 slope = Gradient(region, at.position, piping.width);
        // The slope without its part along the normal: it lies in the surface, square to the
        // border and towards the region.
        const Vec3 across = Normalized(slope - at.normal * glm::dot(slope, at.normal));
        for (std::uint32_t side = 0; isNew && side < kRingSides; ++side) {
            const Vec2 round = OnCircle((static_cast<float>(side) + 0.5f) / kRingSides);
            // The half step gives the hexagon a flat top and bottom. Its highest corners land on
            // the rise and its lowest at twice the thickness beneath, so 0.005 and 0.016 span
            // 0.005 to -0.027.
            const float height = piping.rise + thickness * (round.x / OnCircle(0.5f / kRingSides).x - 1);
            roll.vertices.push_back({at.position + at.normal * height + across * round.y * piping.width,
                                     at.normal * round.x + across * round.y});
        }
        return ring->second;
    };
    for (const Edge& edge : scissors.border) {
        const std::uint32_t from = ringAt(edge.first);
        const std::uint32_t to = ringAt(edge.second);
        for (std::uint32_t side = 0; side < kRingSides; ++side) {
            const std::uint32_t next = (side + 1) % kRingSides;
            roll.indices.insert(roll.indices.end(),
                                {from + side, to + side, to + next, from + side, to + next, from + next});
        }
    }
    // Segments run either way, so the triangles are wound afterwards by their normals.
    return roll.WindToNormals().Simplify(roll.TriangleCount() / 3);
}

Contour Oval(Vec2 radii, int sides) {
    Contour oval;
    for (int i = 0; i < sides; ++i) oval.push_back(OnCircle(static_cast<float>(i) / sides) * radii);
    return oval;
}

Vec3 OnFront(const Field& surface, Vec2 front, float lift) {
    // Cast backwards from z = 0.5, so it meets the frontmost surface, which must lie behind that
    // plane. The lift is along +Z, not along the normal.
    return CastOnto(surface, {front, 0.5f}, -kForward).position + kForward * lift;
}

Mesh Patch(const Field& surface, Vec2 center, const Contour& shape, float edgeLift, float lift) {
    Mesh patch;
    const auto add = [&](Vec2 offset, float height) {
        Vertex& vertex = patch.vertices.emplace_back(CastOnto(surface, {center + offset, 0.5f}, -kForward));
        vertex.position.z += height;
    };
    add({}, lift);
    const auto count = static_cast<std::uint32_t>(shape.size());
    for (std::uint32_t i = 0; i < count; ++i) {
        add(shape[i] * 0.6f, lift);
        add(shape[i], edgeLift);
        // Vertex 0 is the middle; corner i has its inner vertex at 1 + 2i and its outer one right
        // after. The last corner wraps round to 1. Sixteen corners make 33 vertices and 48
        // triangles.
        const std::uint32_t inner = 1 + 2 * i;
        const std::uint32_t next = 1 + 2 * ((i + 1) % count);
        patch.indices.insert(patch.indices.end(), {0, inner, next, inner, inner + 1, next + 1, inner, next + 1, next});
    }
    return patch.WindToNormals();
}

// The field is captured by copy, so a temporary may be passed. The plain mesh is built from
// surface_, which therefore has to be declared before it.
Cloth::Cloth(const Field& body, float gap)
    : surface_([=](Vec3 point) { return body(point) - gap; }),
      gap_(gap),
      plain_(MeshField(surface_, kBodyBounds, kWeave, kAllTriangles)) {
    BakeOcclusion(plain_, surface_, {kFigureOcclusion.reaches, 0.6f});
}

Cloth& Cloth::Cut(const Field& region, Ink hem, float width) {
    // Sewn before the cut, while the border still runs through the cloth. It reaches 6 mm past the
    // gap, into the body, so no slit shows.
    Trim(region, hem, {.width = width, .depth = gap_ + 0.006f});
    Take(plain_, region);
    return *this;
}

Cloth& Cloth::Dye(const Field& region, Ink ink) {
    // What has been dyed has left plain_, so the first dye on a spot wins.
    return Add(Take(plain_, region), ink);
}

Cloth& Cloth::Stripe(float bottom, float top, Ink ink) {
    Mesh stripe = Take(plain_, Above(bottom));
    // Cloth above the stripe goes back undyed, so further stripes can still be cut from it.
    plain_.Add(Take(stripe, Above(top)));
    return Add(stripe, ink);
}

Cloth& Cloth::Trim(const Field& region, Ink ink, Piping piping) {
    return Add(Pipe(plain_, region, piping), ink);
}

Cloth& Cloth::Sew(Vec2 center, const Contour& shape, Ink ink, int layer) {
    // Layer 0 has its edge at 0.002 and its middle at 0.005; layer 1 starts at 0.006, just clear
    // of it.
    const float lift = 0.004f * static_cast<float>(layer);
    return Add(Patch(surface_, center, shape, lift + 0.002f, lift + 0.005f), ink);
}

Cloth& Cloth::Add(const Mesh& extra, Ink ink, float gloss) {
    dyed_.Add(Dyed(extra, ink, gloss));
    return *this;
}

Mesh Cloth::Finish(Ink ink) {
    // Works on copies, so the cloth and its surface can still be used afterwards.
    return Dyed(plain_, ink).Add(dyed_);
}

}  // namespace art::doll
