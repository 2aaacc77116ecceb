#pragma once

#include <memory>

#include "engine/core/math.h"

namespace engine {

class Texture;

/// A picture for an image to show. Empty by default, and then the image is a plain rectangle of its colour.
struct Sprite {
    std::shared_ptr<Texture> texture;
    float density = 1;  ///< texture pixels to a canvas unit
    float margin = 0;   ///< texture pixels all round that hang outside the image's rectangle: room for a shadow
    /// Texture pixels at the sides (x), and at the top and bottom (y), that keep their shape while the middle
    /// stretches. They include the margin. In a rectangle too small for them they all shrink alike.
    Vec2 border{};

    bool IsSliced() const { return border != Vec2(); }
    /// In canvas units, without the margin; zero when empty.
    Vec2 NativeSize() const;
    explicit operator bool() const { return texture != nullptr; }
    bool operator==(const Sprite&) const = default;
};

}  // namespace engine
