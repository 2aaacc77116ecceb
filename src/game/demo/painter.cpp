/*
 * Makes a white 1024 by 1024 mask on the first frame and puts it on the renderer's own material,
 * so that wiping one object does not mark others that share the material.
 */
#include "game/demo/painter.h"

#include "engine/assets/texture.h"
#include "engine/render/renderer.h"

namespace game {
namespace {

constexpr int kMaskSide = 1024;

}  // namespace

void Painter::OnStart() {
    maskTexture = std::make_shared<Texture>(kMaskSide, kMaskSide, kWhite);
    maskTexture->wrap = TextureWrap::Clamp;
    maskTexture->mipmaps = false;  // it changes in every frame of a wipe
    SetTexture();
}

void Painter::SetTexture() {
    const std::shared_ptr<Material> material = GetObject().Get<Renderer>()->OwnMaterial();
    Expect(material != nullptr, "a painter needs a material");
    material->SetTexture("_dirtmask", maskTexture);
}

}  // namespace game
