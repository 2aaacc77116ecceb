#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/lighting.h"
#include "engine/scene/system.h"

namespace engine {

class Camera;
class Drawable;
class Material;
class ScreenOverlay;

/// The service that knows all there is to draw. It costs next to nothing until a `Graphics` looks at it.
class RenderScene final : public System {
public:
    Lighting lighting;  ///< each scene starts with the default

    /// Running ones, in the order they were enabled.
    std::span<Drawable* const> Drawables() const { return drawables_; }
    std::span<Camera* const> Cameras() const { return cameras_; }
    void Add(Drawable& drawable);
    void Add(Camera& camera) { cameras_.push_back(&camera); }
    void Remove(Drawable& drawable);
    void Remove(Camera& camera) { std::erase(cameras_, &camera); }
    /// Rises whenever a drawable comes or goes. Never 0.
    std::uint64_t Revision() const { return revision_; }

    /// Null for none. Its owner withdraws it before it dies.
    void SetScreenOverlay(ScreenOverlay* overlay) { overlay_ = overlay; }
    ScreenOverlay* GetScreenOverlay() const { return overlay_; }

    /// For a scene's set-up: names a material that no object or template wears yet, so that its first use, on a
    /// rigid or a skinned mesh, causes no hitch.
    void Announce(std::shared_ptr<const Material> material);
    std::span<const std::shared_ptr<const Material>> Announced() const { return announced_; }
    /// Rises with each scene load.
    int SceneCount() const { return scenes_; }

private:
    void OnSceneUnloaded() override;
    void OnSceneLoaded() override { ++scenes_; }

    std::vector<Drawable*> drawables_;
    std::vector<Camera*> cameras_;
    std::vector<std::shared_ptr<const Material>> announced_;
    ScreenOverlay* overlay_ = nullptr;
    std::uint64_t revision_ = 1;
    int scenes_ = 0;
};

}  // namespace engine
