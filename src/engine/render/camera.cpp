#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <algorithm>

#include "engine/assets/texture.h"
#include "engine/render/display.h"
#include "engine/render/render_scene.h"
#include "engine/scene/world.h"

namespace engine {

Ref<Camera> Camera::Main() {
    for (Camera* camera : Service<RenderScene>().Cameras()) {
        if (camera->GetObject().Tag() == kMainCameraTag) return camera;
    }
    return {};
}

Int2 Camera::PixelSize() const {
    return glm::max(targetTexture ? targetTexture->Size() : Service<Display>().windowSize, 1);
}

Mat4 Camera::ViewProjection() const {
    const Vec2 edge = HalfExtent() * nearClip;
    const Pose pose = GetObject().WorldPose();
    const Quat back = glm::conjugate(pose.rotation);
    return glm::frustumLH_NO(-edge.x, edge.x, -edge.y, edge.y, nearClip, farClip) *
           Compose(back * -pose.position, back);
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    const Vec2 slope = (point / Vec2(PixelSize()) * 2.0f - 1.0f) * HalfExtent();
    const Vec3 ahead = GetObject().Rotation() * Vec3(slope, 1);
    return {GetObject().Position() + ahead * nearClip, Normalized(ahead)};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    const Vec3 seen = glm::conjugate(GetObject().Rotation()) * (point - GetObject().Position());
    const Vec2 slope = seen.z == 0 ? Vec2() : Vec2(seen) / seen.z;
    return {(slope / HalfExtent() + 1.0f) / 2.0f * Vec2(PixelSize()), seen.z};
}

void Camera::OnEnable() {
    Service<RenderScene>().Add(*this);
}

void Camera::OnDisable() {
    Service<RenderScene>().Remove(*this);
}

Vec2 Camera::HalfExtent() const {
    const Vec2 size = PixelSize();
    const float aspect = size.x / size.y;
    const float widened = std::max(narrowestAspect / aspect, 1.0f);
    return std::tan(Radians(fieldOfView) / 2) * widened * Vec2(aspect, 1);
}

}  // namespace engine
