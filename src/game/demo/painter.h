#pragma once

#include <memory>

#include "game/game.h"

namespace engine {
class Texture;
}

namespace game {

/// Gives its object's own material a mask, "_dirtmask", for a `RaycastPaint` to wipe.
class Painter final : public Component {
public:
    /// None before the first frame. It starts opaque white: dirty all over.
    const std::shared_ptr<Texture>& MaskTexture() const { return maskTexture; }
    /// Binds the mask to the material.
    void SetTexture();

private:
    void OnStart() override;

    std::shared_ptr<Texture> maskTexture;
};

}  // namespace game
