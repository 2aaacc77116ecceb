/*
 * Builds a Detour navigation mesh from scenery triangles by way of Recast. `Baker` runs its stages
 * in a fixed order, each reading what the one before left in the members: voxels, then open
 * floors, then polygons with height detail, then one Detour tile. A failed stage raises a fault
 * through `Check` or `Expect`. Afterwards the finished tile's vertices are moved in place from
 * voxel heights onto the real surface.
 */
#include "engine/navigation/internal/bake.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/fault.h"
#include "engine/navigation/internal/scenery.h"

namespace engine::navigation {
namespace {

constexpr float kCellHeight = 0.05f;
constexpr float kSmallestIsland = 1.5f;  ///< square metres; less is the top of a desk or a seat
constexpr float kEdgeError = 1.1f;       ///< cells by which an outline may stray
constexpr float kDetailSpacing = 1;      ///< metres between samples of the floor's height
constexpr float kMostCells = 4e6f;
// Detour's filters pass only polygons that share a flag bit with them, so this must not be zero.
constexpr unsigned short kWalkable = 1;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// Recast's stages, from voxels to polygons.
class Baker {
public:
    // Both roundings are on the cautious side: 1.82 m of height needs 37 cells of headroom, and a
    // step of 0.42 m allows a climb of 8. The baker keeps references, so the scenery and settings
    // must outlive it.
    Baker(const Scenery& scenery, const NavMeshSettings& settings)
        : scenery_(scenery),
          settings_(settings),
          headroom_(static_cast<int>(std::ceil(settings.agentHeight / kCellHeight))),
          climb_(static_cast<int>(settings.stepHeight / kCellHeight)) {}

    void Bake(dtNavMesh& mesh) {
        Rasterize();
        FindFloors();
        MakePolygons();
        Export(mesh);
    }

private:
    static void Check(bool succeeded) { Expect(succeeded, "the navigation mesh could not be built"); }

    void Rasterize() {
        // A cell of space below keeps the lowest floor inside the grid, and the agent's height
        // above leaves room to stand on the highest.
        const Vec3 min = scenery_.bounds.min - kUp * kCellHeight,
                   max = scenery_.bounds.max + kUp * settings_.agentHeight;
        const Vec3 cells = (max - min) / settings_.cellSize;
        // Comes before the grid is allocated. With cells of 0.2 m, a square of 300 m makes 2.25
        // million cells and passes.
        Expect(cells.x * cells.z < kMostCells, "the scenery is too wide for a navigation mesh with cells this small");
        // The casts cut off a part cell, so one more is added to cover the far edge.
        Check(rcCreateHeightfield(&context_, *voxels_, static_cast<int>(cells.x) + 1, static_cast<int>(cells.z) + 1,
                                  &min.x, &max.x, settings_.cellSize, kCellHeight));

        const float* vertices = &scenery_.vertices[0].x;
        const auto vertexCount = static_cast<int>(scenery_.vertices.size());
        // One entry per triangle, starting at zero, which Recast reads as not walkable. The next
        // call marks those that are not too steep.
        std::vector<unsigned char> areas(scenery_.indices.size() / 3);
        const auto count = static_cast<int>(areas.size());
        rcMarkWalkableTriangles(&context_, settings_.maxSlope, vertices, vertexCount, scenery_.indices.data(), count,
                                areas.data());
        Check(rcRasterizeTriangles(&context_, vertices, vertexCount, scenery_.indices.data(), areas.data(), count,
                                   *voxels_, climb_));
    }

    void FindFloors() {
        // Order matters: this filter lets walkers step onto low obstacles, and run after the ledge
        // filter it could bring back spans that one had ruled out.
        rcFilterLowHangingWalkableObstacles(&context_, climb_, *voxels_);
        rcFilterLedgeSpans(&context_, headroom_, climb_, *voxels_);
        rcFilterWalkableLowHeightSpans(&context_, headroom_, *voxels_);
        Check(rcBuildCompactHeightfield(&context_, headroom_, climb_, *voxels_, *floors_));
        // Must come before the erosion, which then also keeps walkers a radius away from the
        // emptied boxes.
        for (const Scenery::Block& block : scenery_.blocks) ClearInside(block);
        // A radius of 0.35 m with cells of 0.2 m is 1.75 cells, rounded to 2.
        Check(rcErodeWalkableArea(&context_, static_cast<int>(std::round(settings_.agentRadius / settings_.cellSize)),
                                  *floors_));
    }

    /// To Recast a tall box is a room without a door.
    void ClearInside(const Scenery::Block& block) {
        // A floor under a lower lid has already failed the headroom filter.
        if (block.world.Size().y < settings_.agentHeight) return;
        const Vec3 origin(floors_->bmin[0], floors_->bmin[1], floors_->bmin[2]);
        const Vec3 cellSize(floors_->cs, floors_->ch, floors_->cs);
        const glm::ivec3 first((block.world.min - origin) / cellSize), last((block.world.max - origin) / cellSize);
        // A block may reach past the grid, so the range is cut to cells that exist.
        for (int z = std::max(first.z, 0); z <= std::min(last.z, floors_->height - 1); ++z) {
            for (int x = std::max(first.x, 0); x <= std::min(last.x, floors_->width - 1); ++x) {
                const rcCompactCell& cell = floors_->cells[x + z * floors_->width];
                for (unsigned i = cell.index; i < static_cast<unsigned>(cell.index + cell.count); ++i) {
                    // Tests a point above the floor, so that a floor level with the box's
                    // underside counts as inside and its top does not. With `climb_` 8, a floor at
                    // 20 cells is tested at 28.5, or 0.425 m higher.
                    const Vec3 knee = origin + (Vec3(x, floors_->spans[i].y + climb_, z) + 0.5f) * cellSize;
                    // The world box of a turned block also covers ground outside it, so the exact
                    // test is made in the block's own space.
                    if (block.local.Contains(TransformPoint(block.toLocal, knee))) floors_->areas[i] = RC_NULL_AREA;
                }
            }
        }
    }

