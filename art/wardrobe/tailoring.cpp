/*
 * Makes cloth out of the body's surface and sews further pieces from it. `Shell` pushes the skin
 * outwards and `Drape` casts rows of points round the hips, each for a slim and a stout figure
 * whose vertices match one to one. `Cut` trims cloth, and `Panel`, `Hem` and `Pin` derive pieces
 * from it. The vertices of those pieces come from `AddMix`, which blends skin weights and blend
 * shapes along with positions, into a mesh begun by `EmptyLike`. `Hem` needs an opening, so cloth
 * is cut before it is hemmed.
 */
#include "art/wardrobe/tailoring.h"

#include <map>
#include <set>
#include <span>

#include "art/figure/physique.h"
#include "art/figure/skinning.h"
#include "art/kit/outline.h"

namespace art::wardrobe {
namespace {

using namespace figure;
using Index = std::uint32_t;

// One vertex's part in a mix. The weights of a mix must add up to 1, or the new point would drift
// towards the origin.
struct Share {
    Index vertex;
    float weight = 1;
};

/// The vertex that follows a corner round its triangle.
Index NextCorner(const Mesh& mesh, std::size_t corner) {
    // Corner 4 leads to 5, and corner 5 wraps back to 3, the first of its triangle.
    return mesh.indices[corner - corner % 3 + (corner + 1) % 3];
}

/// No vertices yet, but the blend shapes of `cloth`.
Mesh EmptyLike(const Mesh& cloth) {
    Mesh mesh;
    // `AddMix` reaches the shapes by index, so they must match those of the cloth in number and
    // order.
    for (const Morph& morph : cloth.morphs) mesh.morphs.push_back({morph.name});
    return mesh;
}

/// Appends to `mesh` a mix of some vertices of `cloth`.
Index AddMix(Mesh& mesh, const Mesh& cloth, std::initializer_list<Share> shares) {
    const auto mix = [shares](const auto& valueAt) {
        decltype(valueAt(0)) sum{};
        for (const Share& share : shares) sum += valueAt(share.vertex) * share.weight;
        return sum;
    };
    // Whatever is not mixed below stays as it was in the first share, so the order of the shares
    // matters.
    Vertex vertex = cloth.vertices[shares.begin()->vertex];
    vertex.position = mix([&](Index i) { return cloth.vertices[i].position; });
    vertex.normal = Normalized(mix([&](Index i) { return cloth.vertices[i].normal; }));
    vertex.color = mix([&](Index i) { return cloth.vertices[i].color; });
    Influences influences;
    for (const Share& share : shares) influences.Add(cloth.vertices[share.vertex], share.weight);
    influences.ApplyTo(vertex);
    mesh.vertices.push_back(vertex);
    // The shapes grow in step with the vertices, so that the returned index is good for both.
    for (std::size_t m = 0; m < cloth.morphs.size(); ++m) {
        mesh.morphs[m].positions.push_back(mix([&](Index i) { return cloth.morphs[m].positions[i]; }));
        mesh.morphs[m].normals.push_back(mix([&](Index i) { return cloth.morphs[m].normals[i]; }));
    }
    return static_cast<Index>(mesh.vertices.size() - 1);
}

/// How far along the way from `inside` to `beyond` the field turns positive.
float Crossing(const Field& outside, Vec3 inside, Vec3 beyond) {
    // Halves the interval eight times, which places a single crossing to within 0.002 of the
    // edge's length. For a crossing at 0.3 the guesses run 0.5, 0.25, 0.375, 0.3125. `inside` must
    // be where the field is negative.
    float along = 0.5f;
    for (float step = 0.25f; step > 0.001f; step /= 2) along += outside(Lerp(inside, beyond, along)) < 0 ? step : -step;
    return along;
}

/// The edges of `cloth`, each a closed loop with the cloth on its left.
std::vector<std::vector<Index>> Openings(const Mesh& cloth) {
    // Two triangles that share an edge run along it in opposite directions, so an edge without its
    // reverse is on the border. This works only if neighbouring triangles share vertices rather
    // than holding copies.
    std::set<std::pair<Index, Index>> edges;
    for (std::size_t corner = 0; corner < cloth.indices.size(); ++corner) {
        edges.emplace(cloth.indices[corner], NextCorner(cloth, corner));
    }
    // Holds one onward step for each vertex, so openings are taken not to touch at a point.
    std::map<Index, Index> next;
    for (const auto& edge : edges) {
        if (!edges.contains({edge.second, edge.first})) next.insert(edge);
    }
    std::vector<std::vector<Index>> loops;
    while (!next.empty()) {
        loops.emplace_back();
        // Each step is taken out of the map as it is walked. Back at the start the key is gone,
        // `extract` gives an empty node and the loop is complete.
        for (auto step = next.extract(next.begin()); step; step = next.extract(step.mapped())) {
            loops.back().push_back(step.key());
        }
    }
    return loops;
}

/// Drops the points of `loop` that hardly bend it.
void Straighten(std::vector<Index>& loop, const Mesh& cloth) {
    constexpr float kLongestStep = 0.085f;
    // The finer pass goes first, so that the flattest points are gone before the coarser one
    // measures what is left.
    for (const float tolerance : {0.0004f, 0.0011f}) {
        for (std::size_t i = 0; i < loop.size(); ++i) {
            const auto at = [&](std::size_t place) { return cloth.vertices[loop[place % loop.size()]].position; };
            const Vec3 chord = at(i + 1) - at(i + loop.size() - 1);
            // The distance of the point from the straight line between its two neighbours.
            const float bend = glm::length(glm::cross(at(i + 1) - at(i), Normalized(chord)));
            // The limit on the chord keeps a straight stretch from losing all its points. After an
            // erasure the next point slides into place `i` and is passed over, which thins a run
            // evenly.
            if (bend < tolerance && glm::length(chord) < kLongestStep) loop.erase(loop.begin() + static_cast<int>(i));
        }
    }
}

/// The way that cloth stands off from each vertex: the normals, evened out so that it bridges an armpit.
std::vector<Vec3> StandOff(const Mesh& body) {
    std::vector<Vec3> sums(body.vertices.size());
    for (std::size_t corner = 0; corner < body.indices.size(); ++corner) {
        const Vertex& own = body.vertices[body.indices[corner]];
        const Vertex& neighbour = body.vertices[NextCorner(body, corner)];
        // The neighbour lies in front of this vertex's tangent plane, so the surface is concave
        // here and the two normals are blended.
        const bool inHollow = glm::dot(neighbour.position - own.position, own.normal) > 0;
        sums[body.indices[corner]] += inHollow ? own.normal + neighbour.normal : own.normal;
    }
    for (Vec3& sum : sums) sum = Normalized(sum);
    return sums;
}

// The shift of a skin point for the chest shape. It fades from a centre 0.045 to either side at
// height 1.17, reaching 0.14 up but only 0.1 down, and is nothing where z is 0 or less. At the
// centre, with z at least 0.05, it comes to 0.045 forwards and 0.0045 sideways.
Vec3 Bust(Vec3 point) {
    const Vec2 away =
        (Vec2(std::abs(point.x), point.y) - Vec2(0.045f, 1.17f)) / Vec2(0.12f, point.y > 1.17f ? 0.14f : 0.1f);
    return Vec3(0.1f * point.x, 0, 0.045f) * SmoothStep(1, 0, glm::length(away)) * SmoothStep(0, 0.05f, point.z);
}

// The rows and columns depend on the measures alone and not on the physique, so drapes of two
// figures have matching vertices.
Mesh DrapeOn(const Physique& physique, float waist, float hem, float gap, float flare) {
    constexpr float kWidest = 0.89f;  ///< from this height down the cloth hangs free
    const Field hips = [&physique](Vec3 point) {
        const Vec3 p = sdf::Mirrored(point);
        return sdf::SmoothMin(physique.Trunk(p), physique.Leg(p), 0.025f);
    };
    // Above the widest place the rows lie close: a full figure's flank curves in there, and cloth drawn straight
    // from row to row would stand out through a top worn over it.
    std::vector<float> heights{waist};
    for (const float height : {0.945f, 0.917f, kWidest, 0.84f, 0.77f, 0.69f, 0.61f}) {
        // Skips rows that would crowd the waist or the hem into slivers. From 0.945 to 0.56 this
        // leaves eight rows: 0.945, 0.917, 0.89, 0.84, 0.77, 0.69, 0.61 and 0.56.
        if (height < waist - 0.01f && height > hem + 0.03f) heights.push_back(height);
    }
    heights.push_back(hem);

    Mesh mesh;
    std::vector<float> reach(kTrunkColumns);
    for (const float height : heights) {
        const auto row = static_cast<Index>(mesh.vertices.size());
        for (Index column = 0; column < kTrunkColumns; ++column) {
            const Vec2 around = OnCircle(static_cast<float>(column) / kTrunkColumns);
            const Vec3 outwards{around.y, 0, around.x};
            // Rows below 0.84 cast from 0.84 again, so the outline of the separate legs does not
            // shape them.
            const Vec3 axis{0, std::max(height, 0.84f), -0.01f};
            const float skin = glm::distance(axis, CastOutwards(hips, axis, outwards));
            // Below the widest place a column never draws in again: it keeps the farthest reach of
            // the rows above it.
            reach[column] = height < kWidest ? std::max(reach[column], skin) : skin;
            // The flare is counted from 0.87 down. At a hem of 0.56 the fall is 0.31, and a flare
            // of 0.21 moves the sides out by 0.070 or 0.060 in alternate columns, which makes the
            // pleats.
            const float fall = std::max(kWidest - 0.02f - height, 0.0f);
            // It flares to the sides only: front and back it stays near the legs, and so lies on the lap when sitting.
            const float spread = Lerp(-0.05f, flare, Square(outwards.x)) + (column % 2 == 0 ? 0.015f : -0.015f);
            mesh.vertices.push_back({Vec3(0, height, axis.z) + outwards * (reach[column] + gap + fall * spread)});
            // The first row has nothing above it to be joined to.
            if (row == 0) continue;
            const Index a = row + column;
            const Index b = row + (column + 1) % kTrunkColumns;
            mesh.indices.insert(mesh.indices.end(), {a, b, b - kTrunkColumns, a, b - kTrunkColumns, a - kTrunkColumns});
        }
    }
    return mesh.SmoothNormals();
}

}  // namespace

Mesh Shell(const std::function<float(Vec3)>& gap) {
    // The cosine of 60 degrees, as both directions have unit length.
    constexpr float kLeastAgreement = 0.5f;
    // The bodies and their directions are worked out on the first call and kept for later ones.
    static const Mesh slim = BodySurface(kSlim);
    static const Mesh stout = BodySurface(kStout);
    static const std::vector<Vec3> slimWays = StandOff(slim);
    static const std::vector<Vec3> stoutWays = StandOff(stout);
    Mesh shell = slim;
    // Bound while it still lies on the skin, before the gap moves its points.
    BindToBody(shell);
    Mesh wide = stout;
    Mesh buxom = slim;
    for (std::size_t i = 0; i < slim.vertices.size(); ++i) {
        const Vertex& skin = slim.vertices[i];
        // The gap is asked for at the slim figure's skin and used for all three shapes, so a
        // garment is measured only once.
        const float metres = gap(skin.position);
        shell.vertices[i].position += slimWays[i] * metres;
        // Under a stout arm the skin folds and its normals turn over: there the cloth stands off as on the slim figure.
        const bool turnedOver = glm::dot(stoutWays[i], slimWays[i]) < kLeastAgreement;
        wide.vertices[i].position += (turnedOver ? slimWays[i] : stoutWays[i]) * metres;
        buxom.vertices[i].position += slimWays[i] * metres + Bust(skin.position);
    }
    return AddGenderShape(shell.SmoothNormals(), wide.SmoothNormals()).AddMorph(kChestShape, buxom.SmoothNormals());
}

Mesh Drape(float waist, float hem, float gap, float flare) {
    constexpr float kLegBlend = 0.1f;
    Mesh drape = DrapeOn(kSlim, waist, hem, gap, flare);
    BindToBody(drape, kLegBlend);
    return AddGenderShape(drape, DrapeOn(kStout, waist, hem, gap, flare));
}

// Triangles that straddle the border are split there; the others are kept or dropped whole. The
// field is looked at only in the corners, so a detail smaller than a triangle can be missed. Zero
// counts as outside.
Mesh Cut(const Mesh& cloth, const Field& outside) {
    Mesh piece = EmptyLike(cloth);
    // Remembers the vertex made for each crossing, with the inner end first whichever way a
    // triangle runs along the edge. Neighbours thus share their new vertices, as `Openings`
    // requires. A kept corner is filed under itself twice.
    std::map<std::pair<Index, Index>, Index> made;
    const auto between = [&](Index inside, Index beyond) {
        const auto [entry, isNew] = made.try_emplace({inside, beyond});
        if (isNew) {
            const float t = inside == beyond
                                ? 0
                                : Crossing(outside, cloth.vertices[inside].position, cloth.vertices[beyond].position);
            entry->second = AddMix(piece, cloth, {{inside, 1 - t}, {beyond, t}});
        }
        return entry->second;
    };
    const auto kept = [&](Index vertex) { return outside(cloth.vertices[vertex].position) < 0; };
    for (std::size_t first = 0; first < cloth.indices.size(); first += 3) {
        std::vector<Index> polygon;
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const Index from = cloth.indices[first + corner];
            const Index to = cloth.indices[first + (corner + 1) % 3];
            if (kept(from)) polygon.push_back(between(from, from));
            if (kept(from) != kept(to)) polygon.push_back(kept(from) ? between(from, to) : between(to, from));
        }
        // One kept corner gives a triangle and two give a four-sided figure, cut here into two
        // triangles. With none kept the polygon is empty and nothing is added.
        for (std::size_t i = 2; i < polygon.size(); ++i) {
            piece.indices.insert(piece.indices.end(), {polygon[0], polygon[i - 1], polygon[i]});
        }
    }
    return piece;
}

