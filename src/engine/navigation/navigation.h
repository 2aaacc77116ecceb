#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/layer.h"
#include "engine/scene/system.h"

namespace engine {

class Object;

namespace navigation {
class NavMesh;
}

/// Who the mesh is made for. Metres and degrees.
struct NavMeshSettings {
    float agentRadius = 0.3f;
    float agentHeight = 1.7f;
    float stepHeight = 0.3f;
    float maxSlope = 45;
    float cellSize = 0.1f;  ///< halving it finds narrower gaps and takes four times as long
    LayerMask layers = LayerMask::All();
};

/// Knows where one can walk in the current scene: `Service<Navigation>()`. Without a mesh, nowhere.
class Navigation final : public System {
public:
    Navigation();
    ~Navigation() override;

    /// Replaces the mesh with one over the scenery at or below `root`: the enabled colliders on active children that
    /// are no triggers and belong to no body. May be called while the scene is wired. A fault if nothing is walkable.
    void Build(Object& root, const NavMeshSettings& settings = {});

    /// The nearest walkable point, if there is one within `maxDistance`.
    std::optional<Vec3> NearestPoint(Vec3 point, float maxDistance) const;

    /// The corners of the shortest way, both ends included. Each end is first moved to the nearest walkable point; a
    /// way that is cut off ends as near as it can. Empty when there is no mesh near either end.
    std::vector<Vec3> FindPath(Vec3 from, Vec3 to) const;

private:
    friend class NavMeshAgent;

    void OnSceneUnloaded() override;

    std::shared_ptr<navigation::NavMesh> mesh_;
};

}  // namespace engine
