// The shell of a room, and the last step that makes a model of it.
#pragma once

#include "art/furniture/assembly.h"
#include "art/kit/model.h"

namespace art {

// Walls run along X, centred on the origin. The room is on their -Z side.

/// Plaster over a teal dado, under a cream frieze.
Assembly PaintedWall(float length, float height, Color plaster);
/// Glass from a low sill up to the frieze, in so many panes.
Assembly WindowWall(float length, float height, int panes);
/// Closed double doors, 2 m wide, to stand against a wall.
Assembly DoubleDoors(Color color);
/// Beams and lamps over this half size (X, Z).
Assembly Ceiling(Vec2 halfSize, float height);

struct RoomDetail {
    float squareSize = 3;  ///< metres: the interior is drawn in squares
    /// If given, the interior is `Thinned` by so many metres at each place.
    std::function<float(Vec3)> toleranceAt;
};

/// Bakes the room's shade and lays a tiled floor under `floor` (X, Z). The model's nodes are "Interior", "Floor",
/// "Outdoors", and "Obstacles", each of whose children is a box as large as its scale.
Model FinishRoom(const Assembly& room, Rect floor, Mesh outdoors, const RoomDetail& detail = {});
/// Only "Interior" and "Obstacles", for a room that brings its own floor.
Model FinishInterior(Assembly room, const RoomDetail& detail = {});

}  // namespace art
