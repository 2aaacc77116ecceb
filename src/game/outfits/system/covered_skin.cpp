/*
 * Finds the skin vertices that close, opaque cloth lies over and hands them to the body's renderer
 * to hide. CoveredSkin::Refresh compares what is worn with its last snapshot and goes on only
 * after a change. It then sorts each garment's cloth triangles into a TriangleGrid, probes it with
 * a short segment along the vertex normals in VerticesUnder, and joins the results.
 * AwayFromOpenings shrinks the joined area last, so that its rim keeps its skin.
 */
#include "game/outfits/system/covered_skin.h"

#include <algorithm>

#include "engine/assets/material.h"
#include "engine/assets/mesh.h"
#include "engine/render/renderer.h"

namespace game::Halvard::Garmentry {
namespace {

using engine::Bounds;
using engine::Mesh;
using engine::Renderer;
using engine::Vec3;
using Cell = glm::ivec3;

constexpr float kDip = 0.005f;     ///< metres that cloth may sink into the skin where a joint bends
constexpr float kCell = 0.04f;     ///< metres
constexpr int kMostCells = 128;    ///< along each axis
constexpr int kRings = 2;          ///< of neighbours round an opening that keep their skin
constexpr float kLongest = 0.08f;  ///< metres: a longer triangle, of a coarse level, could span a bare band

/// Whether the segment from `from` to `to` passes through the triangle, from either side.
bool Crosses(Vec3 from, Vec3 to, Vec3 a, Vec3 b, Vec3 c) {
    // For a 4 cm probe square to a triangle with 1 mm legs, `det` is 0.04 * 1e-6 = 4e-8, so this
    // rejects near-parallel segments and triangles of almost no area.
    constexpr float kFlat = 1e-14f;
    const Vec3 along = to - from;
    const Vec3 ab = b - a;
    const Vec3 ac = c - a;
    const Vec3 p = glm::cross(along, ac);
    const float det = glm::dot(ab, p);
    if (std::abs(det) < kFlat) return false;
    const Vec3 s = from - a;
    // `u` and `v` are the weights of corners `b` and `c` at the meeting point. Dividing by the
    // signed `det` makes a hit from the back count too.
    const float u = glm::dot(s, p) / det;
    if (u < 0 || u > 1) return false;
    const Vec3 q = glm::cross(s, ab);
    const float v = glm::dot(along, q) / det;
    if (v < 0 || u + v > 1) return false;
    const float t = glm::dot(ac, q) / det;
    return t >= 0 && t <= 1;
}

/// A garment's triangles sorted into cubes, so that a short segment meets only a few of them.
class TriangleGrid {
public:
    TriangleGrid(const Mesh& mesh, std::span<const int> subMeshes) : positions_(mesh.positions) {
        for (const int subMesh : subMeshes) {
            const std::span<const std::uint32_t> triangles = mesh.Triangles(subMesh);
            corners_.insert(corners_.end(), triangles.begin(), triangles.end());
        }
        for (const std::uint32_t corner : corners_) bounds_.Enclose(positions_[corner]);
        // Without triangles there are no cells, so `Crossed` has to stop at its bounds test:
        // `CellOf` would clamp to -1.
        if (bounds_.IsEmpty()) return;
        size_ = glm::clamp(Cell(glm::ceil(bounds_.Size() / kCell)), 1, kMostCells);
        Sort();
    }

    bool Crossed(Vec3 from, Vec3 to) const {
        const Bounds segment{glm::min(from, to), glm::max(from, to)};
        return segment.Overlaps(bounds_) && AnyCellIn(segment, [&](int cell) { return CrossedIn(cell, from, to); });
    }

private:
    // Points outside land in the border cells. Across 0.08 m, two cells, a point on the far face
    // gives 2 and is pulled back to 1.
    Cell CellOf(Vec3 point) const {
        return glm::clamp(Cell(glm::floor((point - bounds_.min) / kCell)), Cell(0), size_ - 1);
    }
    int Index(Cell cell) const { return (cell.z * size_.y + cell.y) * size_.x + cell.x; }

    /// Whether `visit` says yes for any cell that `box` touches; it stops at the first.
    template <class Visit>
    bool AnyCellIn(const Bounds& box, Visit&& visit) const {
        const Cell low = CellOf(box.min);
        const Cell high = CellOf(box.max);
        for (int z = low.z; z <= high.z; ++z) {
            for (int y = low.y; y <= high.y; ++y) {
                for (int x = low.x; x <= high.x; ++x) {
                    if (visit(Index({x, y, z}))) return true;
                }
            }
        }
        return false;
    }

    /// Counts the triangles of each cell, then files them, so that each cell's lie together.
    void Sort() {
        const int cells = size_.x * size_.y * size_.z;
        firsts_.assign(cells + 1, 0);
        const auto forEachCell = [&](std::size_t triangle, auto&& visit) {
            Bounds extent;
            for (std::size_t k = 0; k < 3; ++k) extent.Enclose(positions_[corners_[triangle + k]]);
            AnyCellIn(extent, [&](int cell) {
                visit(cell);
                return false;
            });
        };
        for (std::size_t triangle = 0; triangle < corners_.size(); triangle += 3)
            forEachCell(triangle, [&](int cell) { ++firsts_[cell + 1]; });
        // Running totals turn counts into starts: 2, 0 and 3 triangles give 0, 2, 2, 5, so an
        // empty cell starts where the next one does.
        for (int cell = 0; cell < cells; ++cell) firsts_[cell + 1] += firsts_[cell];
        filed_.resize(firsts_.back());
        // A cursor for each cell, as `firsts_` must keep the starts. The second walk has to visit
        // the same cells as the first, or `filed_` overruns.
        std::vector<std::uint32_t> next(firsts_.begin(), firsts_.end() - 1);
        for (std::size_t triangle = 0; triangle < corners_.size(); triangle += 3)
            forEachCell(triangle, [&](int cell) { filed_[next[cell]++] = static_cast<std::uint32_t>(triangle); });
    }