Mesh Panel(const Mesh& cloth, const std::vector<Vec2>& corners, float lift) {
    // Keeps the front half only, since the corners say nothing of depth and would cut through the
    // back as well.
    Mesh panel = Cut(cloth, [](Vec3 p) { return -p.z; });
    // Makes either order of the corners work by turning the edges of a clockwise figure round.
    const float winding = SignedArea(corners) > 0 ? 1 : -1;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 edge = (corners[(i + 1) % corners.size()] - corners[i]) * winding;
        // Negative to the left of the edge: from (0, 0) to (1, 0) a point at y = 1 gives -1 and
        // stays. Cutting once for each edge leaves what lies inside them all, hence the need for a
        // convex figure.
        panel = Cut(panel, [&](Vec3 p) { return glm::dot(Vec2(p) - corners[i], Vec2(edge.y, -edge.x)); });
    }
    return panel.Edit([lift](Vertex& vertex) { vertex.position += vertex.normal * lift; });
}

Mesh Hem(const Mesh& cloth, Vec3 near, float radius, float depth) {
    // Compares the middles of the openings' bounds, so `near` need only be closer to the right one
    // than to the others. The cloth must have at least one opening.
    std::vector<Index> loop = std::ranges::min(Openings(cloth), {}, [&](const std::vector<Index>& opening) {
        Bounds bounds;
        for (const Index vertex : opening) bounds.Enclose(cloth.vertices[vertex].position);
        return glm::distance(bounds.Center(), near);
    });
    Straighten(loop, cloth);

    // The section, as steps past the edge and away from the skin.
    const Vec2 section[] = {{-1.4f * radius, -0.002f},
                            {-0.5f * radius, 0.75f * radius},
                            {0.7f * radius, 0.3f * radius},
                            {0.3f * radius, -depth}};
    // The normals for the four points of the section, set by hand so that a few flat strips are
    // shaded as a round roll.
    constexpr Vec2 kFacing[] = {{-0.8f, 0.6f}, {-0.2f, 1}, {0.7f, 0.7f}, {1, -0.2f}};
    constexpr Index kPoints = std::size(kFacing);
    const auto count = static_cast<Index>(loop.size());
    Mesh hem = EmptyLike(cloth);
    for (Index i = 0; i < count; ++i) {
        const Vec3 along =
            cloth.vertices[loop[(i + 1) % count]].position - cloth.vertices[loop[(i + count - 1) % count]].position;
        const Vec3 away = cloth.vertices[loop[i]].normal;
        // The cloth lies to the left of the loop, so this product points to the right, out past
        // the edge.
        const Vec3 past = Normalized(glm::cross(along, away));
        for (Index point = 0; point < kPoints; ++point) {
            // A single share copies the edge vertex with its weights and shapes, so the band moves
            // with the edge it is sewn to.
            const Index a = AddMix(hem, cloth, {{loop[i]}});
            hem.vertices[a].position += past * section[point].x + away * section[point].y;
            hem.vertices[a].normal = Normalized(past * kFacing[point].x + away * kFacing[point].y);
            // The same point of the section at the next step of the loop. The remainder joins the
            // last step to the first: with 10 steps, 38 leads to 2.
            const Index b = (a + kPoints) % (count * kPoints);
            if (point + 1 < kPoints) hem.indices.insert(hem.indices.end(), {a, a + 1, b + 1, a, b + 1, b});
        }
    }
    return hem;
}

