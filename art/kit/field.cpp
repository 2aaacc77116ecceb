/*
 * Works on surfaces given as signed distance functions, negative inside, and turns them into
 * meshes. SurfaceNet samples the field on a grid while it is constructed, and its Build then
 * places the vertices and joins them. MeshField thins that mesh, pulls it back onto the field and
 * takes the normals from the field's gradient. Sampling runs in parallel, so a field must bear
 * being called from several threads at once.
 */
#include "art/kit/field.h"

#include <array>

#include "art/kit/parallel.h"

namespace art {
namespace {

using Int3 = glm::ivec3;

/// Cells along each side of a block, which is sampled only if the surface may pass through it.
constexpr int kBlock = 4;
/// Cells from a block's middle within which the surface counts as near.
constexpr float kBandWidth = 5;
/// Metres inside a cover at which a vertex counts as hidden.
constexpr float kCoverDepth = 0.003f;
constexpr int kNoVertex = -1;

// The bits of the number are x, y and z: 5 is (1, 0, 1), and 1 << axis is one step along that
// axis.
Int3 CubeCorner(int corner) {
    return {corner & 1, (corner >> 1) & 1, corner >> 2};
}

/// Surface nets in a narrow band: one vertex in each cell that the surface crosses, one quad across each such edge.
class SurfaceNet {
public:
    // The size is rounded up to whole blocks with room to spare: 10 cells become 12, and 12 become
    // 16. The later members are sized from it, so the order in which the members are declared
    // matters.
    SurfaceNet(const Field& field, Bounds bounds, float cell)
        : origin_(bounds.min),
          cell_(cell),
          size_((Int3(bounds.Size() / cell) / kBlock + 1) * kBlock),
          samples_(static_cast<std::size_t>(size_.x) * size_.y * size_.z),
          vertexOf_(samples_.size(), kNoVertex),
          band_(size_.z / kBlock) {
        // Each slab writes only its own samples and its own list of cells, so no lock is needed
        // and the order of vertices does not depend on the threads.
        ParallelFor(size_.z / kBlock, [&](int slab) { SampleSlab(field, slab); });
    }

    Mesh Build() {
        std::vector<Int3> crossed;
        for (const std::vector<Int3>& slab : band_) {
            for (const Int3& cell : slab) {
                if (PlaceVertex(cell)) crossed.push_back(cell);
            }
        }
        // An edge that leaves a cell's first corner belongs to that cell, so a crossed one is
        // found by visiting just the cells that got a vertex.
        for (const Int3& cell : crossed) {
            for (int axis = 0; axis < 3; ++axis) JoinAcross(cell, axis);
        }
        return std::move(mesh_);
    }

private:
    std::size_t IndexOf(Int3 cell) const {
        return (static_cast<std::size_t>(cell.z) * size_.y + cell.y) * size_.x + cell.x;
    }

    void SampleSlab(const Field& field, int slab) {
        for (int y = 0; y < size_.y; y += kBlock) {
            for (int x = 0; x < size_.x; x += kBlock) SampleBlock(field, {x, y, slab * kBlock}, band_[slab]);
        }
    }

    void SampleBlock(const Field& field, Int3 first, std::vector<Int3>& band) {
        // The block's cells have corners up to 2.5 steps from its middle along each axis, or 4.33
        // diagonally, which the band's 5 covers. A block farther from the surface stores this one
        // value throughout, as only its sign will matter.
        const float middle = field(origin_ + (Vec3(first) + (kBlock - 1) / 2.0f) * cell_);
        const bool near = std::abs(middle) < cell_ * kBandWidth;
        for (int k = 0; k < kBlock * kBlock * kBlock; ++k) {
            const Int3 cell = first + Int3(k % kBlock, k / kBlock % kBlock, k / (kBlock * kBlock));
            samples_[IndexOf(cell)] = near ? field(origin_ + Vec3(cell) * cell_) : middle;
            // The last layer is left out because a cell also reads the corners one step further
            // along each axis.
            if (near && glm::all(glm::lessThan(cell, size_ - 1))) band.push_back(cell);
        }
    }

    /// Puts a vertex amid the points where the surface crosses the cell's edges; false if there are none.
    bool PlaceVertex(Int3 cell) {
        std::array<float, 8> distances{};
        for (int corner = 0; corner < 8; ++corner) distances[corner] = samples_[IndexOf(cell + CubeCorner(corner))];

        Vec3 sum;
        float crossings = 0;
        for (int corner = 0; corner < 8; ++corner) {
            for (int axis = 0; axis < 3; ++axis) {
                const float from = distances[corner];
                // A corner already at the far end of the axis is compared with itself and skipped,
                // so each of the twelve edges counts once.
                const float to = distances[corner | (1 << axis)];
                if ((from < 0) == (to < 0)) continue;
                Vec3 crossing = CubeCorner(corner);
                // Distances of -1 and 3 cross at -1 / -4 = 0.25 of the edge. The signs differ, so
                // the divisor is not zero.
                crossing[axis] = from / (from - to);
                sum += crossing;
                ++crossings;
            }
        }
        if (crossings == 0) return false;
        vertexOf_[IndexOf(cell)] = static_cast<int>(mesh_.vertices.size());
        mesh_.vertices.push_back({origin_ + (Vec3(cell) + sum / crossings) * cell_});
        return true;
    }

