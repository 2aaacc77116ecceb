/*
 * Builds meshes by sampling functions over a grid or by filling outlines. `Grid` asks a callback
 * for a vertex at each u and v and joins neighbours with two triangles, whose facing follows the
 * normals, so callbacks must give normals that point outwards. Rods and rings are tubes swept
 * along a path, and pucks and capsules are profiles turned round the Y axis. Flat shapes face -Z,
 * and an extrusion closes its walls with two filled faces.
 */
#include "art/kit/shapes.h"

#include <algorithm>

#include "art/kit/palette.h"

namespace art {
namespace {

/// Twice the area below which a triangle is left out, such as those at a ball's poles.
constexpr float kSliver = 1e-9f;

/// Which of `steps` + 1 stops a grid's u or v stands for.
std::size_t Stop(float t, std::size_t steps) {
    // Rounded, not cut off: a stop such as 2 of 3 comes back as a float fraction, and its product
    // may fall just short of 2.
    return static_cast<std::size_t>(std::lround(t * static_cast<float>(steps)));
}

void AddUnlessSliver(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec3 corner = mesh.vertices[a].position;
    // Only the triangle is left out. Its vertices stay, so the grid's index arithmetic still
    // holds.
    if (glm::length(glm::cross(mesh.vertices[b].position - corner, mesh.vertices[c].position - corner)) > kSliver) {
        mesh.indices.insert(mesh.indices.end(), {a, b, c});
    }
}

/// Where a box's faces have vertices along one axis: through one bevel, across the flat, and through the other.
std::vector<float> BoxStops(float halfSize, float bevel, int bevelSteps, float spacing) {
    const float flat = halfSize - bevel;
    // A half size of 0.5 with bevel 0.1 and spacing 0.25 leaves 0.8 of flat, which rounds to three
    // steps.
    const int flatSteps = std::max(1, static_cast<int>(std::lround(2 * flat / spacing)));
    // The tangent spaces the stops so that the normals turn by equal angles, up to 45 degrees
    // where the next face takes over. A bevel of 0.1 in two steps gives 0.041 and 0.1 beyond the
    // flat, for 22.5 and 45 degrees.
    const auto bevelStop = [&](int step) { return flat + bevel * std::tan(kPi / 4 * step / bevelSteps); };

    std::vector<float> stops;
    for (int step = bevelSteps; step > 0; --step) stops.push_back(-bevelStop(step));
    for (int step = 0; step <= flatSteps; ++step) stops.push_back(flat * (2.0f * step / flatSteps - 1));
    for (int step = 1; step <= bevelSteps; ++step) stops.push_back(bevelStop(step));
    return stops;
}

/// A point of a tube's path, and two directions across the tube there.
struct Frame {
    Vec3 center;
    Vec3 across;
    Vec3 over;
};

/// Frames that twist as little as they can.
std::vector<Frame> FramesAlong(const Path& path, int steps) {
    std::vector<Frame> frames;
    for (int k = 0; k <= steps; ++k) frames.push_back({path(static_cast<float>(k) / steps)});
    const auto center = [&](int k) { return frames[k].center; };
    const bool closed = steps > 2 && glm::distance(center(0), center(steps)) < 1e-4f;

    constexpr Vec3 kOffAxis{0.13f, 0.21f, 0.97f};
    // A closed path starts from the normal of the plane through three of its points, so a flat
    // loop comes round untwisted. An open one starts from a skew direction; a path running exactly
    // along it would leave nothing to normalise below.
    Vec3 across = closed ? glm::cross(center(steps / 3) - center(0), center(2 * steps / 3) - center(0)) : kOffAxis;
    for (int k = 0; k <= steps; ++k) {
        // On a closed path the first and last centres coincide, so the neighbour beyond the seam
        // is one step further in.
        const int before = k > 0 ? k - 1 : (closed ? steps - 1 : 0);
        const int after = k < steps ? k + 1 : (closed ? 1 : steps);
        const Vec3 tangent = Normalized(center(after) - center(before));
        // Takes the previous direction and removes its part along the new tangent. Carrying it on
        // like this, instead of choosing afresh, is what keeps twist low.
        across = glm::normalize(across - tangent * glm::dot(across, tangent));
        frames[k].across = across;
        frames[k].over = glm::cross(tangent, across);
    }
    // Makes the last ring match the first exactly, so no gap opens at the seam.
    if (closed) frames.back() = frames.front();
    return frames;
}

Vertex FlatVertex(Vec2 point) {
    return {Vec3(point, 0), -kForward};
}

/// The outward normal of the edge that leaves point `k`.
Vec2 EdgeNormal(const Contour& contour, std::size_t k) {
    const Vec2 edge = contour[(k + 1) % contour.size()] - contour[k];
    // Points right of the edge's direction: out of an anticlockwise figure, and into the opening
    // of a clockwise hole. Either way it leads away from the material.
    return Normalized({edge.y, -edge.x, 0});
}

Contour Inset(const Contour& contour, float distance) {
    constexpr float kSharpestMitre = 0.4f;
    Contour inset;
    for (std::size_t k = 0; k < contour.size(); ++k) {
        const Vec2 before = EdgeNormal(contour, (k + contour.size() - 1) % contour.size());
        const Vec2 after = EdgeNormal(contour, k);
        // Dividing by 1 plus the cosine puts the new corner at `distance` from both edges: at a
        // right angle it moves by `distance` along each normal. The lower limit applies to corners
        // sharper than about 53 degrees, which would otherwise shoot far inwards.
        inset.push_back(contour[k] -
                        (before + after) * distance / std::max(1 + glm::dot(before, after), kSharpestMitre));
    }
    return inset;
}

/// The side of an extrusion, from the inset front face round to the inset back face.
Mesh Wall(const Contour& contour, const Contour& inset, float halfDepth, float bevel) {
    constexpr float kCreaseCosine = 0.7f;
    const std::size_t count = contour.size();
    Mesh wall;
    for (std::size_t edge = 0; edge < count; ++edge) {
        // Each edge gets its own strip, so that two strips can meet at a corner with different
        // normals. Rings 0 to 3 are the front face's rim, the wall's front, the wall's back and
        // the back face's rim.
        wall.Add(Grid(1, 3, [&](float u, float v) {
            const std::size_t end = Stop(u, 1);
            const std::size_t ring = Stop(v, 3);
            const std::size_t point = (edge + end) % count;
            const float side = ring < 2 ? -1 : 1;
            // The rims take the face's normal, so the bevel shades smoothly into the face. Without
            // a bevel, rings 0 and 1 coincide, as do 2 and 3, and the slivers between them are
            // left out.
            if (bevel > 0 && (ring == 0 || ring == 3)) return Vertex{{inset[point], side * halfDepth}, side * kForward};

            const Vec2 own = EdgeNormal(contour, edge);
            const Vec2 neighbour = EdgeNormal(contour, end == 0 ? (edge + count - 1) % count : point);
            // Edges that turn by less than about 45 degrees share a blended normal and look round.
            // A square's corners have a cosine of 0 and stay sharp.
            const Vec2 normal = glm::dot(own, neighbour) > kCreaseCosine ? own + neighbour : own;
            return Vertex{{contour[point], side * (halfDepth - bevel)}, Normalized({normal, 0})};
        }));
    }
    return wall;
}

}  // namespace

Mesh Grid(int columns, int rows, const std::function<Vertex(float, float)>& vertexAt) {
    Mesh mesh;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            // Both u = 0 and u = 1 get vertices, so a shape that closes on itself has two at its
            // seam, which may differ in uv.
            mesh.vertices.push_back(vertexAt(static_cast<float>(column) / columns, static_cast<float>(row) / rows));
        }
    }
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const auto low = static_cast<std::uint32_t>(row * (columns + 1) + column);
            // The vertex one row on. With two columns, the first cell has low 0 and high 3 and
            // gives triangles 0 1 4 and 0 4 3.
            const auto high = low + columns + 1;
            AddUnlessSliver(mesh, low, low + 1, high + 1);
            AddUnlessSliver(mesh, low, high + 1, high);
        }
    }
    // The order above is the same for every callback, even where a box mirrors a face, so the
    // facing has to come from the normals.
    mesh.WindToNormals();
    return mesh;
}

