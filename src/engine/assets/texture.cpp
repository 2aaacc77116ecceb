/*
 * Makes textures to draw into: the image stays empty, and a target size above zero is what marks
 * them as render targets.
 */
#include "engine/assets/texture.h"

#include "engine/core/fault.h"

namespace engine {

std::shared_ptr<Texture> Texture::RenderTarget(int width, int height) {
    Expect(width > 0 && height > 0, "a render target needs at least one pixel");
    auto texture = std::make_shared<Texture>(Image());
    texture->targetSize_ = {width, height};
    texture->wrap = TextureWrap::Clamp;
    texture->mipmaps = false;
    return texture;
}

}  // namespace engine
