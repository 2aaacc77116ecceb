#pragma once

#include <functional>
#include <optional>

#include "engine/core/color.h"
#include "engine/render/drawable.h"

namespace engine {

/// A soft patch of shade on the level ground under something. All of them together cost one draw call.
class BlobShadow final : public Drawable {
public:
    Ref<Object> target;  ///< none for the shadow's own object
    Ref<Object> ground;  ///< its height is the ground's, such as a walker's root; none: see `Floor`
    float radius = 0.45f;
    Color color = Rgb(0x2A2250, 0.42f);
    float fullBelow = 1;     ///< metres above the ground up to which the target casts its whole shadow
    float goneAbove = 2.5f;  ///< and from which it casts none

    void Submit(DrawList& list) override;
    void Rehearse(DrawList& list) override;
};

/// The service that tells blob shadows where they fall. Without `heightBelow` the ground lies at height 0.
struct Floor {
    /// The height of the first ground below a point; none over a void. Asked only for frames that are drawn.
    std::function<std::optional<float>(Vec3 point)> heightBelow;
};

}  // namespace engine
