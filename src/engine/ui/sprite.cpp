/*
 * Finds a sprite's unstretched size: a 64-pixel side with margin 4 and density 2 gives 28 units.
 */
#include "engine/ui/sprite.h"

#include "engine/assets/texture.h"

namespace engine {

Vec2 Sprite::NativeSize() const {
    return texture ? (Vec2(texture->Size()) - 2 * margin) / density : Vec2();
}

}  // namespace engine
