// The shape that the hull and the cabin's lining share. Only the +X half is described: a place on it is a Z and an
// angle in degrees, from -90 at the keel to 90 on top.
#pragma once

#include <functional>

#include "art/kit/shapes.h"

namespace art {

/// A cut across the fuselage: an ellipse with full shoulders.
struct Section {
    float halfWidth;
    float halfHeight;
    float middle;  ///< its height

    Vec2 At(float angle) const;
    /// 0 above and below it.
    float HalfWidthAt(float y) const;
};

inline constexpr Section kHullSection{2.45f, 1.95f, 1.2f};
inline constexpr Section kLiningSection{2.3f, 1.8f, 1.2f};

struct Span {
    float from;
    float to;

    float At(float t) const { return from + (to - from) * t; }
};

inline constexpr int kBays = 10;  ///< each has a window
inline constexpr int kWindowCorners = 24;
inline constexpr Span kWindowBand{-13, 26};

Span Bay(int bay);
/// The edge of a bay's window as (Z, angle), so many turns round it. `size` 1 is the opening itself.
Vec2 WindowEdge(int bay, float turns, float size = 1);

/// A surface made of sections.
struct Skin {
    std::function<Section(float z)> sectionAt;
    float facing = 1;  ///< 1 is seen from outside, -1 from inside

    Vec3 Point(float z, float angle) const { return {sectionAt(z).At(angle), z}; }
    /// `lift` metres off the surface, on the side that is seen.
    Vertex At(float z, float angle, float lift = 0) const;

    Mesh Panel(Span z, Span angle, Int2 steps, float lift = 0) const;
    /// A strip all along the cabin, whose vertices meet those of `WindowPanels`.
    Mesh Strip(Span angle, int rows) const;
    /// The window band, with its openings.
    Mesh WindowPanels() const;
};

}  // namespace art
