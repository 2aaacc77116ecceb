/*
 * Gathers the hall's still geometry from five builders into one assembly, strips the triangles
 * nobody can see, and has FinishRoom turn the rest into a Model that Bake writes out as a glb.
 * Stripping comes before finishing, which takes the room over by move. The moving parts and the
 * named markers join the finished Model afterwards, so DropUnseen never touches them.
 */
#include <algorithm>
#include <array>

#include "art/furniture/room.h"
#include "art/hall/hall.h"
#include "art/kit/output.h"

namespace art {
namespace hall {
namespace {

struct Spot {
    const char* name;
    Vec3 position;
    float yaw = 0;
};

// The scan machine and both curtains are worked out from the constants in hall.h, so they follow
// the walls: the arrivals curtain stands at x = -7.5 - 0.75 = -8.25.
constexpr std::array kSpots{
    Spot{"Spawn Point", {-9.4f, 0, 7.75f}, 97},
    Spot{"Line Stop Point", {-2.42f, 0, 6.8f}, 160},
    Spot{"Checking Turn Point", {-1.11f, 0, 3.2f}, 142},
    Spot{"Checking Point", {0.14f, 0, 1.68f}, 180},  // they stop a step short of it, in the middle
    Spot{"Club Point", {3.2f, 0, 3.2f}, 90},
    Spot{"Inner Club Point", {11.5f, 0, 2.7f}, 90},
    Spot{"Exit Point", {-2.6f, 0, 2.2f}, -90},
    Spot{"Leave Point", {-11.6f, 0, 2.1f}, -90},
    Spot{"Player Start", {}},
    Spot{"Default Look Target", {0, 1.38f, 1.8f}},
    Spot{"Robot Spot", {1.95f, 0, 3.85f}, -153},
    Spot{"Scan Machine", kArchSpot, kArchYaw},
    Spot{"Arrivals Curtain", {-kHalfWidth - kArrivalsCurtain, 0, kArrivals.z}, -90},
    Spot{"Exit Curtain", {-kHalfWidth - kWayOutCurtain, 0, kWayOut.z}, -90},
    Spot{"Booth Spot", {0, 0, -4.3f}},
};

void AddPlaces(Model& model) {
    const NodeId places = model.AddMarker("Places");
    for (const Spot& spot : kSpots) model.AddMarker(spot.name, spot.position, Euler(0, spot.yaw, 0), places);
    AddDeskPlaces(model, places);
}

/// Metres of detail that nobody misses: least on the desk, and most in the side rooms and under the roof.
float Tolerance(Vec3 at) {
    if (std::abs(at.x) > kHalfWidth + kWallThickness || at.y > 2 * kDoorHeight) return 0.02f;
    // Rises from 1 mm at 1.3 m from a point one metre above the officer's feet to 11 mm at 8 m;
    // halfway, at 4.65 m, it is 6 mm.
    return Lerp(0.001f, 0.011f, InverseLerp(1.3f, 8, glm::distance(at, kUp)));
}

/// Nobody lies on the floor to look under the furniture, or flies up to dust the lamps.
void DropUnseen(Mesh& mesh) {
    const auto unseen = [&](std::uint32_t index) {
        const Vertex& vertex = mesh.vertices[index];
        return (vertex.position.y < 0.8f && vertex.normal.y < -0.6f) ||
               (vertex.position.y > 5 && vertex.normal.y > 0.6f);
    };
    std::vector<std::uint32_t> seen;
    for (auto corners = mesh.indices.begin(); corners != mesh.indices.end(); corners += 3) {
        // One visible corner keeps the whole triangle, since dropping it would tear a hole beside
        // its neighbours. Vertices that lose their last triangle stay in the mesh; just the index
        // list shrinks.
        if (!std::all_of(corners, corners + 3, unseen)) seen.insert(seen.end(), corners, corners + 3);
    }
    mesh.indices = std::move(seen);
}

Model Hall() {
    constexpr float kSquareSize = 2.6f;
    constexpr float kMargin = 0.15f;
    constexpr Rect kFloor{{-kHalfWidth - kWayOut.depth - kMargin, kBack - kMargin},
                          {kHalfWidth + kLounge.depth + kMargin, kFront + kMargin}};
    Assembly room;
    for (const auto part : {Desk, SecurityLane, Furnishings, Shell, Annexes}) room.Add(part());
    DropUnseen(room.mesh);

    Model model = FinishRoom(std::move(room), kFloor, Surroundings(), {kSquareSize, Tolerance});
    AddLoungeDoor(model);
    AddSecurityLife(model);
    AddSkyLife(model);
    AddPlaces(model);
    return model;
}

}  // namespace
}  // namespace hall

void Bake(Output& out) {
    out.Write("models/hall.glb", hall::Hall());
}

}  // namespace art
