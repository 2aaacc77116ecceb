#include "playtest/route.h"

#include <algorithm>
#include <array>
#include <map>
#include <queue>

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

namespace playtest {
namespace {

constexpr float kCellSize = 0.125f;
constexpr std::size_t kMostCells = 30000;
constexpr float kKerb = 0.08f;       ///< metres of height that a walker rides over
constexpr float kDrop = 1.1f;        ///< and that it steps down, off a suitcase or table that it was pushed on to
constexpr float kSqueeze = 0.05f;    ///< metres that it may seem to overlap an obstacle, which will push it aside
constexpr float kElbowRoom = 0.15f;  ///< metres that it would rather keep clear
constexpr float kCrampedToll = 4;

using Cell = std::pair<int, int>;

constexpr Cell kNeighbours[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}};

/// The floor round a walker, as a grid of cells counted from where it stands.
class Terrain {
public:
    Terrain(const Collider& body, const Object& walker)
        : walker_(walker), layer_(body.GetObject().GetLayer()), body_(body.WorldBounds()) {}

    Vec3 Place(Cell cell) const { return body_.Center() + Vec3(cell.first, 0, cell.second) * kCellSize; }

    /// What a metre across this cell costs; infinite where the walker cannot be. A walker that has been pressed into
    /// an obstacle may still step out of it, so the cells within its own radius are never walled off.
    float Toll(Cell cell) const {
        const Vec3 place = Place(cell);
        const float radius = body_.Size().x / 2;
        if (!HasFloor(place, radius)) return kInfinity;
        if (!Touches(place, radius + kElbowRoom, /*countLoose=*/true)) return 1;
        const bool underfoot = glm::length(Flat(place - body_.Center())) <= radius;
        return !underfoot && Touches(place, radius - kSqueeze, /*countLoose=*/false) ? kInfinity : kCrampedToll;
    }

private:
    bool HasFloor(Vec3 place, float radius) const {
        return std::ranges::all_of(std::array{kRight, kForward, -kRight, -kForward}, [&](Vec3 side) {
            return physics_.Raycast({place + side * radius, -kUp}, body_.Size().y / 2 + kDrop).has_value();
        });
    }

    /// Whether a column of spheres from the walker's ankles to its crown meets an obstacle.
    bool Touches(Vec3 place, float radius, bool countLoose) const {
        const float lowest = body_.min.y + kKerb + radius;
        const float span = std::max(body_.max.y - radius - lowest, 0.0f);
        const int gaps = static_cast<int>(span / std::max(radius, kCellSize)) + 1;
        for (int i = 0; i <= gaps; ++i) {
            place.y = lowest + span * static_cast<float>(i) / static_cast<float>(gaps);
            for (const Ref<Collider>& collider : physics_.OverlapSphere(place, radius, LayerMask::All())) {
                if (IsObstacle(*collider, countLoose)) return true;
            }
        }
        return false;
    }

    bool IsObstacle(const Collider& collider, bool countLoose) const {
        const Object& object = collider.GetObject();
        if (object.IsAtOrBelow(walker_) || !physics_.LayersMeet(layer_, object.GetLayer())) return false;
        const Ref<Rigidbody> body = collider.AttachedBody();
        return countLoose || !body || body->IsKinematic();
    }

    Physics& physics_ = Service<Physics>();
    const Object& walker_;
    Layer layer_;
    Bounds body_;
};

/// A* from the cell where the walker stands.
class Search {
public:
    Search(const Terrain& terrain, Vec3 goal, float metres) : terrain_(terrain), goal_(goal), metres_(metres) {}

    std::deque<Vec3> Run() {
        Cell best = kStart;
        visits_[kStart] = {.toll = 1, .cost = 0};
        frontier_.emplace(0, kStart);
        while (!frontier_.empty() && visits_.size() < kMostCells && Remaining(best) > 0) {
            const Cell cell = frontier_.top().second;
            frontier_.pop();
            if (Remaining(cell) < Remaining(best)) best = cell;
            Spread(cell);
        }

        std::deque<Vec3> route;
        for (Cell cell = best; cell != kStart; cell = visits_.at(cell).from) route.push_front(terrain_.Place(cell));
        if (Remaining(best) <= 0) route.push_back(goal_);
        return route;
    }

private:
    struct Visit {
        float toll = 0;
        float cost = kInfinity;
        Cell from;
    };
    using Lead = std::pair<float, Cell>;

    static constexpr Cell kStart{0, 0};

    float Remaining(Cell cell) const { return glm::length(Flat(goal_ - terrain_.Place(cell))) - metres_; }

    void Spread(Cell cell) {
        const float costSoFar = visits_.at(cell).cost;
        for (const auto& [x, z] : kNeighbours) {
            const Cell next{cell.first + x, cell.second + z};
            const auto [entry, isNew] = visits_.try_emplace(next);
            Visit& visit = entry->second;
            if (isNew) visit.toll = terrain_.Toll(next);
            const float cost = costSoFar + glm::length(Vec2(x, z)) * kCellSize * visit.toll;
            if (cost >= visit.cost) continue;
            visit.cost = cost;
            visit.from = cell;
            frontier_.emplace(cost + Remaining(next), next);
        }
    }

    const Terrain& terrain_;
    Vec3 goal_;
    float metres_;
    std::map<Cell, Visit> visits_;
    std::priority_queue<Lead, std::vector<Lead>, std::greater<>> frontier_;
};

}  // namespace

std::deque<Vec3> PlanRoute(Object& walker, Vec3 goal, float metres) {
    for (const Ref<Collider>& collider : walker.GetAllInChildren<Collider>()) {
        if (collider->isTrigger || !collider->IsRunning()) continue;
        const Terrain terrain(*collider, walker);
        return Search(terrain, goal, metres).Run();
    }
    return {goal};
}

}  // namespace playtest
