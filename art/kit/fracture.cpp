#include "art/kit/fracture.h"

#include <algorithm>
#include <array>
#include <map>

#include "art/kit/shapes.h"

namespace art {
namespace {

/// Metres within which two ends of cut edges count as one point.
constexpr float kJoinDistance = 2e-5f;

struct Edge {
    Vec2 from;
    Vec2 to;
};

/// Where the edge from `kept` to `lost` crosses Z = 0.
Vertex Crossing(const Vertex& kept, const Vertex& lost) {
    const float t = InverseLerp(kept.position.z, lost.position.z, 0);
    Vertex crossing = kept;
    crossing.position = Lerp(kept.position, lost.position, t);
    crossing.normal = Normalized(Lerp(kept.normal, lost.normal, t));
    crossing.color = Lerp(kept.color, lost.color, t);
    crossing.uv = Lerp(kept.uv, lost.uv, t);
    return crossing;
}

/// Keeps what has Z >= 0, and returns the edges along which it was cut.
std::vector<Edge> ClipAtZero(Mesh& mesh) {
    const auto isKept = [&](std::uint32_t index) { return mesh.vertices[index].position.z >= 0; };
    std::vector<Edge> edges;
    std::vector<std::uint32_t> indices;
    for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
        std::array<std::uint32_t, 4> polygon{};
        std::size_t corners = 0;
        Edge edge;
        for (std::size_t k = 0; k < 3; ++k) {
            const std::uint32_t from = mesh.indices[first + k];
            const std::uint32_t to = mesh.indices[first + (k + 1) % 3];
            if (isKept(from)) polygon[corners++] = from;
            if (isKept(from) == isKept(to)) continue;
            const bool leaving = isKept(from);
            polygon[corners++] = static_cast<std::uint32_t>(mesh.vertices.size());
            mesh.vertices.push_back(Crossing(mesh.vertices[leaving ? from : to], mesh.vertices[leaving ? to : from]));
            (leaving ? edge.from : edge.to) = mesh.vertices.back().position;
        }
        for (std::size_t k = 2; k < corners; ++k)
            indices.insert(indices.end(), {polygon[0], polygon[k - 1], polygon[k]});
        if (edge.from != edge.to) edges.push_back(edge);
    }
    mesh.indices = std::move(indices);
    return edges;
}

/// Joins edges end to end. Those of open surfaces never close, and are dropped.
Outline Loops(std::vector<Edge> edges) {
    Outline loops;
    while (!edges.empty()) {
        Contour loop;
        Vec2 end = edges.back().from;
        while (!edges.empty()) {
            const auto gap = [end](const Edge& edge) { return glm::distance(edge.from, end); };
            const auto next = std::ranges::min_element(edges, {}, gap);
            if (gap(*next) > kJoinDistance) break;
            loop.push_back(next->from);
            end = next->to;
            edges.erase(next);
        }
        if (loop.size() >= 3 && glm::distance(end, loop.front()) <= kJoinDistance) loops.push_back(std::move(loop));
    }
    return loops;
}

/// Points of the surface, each as far as can be from those before it, and nudged so that no cut runs along a seam.
std::vector<Vec3> SpreadPoints(const Mesh& mesh, int count) {
    const Bounds extent = mesh.Extent();
    const float nudge = glm::length(extent.Size()) * 0.08f;
    std::vector<Vec3> points;
    const auto room = [&](const Vertex& vertex) {
        float nearest = engine::kInfinity;
        for (const Vec3& point : points) nearest = std::min(nearest, glm::distance(point, vertex.position));
        return nearest;
    };
    for (int k = 0; k < count; ++k) {
        const Vec3 offset = Vec3(Scatter(3 * k), Scatter(3 * k + 1), Scatter(3 * k + 2)) - 0.5f;
        points.push_back(std::ranges::max(mesh.vertices, {}, room).position + offset * nudge);
    }
    return points;
}

/// Paints the broken faces, and only they, as it stands.
constexpr Color kBrokenFace = Rgb(0xFF00FF);
constexpr Finish kBrokenFinish{0, 0.2f};

/// A point as a key that the same point, reached along another edge, shares.
std::array<int, 3> Key(Vec3 point) {
    const Vec3 step = glm::round(point * 1e5f);
    return {static_cast<int>(step.x), static_cast<int>(step.y), static_cast<int>(step.z)};
}

struct FaceEdge {
    Vec3 from;
    Vec3 to;
    bool onSkin;  ///< or else where the face meets another broken face
};

/// The outline of one broken face, as edges that wind round its front.
struct Face {
    Vec3 normal;
    std::vector<FaceEdge> edges;
};

/// The broken faces of `piece`, painted as the flesh within the rind.
std::vector<Face> BrokenFaces(Mesh& piece, const Flesh& flesh) {
    const Vec4 marker = Mesh{.vertices = {Vertex{}}}.Paint(kBrokenFace).vertices[0].color;
    struct Plane {
        Vec3 normal;
        float offset;
        std::vector<std::array<Vec3, 3>> triangles;
    };
    std::map<std::array<int, 4>, Plane> planes;
    for (std::size_t k = 0; k < piece.indices.size(); k += 3) {
        const Vertex* corners[] = {&piece.vertices[piece.indices[k]], &piece.vertices[piece.indices[k + 1]],
                                   &piece.vertices[piece.indices[k + 2]]};
        if (std::ranges::any_of(corners, [&](const Vertex* corner) { return corner->color != marker; })) continue;
        const Vec3 normal = corners[0]->normal;
        const std::array<int, 3> facing = Key(normal * 1e-3f);
        const float offset = glm::dot(normal, corners[0]->position);
        Plane& plane = planes[{facing[0], facing[1], facing[2], static_cast<int>(std::round(offset * 1e4f))}];
        plane.normal = normal;
        plane.offset = offset;
        plane.triangles.push_back({corners[0]->position, corners[1]->position, corners[2]->position});
    }
    const Vertex painted = Mesh{.vertices = {Vertex{}}}.Paint(flesh.flesh, kBrokenFinish).vertices[0];
    piece.Edit([&](Vertex& vertex) {
        if (vertex.color != marker) return;
        vertex.color = painted.color;
        vertex.surface = painted.surface;
    });

    // The outline of a face meets the skin, or another face along the line where their planes cross.
    constexpr float kOnPlane = 1e-4f;  ///< metres
    const auto onSkin = [&](Vec3 point, const Plane& own) {
        return std::ranges::none_of(planes, [&](const auto& entry) {
            const Plane& other = entry.second;
            return &other != &own && std::abs(glm::dot(other.normal, point) - other.offset) < kOnPlane;
        });
    };

    std::vector<Face> faces;
    for (const auto& [key, plane] : planes) {
        // An edge inside the face is walked once each way; the outline's edges only once.
        std::map<std::pair<std::array<int, 3>, std::array<int, 3>>, int> walked;
        for (const auto& triangle : plane.triangles) {
            for (int corner = 0; corner < 3; ++corner)
                ++walked[{Key(triangle[corner]), Key(triangle[(corner + 1) % 3])}];
        }
        Face face{.normal = plane.normal};
        for (const auto& triangle : plane.triangles) {
            for (int corner = 0; corner < 3; ++corner) {
                const Vec3 from = triangle[corner];
                const Vec3 to = triangle[(corner + 1) % 3];
                if (!walked.contains({Key(to), Key(from)}))
                    face.edges.push_back({from, to, onSkin((from + to) * 0.5f, plane)});
            }
        }
        faces.push_back(std::move(face));
    }
    return faces;
}

constexpr float kPipLength = 0.012f;  ///< metres from the middle to the tip

/// How far `point` is from the nearest edge of `face` that meets the skin.
float ClearanceFromSkin(const Face& face, Vec3 point) {
    float nearest = engine::kInfinity;
    for (const FaceEdge& edge : face.edges) {
        if (!edge.onSkin) continue;
        const Vec3 along = edge.to - edge.from;
        const float t =
            std::clamp(glm::dot(point - edge.from, along) / std::max(glm::dot(along, along), 1e-12f), 0.0f, 1.0f);
        nearest = std::min(nearest, glm::distance(point, edge.from + along * t));
    }
    return nearest;
}

/// Flat, pointing along X and facing +Z.
Mesh Pip(Color color) {
    Mesh pip{.vertices = {Vertex{.normal = kForward}}};
    for (const Vec2& corner : {Vec2(kPipLength, 0), Vec2(0.004f, 0.005f), Vec2(-0.005f, 0.0045f), Vec2(-0.0075f, 0),
                               Vec2(-0.005f, -0.0045f), Vec2(0.004f, -0.005f)}) {
        pip.vertices.push_back({.position = Vec3(corner, 0), .normal = kForward});
    }
    for (std::uint32_t k = 1; k < pip.vertices.size(); ++k) pip.indices.insert(pip.indices.end(), {0, k, k % 6 + 1});
    return pip.Paint(color, kGlossy);
}

/// Laid over a broken face: a band of rind along its edges with the skin, and pips further in.
Mesh RindAndPips(const Face& face, const Flesh& flesh) {
    constexpr float kPipSpacing = 0.07f;  ///< metres of the edge
    constexpr float kSmallest = 8;        ///< rind widths round the edge of a face that has a rind
    constexpr float kLift = 0.0006f;      ///< metres off the face
    Vec3 middle{};
    float perimeter = 0;
    for (const FaceEdge& edge : face.edges) {
        const float length = glm::distance(edge.from, edge.to);
        middle += (edge.from + edge.to) * 0.5f * length;
        perimeter += length;
    }
    middle /= std::max(perimeter, 1e-6f);
    Mesh overlay;
    if (perimeter < kSmallest * flesh.rindWidth) return overlay;

    const Vec3 lift = face.normal * kLift;
    const auto inset = [&](Vec3 point) {
        const float reach = glm::distance(point, middle);
        return middle + (point - middle) * std::max(0.0f, 1 - flesh.rindWidth / std::max(reach, 1e-6f));
    };
    Mesh rind;
    for (const FaceEdge& edge : face.edges) {
        if (!edge.onSkin) continue;
        const auto first = static_cast<std::uint32_t>(rind.vertices.size());
        for (const Vec3& corner : {edge.from, edge.to, inset(edge.to), inset(edge.from)})
            rind.vertices.push_back({.position = corner + lift, .normal = face.normal});
        rind.indices.insert(rind.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    overlay.Add(rind.Paint(flesh.rind, kBrokenFinish));

    // Pips lie flat on the face, halfway out, pointing away from its middle.
    float along = 0;
    for (const FaceEdge& edge : face.edges) {
        along += glm::distance(edge.from, edge.to);
        if (along < kPipSpacing) continue;
        along = 0;
        const Vec3 out = (edge.from + edge.to) * 0.5f - middle;
        const Vec3 place = middle + out * 0.5f;
        if (ClearanceFromSkin(face, place) < flesh.rindWidth + kPipLength) continue;
        const Vec3 pointing = Normalized(out);
        const Vec3 across = glm::cross(face.normal, pointing);
        const Mat4 lying(Vec4(pointing, 0), Vec4(across, 0), Vec4(face.normal, 0), Vec4(place + lift, 1));
        overlay.Add(Pip(flesh.pips), lying);
    }
    return overlay;
}

}  // namespace

Mesh Cut(const Mesh& mesh, Vec3 point, Vec3 normal, Color cutColor) {
    Expect(mesh.morphs.empty(), "a mesh with morphs cannot be cut");
    const Mat4 plane = Compose(point, FromToRotation(kForward, -normal));
    Mesh rest = mesh;
    const Outline section = Loops(ClipAtZero(rest.Transform(glm::inverse(plane))));
    return rest.Add(Fill(section).Paint(cutColor, {0, 0.2f})).Compact().Transform(plane);
}

std::vector<Mesh> Fracture(const Mesh& mesh, int count, Color cutColor) {
    Expect(!mesh.IsEmpty(), "there is nothing to fracture");
    const std::vector<Vec3> centers = SpreadPoints(mesh, count);
    std::vector<Mesh> pieces;
    for (const Vec3& center : centers) {
        Mesh piece = mesh;
        for (const Vec3& other : centers) {
            if (&other != &center) piece = Cut(piece, (center + other) / 2.0f, other - center, cutColor);
        }
        if (!piece.IsEmpty()) pieces.push_back(std::move(piece));
    }
    return pieces;
}

std::vector<Mesh> Fracture(const Mesh& mesh, int count, const Flesh& flesh) {
    std::vector<Mesh> pieces = Fracture(mesh, count, kBrokenFace);
    for (Mesh& piece : pieces) {
        for (const Face& face : BrokenFaces(piece, flesh)) piece.Add(RindAndPips(face, flesh));
    }
    return pieces;
}

Model AsPieces(std::vector<Mesh> pieces, const Material& material) {
    Model model;
    for (Mesh& piece : pieces) {
        const Vec3 middle = piece.Extent().Center();
        const NodeId node = model.Add("Piece", piece.Transform(Move(-middle)), material);
        model[node].position = middle;
    }
    return model;
}

}  // namespace art