Mesh Sheet(int columns, int rows, const std::function<Vec3(float, float)>& pointAt) {
    constexpr float kStep = 0.004f;
    return Grid(columns, rows, [&](float u, float v) {
        // Measured a little inside the edges, where a sheet may narrow to a point.
        const Vec2 at = glm::clamp(Vec2(u, v), 2 * kStep, 1 - 2 * kStep);
        // The clamp leaves room for a step to either side, so `pointAt` is not asked for anything
        // outside 0 to 1.
        const Vec3 right = pointAt(at.x + kStep, at.y) - pointAt(at.x - kStep, at.y);
        const Vec3 up = pointAt(at.x, at.y + kStep) - pointAt(at.x, at.y - kStep);
        return Vertex{.position = pointAt(u, v),
                      .normal = Normalized(glm::cross(Normalized(up / kStep), Normalized(right / kStep))),
                      .uv = {u, v}};
    });
}

Mesh Ball(Vec3 center, Vec3 radii, int sides) {
    return Grid(sides, std::max(3, sides * 2 / 3), [&](float u, float v) {
        const Vec2 round = OnCircle(u) * std::sin(v * kPi);
        const Vec3 direction{round.x, std::cos(v * kPi), round.y};
        // Dividing by the radii tilts the normal as an ellipsoid needs; the plain direction would
        // be right only for a sphere.
        return Vertex{center + direction * radii, glm::normalize(direction / radii)};
    });
}

