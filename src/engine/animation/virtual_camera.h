#pragma once

#include <optional>
#include <vector>

#include "engine/assets/animation_clip.h"
#include "engine/scene/component.h"

namespace engine {

/// A viewpoint for a timeline's shots. It draws nothing itself: the timeline moves a real camera to it.
class VirtualCamera final : public Component {
public:
    struct View {
        Pose pose;
        float fieldOfView = 0;
    };

    float fieldOfView = 50;       ///< degrees, from bottom to top
    std::optional<float> zoomTo;  ///< the field of view at the end of the shot
    Ref<Object> lookAt;           ///< kept in the middle of the picture; without one it looks along its object's Z
    Vec3 lookOffset;              ///< from `lookAt` to the point aimed at, along the world's axes

    /// During its shot it glides from where its object is through these points, which are in the space of the object's
    /// parent, and spends as long between any two.
    void Dolly(const std::vector<Vec3>& points);

    /// `progress` runs from 0 to 1 over the shot. Moves start and end gently.
    View ViewAt(float progress) const;

private:
    std::optional<AnimationTrack> dolly_;  ///< offsets from the object's local position, over times 0..1
};

}  // namespace engine