    bool CrossedIn(int cell, Vec3 from, Vec3 to) const {
        for (std::uint32_t k = firsts_[cell]; k < firsts_[cell + 1]; ++k) {
            const std::uint32_t* corner = &corners_[filed_[k]];
            if (Crosses(from, to, positions_[corner[0]], positions_[corner[1]], positions_[corner[2]])) return true;
        }
        return false;
    }

    // Borrowed from the mesh, which must outlive the grid.
    const std::vector<Vec3>& positions_;
    std::vector<std::uint32_t> corners_;
    Bounds bounds_;
    Cell size_{0};
    std::vector<std::uint32_t> firsts_;  ///< where each cell's triangles start in `filed_`, and where the last ends
    std::vector<std::uint32_t> filed_;   ///< the first corner of each triangle, cell after cell
};

/// The sub-meshes of a garment that are cloth one cannot see through.
std::vector<int> OpaqueCloth(const Renderer& garment, const engine::Material* skin) {
    std::vector<int> cloth;
    const engine::Materials& materials = garment.SharedMaterials();
    for (int subMesh = 0; subMesh < std::ssize(garment.mesh->subMeshes); ++subMesh) {
        // A sub-mesh without a material is not counted as cloth. Nor is one with the body's own
        // material, which `AttachSkinnedOutfit` gives to garment meshes that stand for skin.
        const engine::Material* material = subMesh < std::ssize(materials) ? materials[subMesh].get() : nullptr;
        if (material && !material->transparent && material != skin) cloth.push_back(subMesh);
    }
    return cloth;
}

}  // namespace

std::vector<bool> VerticesUnder(const Mesh& body, const Mesh& garment, std::span<const int> subMeshes) {
    std::vector<bool> under(body.positions.size());
    if (body.normals.size() != body.positions.size()) return under;
    const TriangleGrid grid(garment, subMeshes);
    for (std::size_t vertex = 0; vertex < under.size(); ++vertex) {
        const Vec3 at = body.positions[vertex];
        const Vec3 out = engine::Normalized(body.normals[vertex]);
        // The probe runs from 5 mm inside the skin to 35 mm outside, so the skin itself lies at
        // `t` = 0.005 / 0.04 = 0.125. A zero normal gives no direction and leaves the vertex
        // uncovered.
        under[vertex] = out != Vec3() && grid.Crossed(at - out * kDip, at + out * kCloseFit);
    }
    return under;
}

std::vector<bool> AwayFromOpenings(const Mesh& body, std::vector<bool> covered) {
    for (int ring = 0; ring < kRings; ++ring) {
        // Reads `covered` and writes a copy, so that each pass eats in by one ring; in place, a
        // cleared vertex could clear its neighbours in the same pass. Along a strip whose vertex 0
        // is bare, two rings clear 1 and 2 and leave 3.
        std::vector<bool> inner = covered;
        for (std::size_t corner = 0; corner + 2 < body.indices.size(); corner += 3) {
            const std::uint32_t* triangle = &body.indices[corner];
            if (covered[triangle[0]] && covered[triangle[1]] && covered[triangle[2]]) continue;
            for (int k = 0; k < 3; ++k) inner[triangle[k]] = false;
        }
        covered = std::move(inner);
    }
    return covered;
}

void CoveredSkin::Refresh(Renderer& body, std::span<Renderer* const> garments) {
    now_.clear();
    const auto wornNow = [](const Renderer& renderer) {
        return Worn{&renderer, renderer.mesh.get(), renderer.mesh ? renderer.mesh->Revision() : 0};
    };
    now_.push_back(wornNow(body));
    for (const Renderer* garment : garments) now_.push_back(wornNow(*garment));
    if (now_ == worn_) return;
    // Swapping lets both lists keep their memory. It comes before the mesh test because a mesh
    // that arrives later differs from the null recorded here, and so starts the work.
    std::swap(worn_, now_);
    if (!body.mesh) return;

    std::vector<bool> covered(body.mesh->positions.size());
    bool any = false;
    for (const Renderer* garment : garments) {
        if (!garment->mesh) continue;
        const std::vector<bool> under =
            VerticesUnder(*body.mesh, *garment->mesh, OpaqueCloth(*garment, body.SharedMaterial().get()));
        for (std::size_t vertex = 0; vertex < covered.size(); ++vertex) {
            if (!under[vertex]) continue;
            // Joined before the shrinking, so that a shirt's hem tucked under trousers is no
            // opening.
            covered[vertex] = true;
            any = true;
        }
    }
    // Called even when nothing is covered, to replace what earlier garments had hidden.
    body.HideCorners(any ? AwayFromOpenings(*body.mesh, std::move(covered)) : std::vector<bool>(), kLongest);
}

}  // namespace game::Halvard::Garmentry