Mesh Box(Vec3 halfSize, float bevel, int bevelSteps, float spacing) {
    // Kept just below the smallest half size, so the core inside the bevel has some thickness on
    // each axis.
    bevel = std::min(bevel, std::min({halfSize.x, halfSize.y, halfSize.z}) * 0.999f);
    const Vec3 core = halfSize - bevel;
    Mesh box;
    for (int axis = 0; axis < 3; ++axis) {
        const int uAxis = (axis + 1) % 3;
        const int vAxis = (axis + 2) % 3;
        const std::vector<float> us = BoxStops(halfSize[uAxis], bevel, bevel > 0 ? bevelSteps : 0, spacing);
        const std::vector<float> vs = BoxStops(halfSize[vAxis], bevel, bevel > 0 ? bevelSteps : 0, spacing);
        for (const float side : kSides) {
            box.Add(Grid(static_cast<int>(us.size()) - 1, static_cast<int>(vs.size()) - 1, [&](float u, float v) {
                Vec3 onFace;
                onFace[axis] = side * halfSize[axis];
                onFace[uAxis] = us[Stop(u, us.size() - 1)];
                onFace[vAxis] = vs[Stop(v, vs.size() - 1)];
                // The point starts on a sharp box, is pulled back to the core and then pushed out
                // by `bevel`. With half size 1 and bevel 0.2, (1, 1, 0) goes to (0.8, 0.8, 0) and
                // ends at about (0.94, 0.94, 0), facing diagonally.
                const Vec3 onCore = glm::clamp(onFace, -core, core);
                Vec3 outwards = onFace - onCore;
                // Without a bevel the core is the box itself, and the difference is zero and has
                // no direction.
                if (bevel <= 0) outwards[axis] = side;
                const Vec3 normal = glm::normalize(outwards);
                return Vertex{onCore + normal * bevel, normal};
            }));
        }
    }
    return box;
}

Mesh Lathe(const std::vector<Vec2>& profile, int sides) {
    Expect(profile.size() >= 2, "a lathe's profile needs two points");
    const std::size_t last = profile.size() - 1;
    return Grid(sides, static_cast<int>(last), [&](float u, float v) {
        const std::size_t k = Stop(v, last);
        // Taken between the neighbouring points, or from one side at the ends. The normal lies
        // right of this direction, so a profile must run from bottom to top to face outwards.
        const Vec2 tangent = profile[std::min(k + 1, last)] - profile[k > 0 ? k - 1 : 0];
        const Vec2 round = OnCircle(u);
        return Vertex{{profile[k].x * round.x, profile[k].y, profile[k].x * round.y},
                      Normalized({tangent.y * round.x, -tangent.x, tangent.y * round.y})};
    });
}

Mesh Puck(float bottomRadius, float topRadius, float height, float bevel, int sides) {
    // Close to 1 - cos 45 degrees, so the extra point lies near the middle of a quarter circle and
    // rounds the top edge.
    const float shoulder = bevel * 0.3f;
    // Starts and ends on the axis, which closes both caps. The point at half height gives the wall
    // a normal that the bevels do not bend.
    return Lathe({{0, 0},
                  {bottomRadius - bevel, 0},
                  {bottomRadius, bevel},
                  {(bottomRadius + topRadius) / 2, height / 2},
                  {topRadius, height - bevel},
                  {topRadius - shoulder, height - shoulder},
                  {topRadius - bevel, height},
                  {0, height}},
                 sides);
}

Mesh Torus(float radius, float thickness, int steps, int sides) {
    return Tube([radius](float t) { return Vec3(OnCircle(t).x, 0, OnCircle(t).y) * radius; }, thickness, steps, sides);
}

