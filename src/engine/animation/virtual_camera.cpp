/*
 * Computes a shot's view from its progress: Dolly stores a path of offsets, and ViewAt samples it,
 * then aims and zooms.
 */
#include "engine/animation/virtual_camera.h"

#include "engine/animation/clip_builder.h"
#include "engine/scene/object.h"

namespace engine {

void VirtualCamera::Dolly(const std::vector<Vec3>& points) {
    std::vector<Keyframe<Vec3>> keys{{0, Vec3()}};
    for (const Vec3& point : points) {
        // `keys` already holds the zero offset, so four points get the times 0.25, 0.5, 0.75 and
        // 1.
        const float time = static_cast<float>(keys.size()) / static_cast<float>(points.size());
        keys.push_back({time, point - GetObject().LocalPosition()});
    }
    dolly_ = SmoothPath(keys);
}

VirtualCamera::View VirtualCamera::ViewAt(float progress) const {
    const Object& object = GetObject();
    const float eased = SmoothStep(0, 1, progress);
    Pose pose = object.WorldPose();
    if (dolly_) {
        const Vec3 local = object.LocalPosition() + Vec3(dolly_->Sample(eased));
        pose.position = object.Parent() ? object.Parent()->ToWorld(local) : local;
    }
    // Aimed from the position after the dolly, so the target stays centred during the glide.
    if (lookAt) pose.rotation = LookRotation(lookAt->Position() + lookOffset - pose.position);
    return {pose, Lerp(fieldOfView, zoomTo.value_or(fieldOfView), eased)};
}

}  // namespace engine
