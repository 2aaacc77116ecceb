#include "art/furniture/room.h"

#include <algorithm>

#include "art/kit/canvas.h"
#include "art/kit/occlusion.h"
#include "art/kit/thinning.h"

namespace art {
namespace {

constexpr float kHalfWall = 0.25f;
constexpr float kFriezeHeight = 0.5f;
/// Keeps a wall that the sun does not reach cheerful, and still lets it take baked shade.
constexpr Finish kPlaster{0, 0.25f};
constexpr Finish kBright{0, 0.6f};

constexpr float kFloorTexelsPerMetre = 28;
// Behind the furniture, so that what it hides is never painted.
constexpr int kFloorQueue = 2100;
constexpr int kOutdoorsQueue = 2400;

/// A strip along a wall, between two heights.
Mesh Band(float length, float bottom, float top, float spacing = engine::kInfinity) {
    const auto steps = [spacing](float metres) { return std::max(1, static_cast<int>(metres / spacing)); };
    return Sheet(steps(length), steps(top - bottom),
                 [=](float u, float v) { return Vec3((u - 0.5f) * length, Lerp(bottom, top, v), 0); });
}

Mesh Rail(float length, float height, Vec2 halfSection) {
    constexpr float kBevel = 0.025f;  // which it overruns by, so that two in a row meet without a notch
    return Box({length / 2 + kBevel, halfSection.y, halfSection.x}, kBevel, 1, 1).Transform(Move({0, height, 0}));
}

/// What every wall has: the frieze, and the bulk that stops things.
Assembly WallFrame(float length, float height) {
    Assembly wall;
    wall.Add(Band(length, height - kFriezeHeight, height), kCream, kBright);
    wall.Add(Rail(length, height - kFriezeHeight, {0.08f, 0.07f}), kTeal, kPlaster);
    wall.Obstruct({0, height / 2, kHalfWall}, {length / 2 + 2 * kHalfWall, height / 2, kHalfWall});
    return wall;
}

/// A slanting streak of light on a pane, which fades towards the sill.
Mesh Glint(float left, float width, float bottom, float top) {
    return Grid(1, 1, [=](float u, float v) {
        return Vertex{.position = {left + u * width + v * (top - bottom) / 4, Lerp(bottom, top, v), 0.05f},
                      .normal = -kForward,
                      .color = {1, 1, 1, 0.16f * v}};
    });
}

/// The distance to a room's solids.
class Surroundings {
public:
    Surroundings(const std::vector<Solid>& solids, bool sunBlockersOnly) {
        for (const Solid& solid : solids) {
            if (sunBlockersOnly && !solid.blocksSun) continue;
            const float scale = glm::length(Vec3(solid.placement[0]));
            const Bounds bounds = Bounds{-solid.halfSize, solid.halfSize}.Transformed(solid.placement);
            entries_.push_back({solid, glm::inverse(solid.placement), scale, bounds});
        }
    }

    /// At most `kReach`, which spares it the solids further away.
    float operator()(Vec3 point) const {
        float nearest = kReach;
        for (const Entry& entry : entries_) {
            const Vec3 gap = entry.bounds.ClosestPoint(point) - point;
            if (glm::dot(gap, gap) > Square(nearest)) continue;
            const Vec3 local = TransformPoint(entry.toLocal, point);
            nearest = std::min(nearest, sdf::RoundBox(local, entry.solid.halfSize, entry.solid.bevel) * entry.scale);
        }
        return nearest;
    }

private:
    static constexpr float kReach = 0.6f;

    struct Entry {
        Solid solid;
        Mat4 toLocal;
        float scale;
        Bounds bounds;
    };

