/*
 * Takes the held-item layer away from `view` and gives it to a second camera, which clears only
 * depth, so the picture stays but its old distances hide nothing held.
 */
#include "scenes/common/hands_camera.h"

#include "game/layers.h"

namespace scenes {

Camera& AddHandsCamera(Object& eye, Camera& view, float fieldOfView) {
    view.layers = view.layers.Without({layers::kHeldItem});
    auto& hands = eye.NewChild("Hands Camera").Add<Camera>();
    hands.layers = {layers::kHeldItem};
    hands.clear = Camera::Clear::DepthOnly;
    hands.depth = 1;
    hands.fieldOfView = fieldOfView;
    hands.narrowestAspect = view.narrowestAspect;
    hands.nearClip = 0.04f;
    hands.farClip = 20;
    return hands;
}

}  // namespace scenes
