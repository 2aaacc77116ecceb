/*
 * Registers each enabled drawable with the `RenderScene` service and removes it when disabled.
 */
#include "engine/render/drawable.h"

#include "engine/render/render_scene.h"
#include "engine/scene/world.h"

namespace engine {

void Drawable::OnEnable() {
    Service<RenderScene>().Add(*this);
}

void Drawable::OnDisable() {
    Service<RenderScene>().Remove(*this);
}

}  // namespace engine