    std::vector<Entry> entries_;
};

/// How much of the sun a spot sees, 0..1. Shadows soften with their distance from what casts them.
float Sunlight(const Surroundings& blockers, Vec3 point) {
    constexpr float kLeastStep = 0.04f;
    constexpr float kLongestShadow = 3.6f;
    float light = 1;
    for (float travelled = kLeastStep; travelled < kLongestShadow && light > 0;) {
        const float distance = blockers(point + kSunDirection * travelled);
        light = std::min(light, 0.5f + distance / (travelled * 0.14f + 0.03f));
        travelled += std::max(distance, kLeastStep);
    }
    return SmoothStep(0, 1, light);
}

/// The floor shader's picture: openness in red, sunlight in green.
Canvas FloorLight(const std::vector<Solid>& solids, Rect area) {
    constexpr Occlusion kOnFloor{{0.08f, 0.22f, 0.5f}, 0.8f};
    const Field all = Surroundings(solids, false);
    const Surroundings sunBlockers(solids, true);
    const Int2 size = area.Size() * kFloorTexelsPerMetre;
    Canvas light(size.x, size.y);
    return light.Set([&](Vec2 pixel) {
        const Vec2 spot = area.min + pixel / Vec2(size) * area.Size();
        const Vec3 point{spot.x, 0, spot.y};
        return Color(Openness(all, point, kUp * 0.6f, kOnFloor), Sunlight(sunBlockers, point), 0, 1);
    });
}

/// For what is not textured.
void DropUv(Vertex& vertex) {
    vertex.uv = {};
}

/// Lifts what faces away from the sun, as the light that a bright room throws back would.
void AddBounceLight(Vertex& vertex) {
    constexpr float kBounce = 0.36f;
    const float away = SmoothStep(0.2f, -0.45f, glm::dot(vertex.normal, kSunDirection));
    vertex.surface.y = Lerp(vertex.surface.y, 1.0f, kBounce * away);
}

/// Cuts the room into squares, so that a camera draws only those that it faces.
void AddInterior(Model& model, const Assembly& room, float squareSize) {
    constexpr glm::ivec3 kEverywhere{std::numeric_limits<int>::max()};  // for triangles that would swell a square
    std::map<std::pair<int, int>, std::vector<std::uint32_t>> squares;
    for (auto corners = room.mesh.indices.begin(); corners != room.mesh.indices.end(); corners += 3) {
        Bounds triangle;
        for (int k = 0; k < 3; ++k) triangle.Enclose(room.mesh.vertices[corners[k]].position);
        const bool sprawls = glm::length(engine::Flat(triangle.Size())) > squareSize / 2;
        const glm::ivec3 square = sprawls ? kEverywhere : glm::ivec3(glm::round(triangle.Center() / squareSize));
        std::copy_n(corners, 3, std::back_inserter(squares[{square.x, square.z}]));
    }
    const NodeId interior = model.Add("Interior", room.veil, VeilMaterial());
    for (const auto& [square, indices] : squares) {
        model.Add("Interior Square", Mesh{room.mesh.vertices, indices}.Compact(), {}, interior);
    }
}

void AddFloor(Model& model, const std::vector<Solid>& solids, Rect area) {
    const Mat4 laidFlat = Move({area.Center().x, 0, area.Center().y}) * TurnX(90);
    model.Add("Floor", Quad(area.Size() / 2.0f).Transform(laidFlat),
              {.name = "Floor",
               .shader = "Floor",
               .picture = std::make_shared<Canvas>(FloorLight(solids, area)),
               .queue = kFloorQueue});
}

void AddObstacles(Model& model, const std::vector<Solid>& obstacles) {
    const NodeId group = model.AddMarker("Obstacles");
    for (const Solid& obstacle : obstacles) {
        const Mat3 axes = obstacle.placement;
        const Vec3 scale{glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])};
        model.Add({"Obstacle", group, obstacle.placement[3], LookRotation(axes[2], axes[1]),
                   obstacle.halfSize * scale * 2.0f});
    }
}

/// Enough that a lamp's rim stays round from right underneath.
constexpr int kLampSides = 48;

/// The glowing bowl of a ceiling lamp, from just above the ceiling down: the lower part of a flat ellipsoid.
Mesh LampBowl() {
    constexpr Vec2 kRadii{0.33f, 0.1f};
    constexpr int kSteps = 6;
    constexpr float kTop = 0.3f;  // turns from the bottom
    std::vector<Vec2> profile;
    for (int step = 0; step <= kSteps; ++step) {
        const Vec2 round = OnCircle(kTop * step / kSteps - 0.25f);
        profile.emplace_back(round.x * kRadii.x, round.y * kRadii.y);
    }
    return Lathe(profile, kLampSides);
}

}  // namespace

Assembly PaintedWall(float length, float height, Color plaster) {
    constexpr float kDado = 0.95f;
    constexpr float kSpacing = 0.25f;
    Assembly wall = WallFrame(length, height);
    wall.Add(Band(length, 0, kDado, kSpacing), kTeal, kPlaster);
    wall.Add(Band(length, kDado, height - kFriezeHeight, kSpacing), plaster, kPlaster);
    wall.Add(Rail(length, kDado, {0.035f, 0.04f}), kWhite, kPlaster);
    wall.Add(Rail(length, 0.06f, {0.03f, 0.07f}), kNavy, kPlaster);
    wall.shading.push_back({Move({0, height / 2, kHalfWall}), {length / 2, height / 2, kHalfWall}, 0, false});
    return wall;
}

