/*
 * Keeps bare pointers to what can be drawn, in the order added, and forgets the announced
 * materials with their scene.
 */
#include "engine/render/render_scene.h"

#include <algorithm>

namespace engine {

void RenderScene::Add(Drawable& drawable) {
    drawables_.push_back(&drawable);
    ++revision_;
}

void RenderScene::Remove(Drawable& drawable) {
    std::erase(drawables_, &drawable);
    ++revision_;
}

void RenderScene::Announce(std::shared_ptr<const Material> material) {
    // Null and repeated materials are dropped.
    if (material && std::ranges::count(announced_, material) == 0) announced_.push_back(std::move(material));
}

void RenderScene::OnSceneUnloaded() {
    lighting = {};
    announced_.clear();
}

}  // namespace engine