Mesh Tube(const Path& path, const std::function<float(float)>& radiusAt, int steps, int sides) {
    const std::vector<Frame> frames = FramesAlong(path, steps);
    return Grid(sides, steps, [&](float u, float v) {
        const Frame& frame = frames[Stop(v, frames.size() - 1)];
        // The normal points straight out from the path and ignores a changing radius. Only the
        // side is made, so the ends of an open tube stay open.
        const Vec3 normal = frame.across * OnCircle(u).x + frame.over * OnCircle(u).y;
        return Vertex{frame.center + normal * radiusAt(v), normal};
    });
}

Mesh Tube(const Path& path, float radius, int steps, int sides) {
    const auto even = [radius](float) { return radius; };
    return Tube(path, even, steps, sides);
}

Mesh Rod(Vec3 from, Vec3 to, float radius, int sides) {
    return Tube([&](float t) { return Lerp(from, to, t); }, radius, 1, sides);
}

Mesh Capsule(Vec3 from, Vec3 to, float radius, int sides) {
    const int capSteps = std::max(2, sides / 4);
    const float length = glm::distance(from, to);
    std::vector<Vec2> profile;
    // The lower quarter circle runs from the pole up to the rim, and the upper one is raised by
    // `length`. The capsule therefore reaches `radius` beyond both `from` and `to`.
    for (int k = -capSteps; k <= 0; ++k) profile.push_back(OnCircle(0.25f * k / capSteps) * radius);
    for (int k = 0; k <= capSteps; ++k) profile.push_back(OnCircle(0.25f * k / capSteps) * radius + Vec2(0, length));
    // Built upwards from the origin, then turned towards `to` and moved to `from`.
    return Lathe(profile, sides).Transform(Compose(from, FromToRotation(kUp, to - from)));
}

Mesh Quad(Vec2 halfSize) {
    return Grid(1, 1, [&](float u, float v) {
        Vertex vertex = FlatVertex((Vec2(u, v) * 2.0f - 1.0f) * halfSize);
        vertex.uv = {u, v};
        return vertex;
    });
}

Mesh Plate(Vec2 halfSize, float cornerRadius) {
    const int cornerSteps = cornerRadius > 0.15f ? 7 : 4;
    return Fill({RoundedRectangle(halfSize, cornerRadius, cornerSteps)}).Edit([&](Vertex& vertex) {
        // Filled triangles carry no grid coordinates, so uv comes from the position: -halfSize
        // gives 0, the middle 0.5 and +halfSize 1.
        vertex.uv = Vec2(vertex.position) / halfSize / 2.0f + 0.5f;
    });
}

Mesh Fill(const Outline& outline) {
    Mesh mesh;
    for (const auto& triangle : Triangulate(outline)) {
        // Taken in reverse, because `Triangulate` gives anticlockwise triangles while these face
        // -Z.
        for (const int corner : {0, 2, 1}) {
            const Vertex vertex = FlatVertex(triangle[corner]);
            const auto known = std::ranges::find(mesh.vertices, vertex.position, &Vertex::position);
            // The index is worked out before the vertex is added: for a new one, `known` is the
            // end and gives the place it is about to take. Adding first could move the storage and
            // leave `known` invalid.
            mesh.indices.push_back(static_cast<std::uint32_t>(known - mesh.vertices.begin()));
            if (known == mesh.vertices.end()) mesh.vertices.push_back(vertex);
        }
    }
    return mesh;
}

Mesh Extrude(const Outline& outline, float halfDepth, float bevel) {
    Mesh solid;
    Outline face;
    for (const Contour& contour : outline) {
        // Shrunk by the bevel, so that the filled faces meet the rims of the walls.
        face.push_back(Inset(contour, bevel));
        solid.Add(Wall(contour, face.back(), halfDepth, bevel));
    }
    const Mesh front = Fill(face).Transform(Move({0, 0, -halfDepth}));
    return solid.Add(front).Add(front, Scale({1, 1, -1}));
}

Mesh BlobShadow(Vec2 radii, float opacity) {
    return Grid(16, 3, [&](float u, float v) {
        // v runs from the centre to the rim. Opacity is full up to 0.15 of the radius and fades to
        // nothing at the rim. The surface's y of 1 exceeds the occlusion bake's glow limit, so a
        // bake leaves the shadow's colour alone.
        const Vec2 point = OnCircle(u) * radii * v;
        return Vertex{.position = {point.x, 0, point.y},
                      .normal = kUp,
                      .color = ToLinear(WithAlpha(kShade, opacity * SmoothStep(1, 0.15f, v))),
                      .surface = {0, 1, 0, 0}};
    });
}

}  // namespace art