Assembly WindowWall(float length, float height, int panes) {
    constexpr float kSill = 0.44f;
    const float lintel = height - kFriezeHeight;
    Assembly wall = WallFrame(length, height);
    wall.Block({0, kSill / 2, 0}, {length / 2, kSill / 2, 0.18f}, 0.05f, kTeal);
    wall.Add(Rail(length, Lerp(kSill, lintel, 0.72f), {0.05f, 0.035f}), kWhite, kBright);
    for (int pane = 0; pane <= panes; ++pane) {
        const float x = length * pane / panes - length / 2;
        wall.Add(Box({0.04f, lintel / 2, 0.06f}, 0.03f), kWhite, kBright, Move({x, lintel / 2, 0}));
        if (pane < panes)
            wall.veil.Add(Glint(x + 0.2f, 0.36f, kSill, lintel)).Add(Glint(x + 0.7f, 0.12f, kSill, lintel));
    }
    return wall;
}

Assembly DoubleDoors(Color color) {
    Assembly doors;
    doors.Block({0, 1.17f, 0}, {1.1f, 1.25f, 0.07f}, 0.05f, kWhite, {}, kPlaster);
    for (const float side : kSides) {
        const float x = side * 0.495f;
        doors.Block({x, 1.15f, -0.06f}, {0.485f, 1.14f, 0.04f}, 0.03f, color, {}, kPlaster);
        doors.Add(Torus(0.2f, 0.03f), kWhite, kBright, Move({x, 1.65f, -0.1f}) * TurnX(90));
        doors.Patch({x, 1.65f, -0.105f}, Vec2(0.2f), 0.2f, Rgb(0xBFE6FF));
        doors.Patch({x, 0.2f, -0.105f}, {0.42f, 0.12f}, 0.03f, kSteel, 0.5f);
        doors.Add(Capsule({side * 0.1f, 0.85f, -0.12f}, {side * 0.1f, 1.25f, -0.12f}, 0.024f, 8), kYellow, kBright);
    }
    return doors;
}

Assembly Ceiling(Vec2 halfSize, float height) {
    constexpr float kBay = 2.6f;
    const Int2 bays = glm::max(glm::round(halfSize * 2.0f / kBay), 1.0f);
    const Vec2 bay = halfSize * 2.0f / Vec2(bays);
    Assembly ceiling;
    ceiling.Add(Quad(halfSize), Rgb(0xFBEAD6), {0, 0.85f}, Move({0, height, 0}) * TurnX(-90));
    for (int row = 0; row < bays.y; ++row) {
        const float z = row * bay.y - halfSize.y;
        if (row > 0) ceiling.Add(Box({halfSize.x, 0.12f, 0.1f}, 0.04f), kWood, kBright, Move({0, height - 0.06f, z}));
        for (int column = 0; column < bays.x; ++column) {
            const Mat4 lamp = Move({(column + 0.5f) * bay.x - halfSize.x, height - 0.03f, z + bay.y / 2});
            ceiling.Add(Torus(0.34f, 0.045f, kLampSides, 6), kTeal, kBright, lamp);
            ceiling.Add(LampBowl(), Rgb(0xFFFDF4), kGlowing, lamp);
        }
    }
    ceiling.Obstruct({0, height + kHalfWall, 0}, {halfSize.x, kHalfWall, halfSize.y});
    return ceiling;
}

Model FinishInterior(Assembly room, const RoomDetail& detail) {
    constexpr float kFloorSlack = 0.05f;  // so that what merely stands on the floor is not black at its foot
    const Surroundings solids(room.shading, false);
    BakeOcclusion(
        room.mesh, [&](Vec3 point) { return std::min(solids(point), point.y + kFloorSlack); }, kRoomOcclusion);
    room.mesh.Edit(AddBounceLight);
    room.mesh.Edit(DropUv);
    if (detail.toleranceAt) room.mesh = Thinned(room.mesh, detail.toleranceAt);

    Model model;
    AddInterior(model, room, detail.squareSize);
    AddObstacles(model, room.obstacles);
    return model;
}

Model FinishRoom(const Assembly& room, Rect floor, Mesh outdoors, const RoomDetail& detail) {
    Model model = FinishInterior(room, detail);
    outdoors.Edit(DropUv);
    AddFloor(model, room.shading, floor);
    model.Add("Outdoors", std::move(outdoors), {.name = "Outdoors", .queue = kOutdoorsQueue});
    return model;
}

}  // namespace art