    void MakePolygons() {
        // From square metres to cells: with cells of 0.2 m, 1.5 / 0.04 gives 37. Smaller islands
        // are dropped, and smaller regions merged into neighbours where possible.
        const auto smallest = static_cast<int>(kSmallestIsland / (settings_.cellSize * settings_.cellSize));
        // The regions are grown from this distance field, so it has to exist first.
        Check(rcBuildDistanceField(&context_, *floors_));
        Check(rcBuildRegions(&context_, *floors_, /*borderSize=*/0, smallest, /*mergeRegionArea=*/smallest));
        const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
        Check(rcBuildContours(&context_, *floors_, kEdgeError, /*maxEdgeLen=*/0, *contours));
        Check(rcBuildPolyMesh(&context_, *contours, DT_VERTS_PER_POLYGON, *polygons_));
        Expect(polygons_->npolys > 0, "nothing in the scenery can be walked on");
        Check(rcBuildPolyMeshDetail(&context_, *polygons_, *floors_, kDetailSpacing, kCellHeight, *heights_));
        std::fill_n(polygons_->flags, polygons_->npolys, kWalkable);
    }

    void Export(dtNavMesh& mesh) const {
        // Zeroed, so that the fields not set below, such as those for off-mesh links, mean none.
        dtNavMeshCreateParams params{};
        params.verts = polygons_->verts;
        params.vertCount = polygons_->nverts;
        params.polys = polygons_->polys;
        params.polyAreas = polygons_->areas;
        params.polyFlags = polygons_->flags;
        params.polyCount = polygons_->npolys;
        params.nvp = polygons_->nvp;
        params.detailMeshes = heights_->meshes;
        params.detailVerts = heights_->verts;
        params.detailVertsCount = heights_->nverts;
        params.detailTris = heights_->tris;
        params.detailTriCount = heights_->ntris;
        params.walkableHeight = settings_.agentHeight;
        params.walkableRadius = settings_.agentRadius;
        params.walkableClimb = settings_.stepHeight;
        rcVcopy(params.bmin, polygons_->bmin);
        rcVcopy(params.bmax, polygons_->bmax);
        params.cs = polygons_->cs;
        params.ch = polygons_->ch;
        params.buildBvTree = true;

        unsigned char* data = nullptr;
        int size = 0;
        Check(dtCreateNavMeshData(&params, &data, &size));
        // `DT_TILE_FREE_DATA` hands the buffer to the mesh, which frees it, so it is not freed
        // here.
        Check(dtStatusSucceed(mesh.init(data, size, DT_TILE_FREE_DATA)));
    }

    const Scenery& scenery_;
    const NavMeshSettings& settings_;
    int headroom_;  ///< in cells, as is the next
    int climb_;

    // Turns off Recast's logging and timers.
    rcContext context_{/*state=*/false};
    Owned<rcHeightfield> voxels_{rcAllocHeightfield(), rcFreeHeightField};
    Owned<rcCompactHeightfield> floors_{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    Owned<rcPolyMesh> polygons_{rcAllocPolyMesh(), rcFreePolyMesh};
    Owned<rcPolyMeshDetail> heights_{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

/// Voxels round heights up, which would leave every walker hovering.
void SettleOnto(const Scenery& scenery, float* coordinates, int vertexCount) {
    // Steps through x, y, z triples and changes only y. The search distance is 4 * 0.05 = 0.2 m;
    // where no surface is found, the voxel height stays.
    for (float* vertex = coordinates; vertex < coordinates + 3 * static_cast<std::ptrdiff_t>(vertexCount); vertex += 3)
        vertex[1] = scenery.SurfaceNear({vertex[0], vertex[1], vertex[2]}, 4 * kCellHeight).value_or(vertex[1]);
}

}  // namespace

void Bake(const Scenery& scenery, const NavMeshSettings& settings, dtNavMesh& mesh) {
    // Has to come first, since `Rasterize` takes the address of the first vertex.
    Expect(!scenery.indices.empty(), "there is no scenery to build a navigation mesh on");
    Baker(scenery, settings).Bake(mesh);

    // Detour's public `getTile` is the const one. The tile's arrays can still be written through
    // it.
    const dtMeshTile& tile = *std::as_const(mesh).getTile(0);
    // The detail mesh stores only its extra vertices and shares the polygons' corners, so both
    // arrays need settling.
    SettleOnto(scenery, tile.verts, tile.header->vertCount);
    SettleOnto(scenery, tile.detailVerts, tile.header->detailVertCount);
}

}  // namespace engine::navigation
