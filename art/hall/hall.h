// The checkpoint hall. The officer stands on the origin and looks along +Z: over the desk, past the scanner arch and
// out of the windows. Arrivals and the way out are in the left wall, the lounge is in the right one.
#pragma once

#include <string>

#include "art/furniture/assembly.h"
#include "art/kit/model.h"

namespace art::hall {

inline constexpr float kHalfWidth = 7.5f;
inline constexpr float kFront = 11.5f;
inline constexpr float kBack = -5.2f;
inline constexpr float kHeight = 7.2f;
inline constexpr float kWallThickness = 0.5f;

/// The wall that carries the departures board and hides the arrivals: its face, and its free end.
inline constexpr float kPartitionZ = 5.8f;
inline constexpr float kPartitionEnd = -3.3f;

/// A side room, and the opening that leads to it.
struct Annex {
    float z;  ///< of the middle of both
    float halfOpening;
    float halfWidth;
    float depth;  ///< from the hall's wall to its far one
};

inline constexpr Annex kArrivals{7.6f, 1, 1.3f, 3.4f};
inline constexpr Annex kWayOut{2.6f, 0.95f, 1.5f, 5};
inline constexpr Annex kLounge{3, 0.9f, 2.4f, 5.2f};
inline constexpr float kDoorHeight = 2.5f;
/// How far from the hall's wall hang the curtains behind which passengers come and go.
inline constexpr float kArrivalsCurtain = 0.75f;
inline constexpr float kWayOutCurtain = 3.1f;

inline constexpr Vec3 kArchSpot{-1.62f, 0, 4.6f};
inline constexpr float kArchYaw = -20;

inline constexpr Color kMint = Rgb(0xB5F0EA);
inline constexpr Color kPeach = Rgb(0xFFE3C2);
inline constexpr Color kAqua = Rgb(0x62E0D8);

/// Metres between layers of paint: enough for the depth buffer from across the hall.
inline constexpr float kLayer = 0.006f;
/// Keeps what the sun does not reach cheerful, and still lets it take baked shade.
inline constexpr Finish kPlaster{0, 0.25f};
inline constexpr Finish kBright{0, 0.6f};

// Each of these stands something against a wall, facing into the hall.
inline Mat4 OnLeftWall(float z, float height = 0) {
    return At({-kHalfWidth, height, z}, -90);
}
inline Mat4 OnRightWall(float z, float height = 0) {
    return At({kHalfWidth, height, z}, 90);
}
inline Mat4 OnBackWall(float x, float height = 0) {
    return At({x, height, kBack}, 180);
}

/// Lays something flat on a level surface, to be read by someone who looks along +Z.
inline Mat4 LaidAt(Vec3 position, float yaw = 0) {
    return At(position, yaw) * TurnX(90);
}

/// Walls, windows and the roof with its skylight.
Assembly Shell();
/// A painted wall along X with the annex's opening in its middle.
Assembly PiercedWall(float length, float height, Color plaster, const Annex& annex);
Assembly Annexes();
/// The officer's desk and its two wings.
Assembly Desk();
/// The scanner arch, the baggage scanner and the ropes.
Assembly SecurityLane();
/// Seats, plants, signs and everything else that stands about.
Assembly Furnishings();
/// What stays still outside.
Mesh Surroundings();

// What moves, each with its clips.
void AddLoungeDoor(Model& model);
void AddSecurityLife(Model& model);
void AddSkyLife(Model& model);

/// Markers for what the game lays on the desk.
void AddDeskPlaces(Model& model, NodeId places);

}  // namespace art::hall