// Finds the triangle over `at` as seen along z and carries the trinket on it. Only the trinket's
// positions, normals and indices are used; its colours give way to the cloth's, so dye it after
// pinning.
Mesh Pin(const Mesh& cloth, Vec2 at, Mesh trinket, float side) {
    for (std::size_t first = 0; first < cloth.indices.size(); first += 3) {
        const std::span corner(&cloth.indices[first], 3);
        const auto area = [&](int from, int to) {
            return side * SignedArea({at, cloth.vertices[corner[from]].position, cloth.vertices[corner[to]].position});
        };
        // The area opposite each corner, which becomes that corner's weight once divided by the
        // whole. `side` reverses the sign, so that triangles facing backwards are the ones that
        // count.
        Vec3 share{area(1, 2), area(2, 0), area(0, 1)};
        const float whole = share.x + share.y + share.z;
        // The small allowance lets a point on the edge between two triangles belong to one of
        // them. Triangles that face the other way or are seen edge-on are passed over.
        if (std::min({share.x, share.y, share.z}) < -1e-7f || whole < 1e-6f) continue;
        share /= whole;

        Mesh pinned = EmptyLike(cloth);
        pinned.indices = trinket.indices;
        for (const Vertex& local : trinket.vertices) {
            // Every vertex gets the same mix, so the trinket keeps its form instead of stretching
            // with the cloth.
            Vertex& vertex = pinned.vertices[AddMix(
                pinned, cloth, {{corner[0], share.x}, {corner[1], share.y}, {corner[2], share.z}})];
            // Taken before the normal is replaced below, as it turns the trinket's +Z to the
            // cloth's own normal.
            const Quat turn = LookRotation(vertex.normal);
            vertex.position += turn * local.position;
            vertex.normal = turn * local.normal;
        }
        return pinned;
    }
    Expect(false, "There is no cloth to pin this to");
    return trinket;
}

