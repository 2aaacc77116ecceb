// Flat figures given by their edges.
#pragma once

#include <array>
#include <vector>

#include "art/kit/basics.h"

namespace art {

/// A closed line; its last point joins its first.
using Contour = std::vector<Vec2>;

/// With X right and Y up, anticlockwise contours enclose the figure and clockwise ones cut holes in it.
using Outline = std::vector<Contour>;

/// Positive for an anticlockwise contour.
float SignedArea(const Contour& contour);
Rect Extent(const Outline& outline);
/// The distance from `point` to the nearest edge, negative inside.
float Distance(const Outline& outline, Vec2 point);
/// Anticlockwise triangles that cover the figure.
std::vector<std::array<Vec2, 3>> Triangulate(const Outline& outline);

Contour RoundedRectangle(Vec2 halfSize, float cornerRadius, int cornerSteps = 4);
/// A star round the origin with one point straight up.
Contour Star(int points, float outerRadius, float innerRadius);

/// An open line that cuts the corners of this one and keeps its ends: a profile for `Lathe`.
std::vector<Vec2> Smoothed(const std::vector<Vec2>& profile);

}  // namespace art
