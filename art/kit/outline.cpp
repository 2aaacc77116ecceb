/*
 * Measures flat figures, cuts them into triangles and builds a few common ones. Winding, area and
 * triangulation rest on one signed turn test. Triangulation sorts contours by direction, joins
 * each hole to the figure round it through a slit, and then clips ears off the single closed line
 * that results. The two sides of a slit are exact copies of the same points, and the ear test
 * relies on comparing them for equality.
 */
#include "art/kit/outline.h"

#include <algorithm>
#include <tuple>

namespace art {
namespace {

using Triangle = std::array<Vec2, 3>;

/// Positive when the way from `a` by `b` to `c` turns left.
double Turn(Vec2 a, Vec2 b, Vec2 c) {
    // Widened to double before subtracting, so that nearly straight corners keep a dependable
    // sign.
    const glm::dvec2 first = glm::dvec2(b) - glm::dvec2(a);
    const glm::dvec2 second = glm::dvec2(c) - glm::dvec2(a);
    return first.x * second.y - first.y * second.x;
}

Vec2 After(const Contour& contour, std::size_t k) {
    return contour[(k + 1) % contour.size()];
}

Vec2 Before(const Contour& contour, std::size_t k) {
    // The size is added first because `k` is unsigned and 0 - 1 would wrap round to a huge number.
    return contour[(k + contour.size() - 1) % contour.size()];
}

/// How often the contour goes anticlockwise round `point`.
int Winding(const Contour& contour, Vec2 point) {
    int winding = 0;
    Vec2 from = contour.back();
    for (const Vec2& to : contour) {
        const bool rises = from.y <= point.y;
        // Counts the edges that pass the point's height to its right: +1 going up, -1 going down.
        // An end exactly at that height counts as below, so a corner shared by two edges is not
        // counted twice.
        if (rises != (to.y <= point.y) && rises == (Turn(from, to, point) > 0)) winding += rises ? 1 : -1;
        from = to;
    }
    return winding;
}

bool Crosses(const Contour& contour, Vec2 from, Vec2 to) {
    for (std::size_t k = 0; k < contour.size(); ++k) {
        const Vec2 a = contour[k];
        const Vec2 b = After(contour, k);
        // Each line must have its ends strictly on either side of the other. Mere touching gives a
        // product of zero and does not count, which matters because a slit starts at a corner
        // where two of the contour's own edges meet.
        if (Turn(from, to, a) * Turn(from, to, b) < 0 && Turn(a, b, from) * Turn(a, b, to) < 0) return true;
    }
    return false;
}

/// Whether the way from corner `k` to `point` starts inside the figure.
bool OpensTowards(const Contour& contour, std::size_t k, Vec2 point) {
    const bool leftOfArriving = Turn(Before(contour, k), contour[k], point) > 0;
    const bool leftOfLeaving = Turn(contour[k], After(contour, k), point) > 0;
    // At a convex corner the inside lies left of both edges; at a hollow one, left of either is
    // enough. Earlier slits leave two corners at the same position, and this test tells which of
    // them faces the point.
    const bool convex = Turn(Before(contour, k), contour[k], After(contour, k)) > 0;
    return convex ? leftOfArriving && leftOfLeaving : leftOfArriving || leftOfLeaving;
}

/// Makes `hole`, which starts at its rightmost point, part of `outer` through a slit of no width.
void JoinHole(Contour& outer, const Contour& hole) {
    const Vec2 mouth = hole.front();
    std::size_t nearest = 0;
    float nearestDistance = engine::kInfinity;
    for (std::size_t k = 0; k < outer.size(); ++k) {
        const float distance = glm::distance(outer[k], mouth);
        // Corners left of the mouth are passed over: the hole has no point further right than its
        // mouth, so a slit that runs rightwards cannot cut through the hole itself.
        if (distance >= nearestDistance || outer[k].x < mouth.x) continue;
        // A corner at distance zero already touches the hole and needs no slit, so there is no
        // line to test.
        if (distance > 0 && (!OpensTowards(outer, k, mouth) || Crosses(outer, outer[k], mouth))) continue;
        nearest = k;
        nearestDistance = distance;
    }
    Contour detour = hole;
    // The line goes round the hole, back to the mouth and back to the corner it left. Joining h0
    // h1 h2 at B of A B C gives A B h0 h1 h2 h0 B C.
    detour.insert(detour.end(), {mouth, outer[nearest]});
    outer.insert(outer.begin() + static_cast<std::ptrdiff_t>(nearest) + 1, detour.begin(), detour.end());
}

bool IsEar(const Contour& contour, const Triangle& ear) {
    const auto [a, b, c] = ear;
    if (Turn(a, b, c) < 0) return false;
    // A flat corner passes as an ear, since removing it loses no area. Points equal to one of the
    // ear's corners are ignored, or the second copy of a slit's corner would block ears along the
    // slit.
    return Turn(a, b, c) == 0 || std::ranges::none_of(contour, [&ear](Vec2 point) {
               return std::ranges::count(ear, point) == 0 && Turn(ear[0], ear[1], point) >= 0 &&
                      Turn(ear[1], ear[2], point) >= 0 && Turn(ear[2], ear[0], point) >= 0;
           });
}

/// Cuts off the ear with the shortest base again and again, which avoids long slivers.
void ClipEars(Contour contour, std::vector<Triangle>& triangles) {
    const auto cornerAt = [&](std::size_t k) { return Triangle{Before(contour, k), contour[k], After(contour, k)}; };
    // Each round removes one corner, so the loop must end: six corners give at most four
    // triangles.
    while (contour.size() >= 3) {
        std::size_t best = 0;  // a contour that crosses itself may have no ear, and loses a corner all the same
        float bestBase = engine::kInfinity;
        for (std::size_t k = 0; k < contour.size(); ++k) {
            const float base = glm::distance(Before(contour, k), After(contour, k));
            // The base is compared first because the ear test walks the whole contour.
            if (base < bestBase && IsEar(contour, cornerAt(k))) std::tie(best, bestBase) = std::pair(k, base);
        }
        const Triangle ear = cornerAt(best);
        if (Turn(ear[0], ear[1], ear[2]) > 0) triangles.push_back(ear);
        contour.erase(contour.begin() + static_cast<std::ptrdiff_t>(best));
    }
}

}  // namespace

float SignedArea(const Contour& contour) {
    double area = 0;
    // Sums a fan of triangles from the first point, in which parts outside a hollow contour count
    // negative and cancel. A unit square gives 0 + 1 + 1 + 0, halved to 1.
    for (std::size_t k = 0; k < contour.size(); ++k) area += Turn(contour[0], contour[k], After(contour, k));
    return static_cast<float>(area / 2);
}

Rect Extent(const Outline& outline) {
    Bounds bounds;
    for (const Contour& contour : outline) {
        for (const Vec2& point : contour) bounds.Enclose(Vec3(point, 0));
    }
    return bounds.IsEmpty() ? Rect() : Rect{bounds.min, bounds.max};
}

float Distance(const Outline& outline, Vec2 point) {
    float nearestSquared = engine::kInfinity;
    int winding = 0;
    for (const Contour& contour : outline) {
        if (contour.empty()) continue;
        // Summed over the contours, so a point in a hole gets +1 from the figure and -1 from the
        // hole, and counts as outside.
        winding += Winding(contour, point);
        Vec2 from = contour.back();
        for (const Vec2& to : contour) {
            const Vec2 edge = to - from;
            const float along = InverseLerp(0, glm::dot(edge, edge), glm::dot(point - from, edge));
            const Vec2 offset = point - from - edge * along;
            nearestSquared = std::min(nearestSquared, glm::dot(offset, offset));
            from = to;
        }
    }
    // An outline without points leaves the distance infinite and positive.
    return std::sqrt(nearestSquared) * (winding != 0 ? -1.0f : 1.0f);
}

std::vector<Triangle> Triangulate(const Outline& outline) {
    Outline outers;
    Outline holes;
    for (const Contour& contour : outline) {
        // Contours of fewer than three points are dropped. One with no area lands among the holes.
        if (contour.size() >= 3) (SignedArea(contour) > 0 ? outers : holes).push_back(contour);
    }
    // `JoinHole` expects the rightmost point in front.
    for (Contour& hole : holes)
        std::rotate(hole.begin(), std::ranges::max_element(hole, {}, [](Vec2 p) { return p.x; }), hole.end());
    // Holes are joined from right to left. Slits run rightwards, so a hole may link to the corners
    // of one joined before it.
    std::ranges::stable_sort(holes, std::greater(), [](const Contour& hole) { return hole.front().x; });
    // Smallest first, so that the search below finds the innermost figure round a hole, such as an
    // island within a larger ring.
    std::ranges::stable_sort(outers, {}, SignedArea);

    for (Contour& hole : holes) {
        const auto owner = std::ranges::find_if(outers, [&](const Contour& outer) {
            // More than half of the points must lie inside, so a hole that touches its figure's
            // edge at a few points still finds it.
            const auto inside = std::ranges::count_if(hole, [&](Vec2 point) { return Winding(outer, point) != 0; });
            return inside * 2 > std::ssize(hole);
        });
        if (owner != outers.end()) {
            JoinHole(*owner, hole);
        } else {  // a hole in nothing is a figure that was drawn the other way round
            // Reversed to run anticlockwise, because `ClipEars` keeps only triangles that turn
            // left.
            outers.emplace_back(hole.rbegin(), hole.rend());
        }
    }

    std::vector<Triangle> triangles;
    for (const Contour& outer : outers) ClipEars(outer, triangles);
    return triangles;
}

Contour RoundedRectangle(Vec2 halfSize, float cornerRadius, int cornerSteps) {
    constexpr float kSamePoint = 1e-6f;
    // Capped at the shorter half side: a half size of 1 by 0.5 with radius 0.8 gets 0.5, and its
    // short sides become half circles.
    const float radius = std::min({cornerRadius, halfSize.x, halfSize.y});
    Contour contour;
    for (int corner = 0; corner < 4; ++corner) {
        const Vec2 center = glm::sign(OnCircle((corner + 0.5f) / 4)) * (halfSize - radius);
        for (int step = 0; step <= cornerSteps; ++step) {
            const Vec2 point = center + OnCircle((corner + static_cast<float>(step) / cornerSteps) / 4) * radius;
            const auto isHere = [point](Vec2 other) { return glm::distance(point, other) < kSamePoint; };
            // With no radius, the steps of a corner fall together and just four points remain. At
            // the full radius, one arc ends where the next begins.
            if (std::ranges::none_of(contour, isHere)) contour.push_back(point);
        }
    }
    return contour;
}

Contour Star(int points, float outerRadius, float innerRadius) {
    Contour contour;
    for (int k = 0; k < points * 2; ++k) {
        // Starts a quarter turn round, which is straight up. Five points make ten corners, 0.1 of
        // a turn apart.
        contour.push_back(OnCircle(0.25f + 0.5f * k / points) * (k % 2 == 0 ? outerRadius : innerRadius));
    }
    return contour;
}

std::vector<Vec2> Smoothed(const std::vector<Vec2>& profile) {
    // Needs at least two points; exactly two come back unchanged.
    std::vector<Vec2> smooth{profile.front()};
    for (std::size_t k = 1; k + 1 < profile.size(); ++k) {
        const Vec2 from = (profile[k - 1] + profile[k]) / 2.0f;
        const Vec2 to = (profile[k] + profile[k + 1]) / 2.0f;
        // Each inner corner becomes a curve between the midpoints of its two edges. Its end at t =
        // 1 is left out, since the next curve starts there. Five points become 1 + 3 * 3 + 1 = 11.
        for (const float t : {0.0f, 0.33f, 0.67f}) smooth.push_back(Bezier(from, profile[k], to, t));
    }
    smooth.push_back(profile.back());
    return smooth;
}

}  // namespace art