Mesh Bodice(float gap, float hem, float sleeve) {
    // A point belongs to whichever is nearer, the arm or the trunk.
    const auto onArm = [](Vec3 p) { return kSlim.Arm(sdf::Mirrored(p)) < kSlim.Trunk(sdf::Mirrored(p)); };
    constexpr Vec3 kArmpit{0.14f, 1.18f, -0.01f};
    const bool isShort = sleeve < 0.25f;
    const Mesh shell = Shell([&](Vec3 p) {
        // Sleeves widen on their way to the cuff, short ones more. With a gap of 0.021, a sleeve
        // of 0.16 ends 0.0185 from the skin and one of 0.45 ends at 0.0159.
        const float sleeveGap = 0.5f * gap + (isShort ? 0.05f : 0.012f) * Clamp01(AlongArm(p));
        const float armpit = 0.012f * SmoothStep(0.11f, 0.05f, glm::distance(sdf::Mirrored(p), kArmpit));
        // The trunk's gap shrinks to half by height 1.32, which is what the sleeve starts with, so
        // the two meet evenly at the shoulder.
        return armpit + (onArm(p) ? sleeveGap : gap * Lerp(1.0f, 0.5f, SmoothStep(1.12f, 1.32f, p.y)));
    });
    // Cuts off the hands and everything below the hem in one go, leaving a waist opening and two
    // cuffs.
    const Mesh body = Cut(shell, [&](Vec3 p) { return onArm(p) ? AlongArm(p) - sleeve : hem - p.y; });
    // The neck is cut on a slant, lower in front: at 1.323 where z is 0.06, but at 1.355 where z
    // is -0.06.
    return Cut(body, [](Vec3 p) { return p.y - 1.342f + 0.27f * (p.z + 0.012f); });
}

}  // namespace art::wardrobe