    /// Joins the four cells round the edge that leaves `cell` along `axis`, if the surface crosses it.
    void JoinAcross(Int3 cell, int axis) {
        const Int3 along = CubeCorner(1 << axis);
        const Int3 u = CubeCorner(1 << (axis + 1) % 3);
        const Int3 v = CubeCorner(1 << (axis + 2) % 3);
        const bool inside = samples_[IndexOf(cell)] < 0;
        if (inside == (samples_[IndexOf(cell + along)] < 0)) return;
        // An edge on the grid's lower border lacks some of the four cells around it.
        if (glm::any(glm::lessThan(cell - u - v, Int3(0)))) return;

        std::array quad{vertexOf_[IndexOf(cell)], vertexOf_[IndexOf(cell - u)], vertexOf_[IndexOf(cell - u - v)],
                        vertexOf_[IndexOf(cell - v)]};
        if (std::ranges::count(quad, kNoVertex) > 0) return;
        // Reversing the order when the edge starts outside makes all the triangles face the same
        // way relative to the surface.
        if (!inside) std::swap(quad[1], quad[3]);
        for (const int corner : {0, 1, 2, 0, 2, 3}) mesh_.indices.push_back(static_cast<std::uint32_t>(quad[corner]));
    }

    Vec3 origin_;
    float cell_;
    Int3 size_;
    std::vector<float> samples_;
    std::vector<int> vertexOf_;
    std::vector<std::vector<Int3>> band_;  ///< the cells near the surface, slab by slab
    Mesh mesh_;
};

}  // namespace

Vec3 Gradient(const Field& field, Vec3 point, float step) {
    Vec3 sum;
    // The four corners of a tetrahedron sum to zero, so the field's own value cancels and only its
    // slope is left, for four samples instead of six.
    for (const Vec3& corner : {Vec3(1, -1, -1), Vec3(-1, -1, 1), Vec3(-1, 1, -1), Vec3(1, 1, 1)}) {
        sum += corner * field(point + corner * step);
    }
    return glm::length(sum) > 1e-9f ? glm::normalize(sum) : kUp;
}

Vec3 SnapToSurface(const Field& field, Vec3 point, float reach) {
    constexpr int kSteps = 4;
    Vec3 snapped = point;
    for (int step = 0; step < kSteps; ++step) {
        // The limit is measured from the original point, so the steps together stay within
        // `reach`.
        snapped = engine::MoveTowards(point, snapped - Gradient(field, snapped) * field(snapped), reach);
    }
    return snapped;
}

Vertex CastOnto(const Field& field, Vec3 origin, Vec3 direction, float reach) {
    constexpr int kSteps = 64;
    constexpr float kTouching = 1e-4f;
    constexpr float kCaution = 0.9f;  // blended fields overstate their distances a little
    constexpr float kNormalStep = 0.004f;

    const engine::Ray ray{origin, Normalized(direction)};
    float travelled = 0;
    for (int step = 0; step < kSteps && travelled < reach; ++step) {
        const float distance = field(ray.At(travelled));
        // Advances by nearly the distance to the surface: a wall 1 ahead is approached at 0.9,
        // then 0.99. A start inside steps back once and stops. A miss still returns a vertex, at
        // `reach` or wherever the steps ran out.
        travelled = std::min(travelled + distance * kCaution, reach);
        if (distance < kTouching) break;
    }
    return {ray.At(travelled), Gradient(field, ray.At(travelled), kNormalStep)};
}

Mesh MeshField(const Field& field, Bounds bounds, float cell, int triangles, const Field& cover) {
    Expect(!bounds.IsEmpty() && cell > 0, "a field needs bounds and a cell size to be meshed");
    Mesh mesh = SurfaceNet(field, bounds, cell).Build();
    mesh.Simplify(triangles).Edit([&](Vertex& vertex) {
        // Thinning shifts the surface, so vertices are pulled back after it, by a cell at most.
        // The normal is taken at the corrected place and must come second.
        vertex.position -= Gradient(field, vertex.position) * std::clamp(field(vertex.position), -cell, cell);
        vertex.normal = Gradient(field, vertex.position, cell * 0.9f);
    });
    // The cover is optional. Vertices just under it stay, so the mesh runs on a little beneath its
    // edge.
    if (cover) mesh.RemoveWhere([&](Vec3 point) { return cover(point) < -kCoverDepth; });
    return mesh;
}

}  // namespace art
