/*
 * Maps between the world and a camera's picture, as a matrix, as rays from pixels and as pixels
 * from points. Each has two branches: a view by rotation and field of view, scaled by HalfExtent,
 * or one through a fixed window, measured along the window's normal. The three mappings must
 * agree, so a change to one branch has to be made in the others too. An enabled camera is
 * registered with the RenderScene, where Main() looks for it.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <algorithm>
#include <cmath>

#include "engine/assets/texture.h"
#include "engine/render/display.h"
#include "engine/render/render_scene.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// From the eye to the window's own coordinates: x and y across it from 0 to 1 where z is 1, on its plane.
Mat3 IntoWindow(const Camera::Window& window, Vec3 eye) {
    // Solves point - eye = x * across + y * up + z * (corner - eye). The eye must not lie on the
    // window's plane, or the three columns are dependent and there is no inverse.
    return glm::inverse(Mat3(window.across, window.up, window.corner - eye));
}

/// How far the window's plane is from the eye.
float WindowDistance(const Camera::Window& window, Vec3 eye) {
    return std::abs(glm::dot(Normalized(glm::cross(window.across, window.up)), window.corner - eye));
}

}  // namespace

Ref<Camera> Camera::Main() {
    for (Camera* camera : Service<RenderScene>().Cameras()) {
        if (camera->GetObject().Tag() == kMainCameraTag) return camera;
    }
    return {};
}

Int2 Camera::PixelSize() const {
    // At least one pixel each way, so that the divisions by this size hold for an empty window.
    return glm::max(targetTexture ? targetTexture->Size() : Service<Display>().windowSize, 1);
}

Mat4 Camera::ViewProjection() const {
    if (window) {
        const Vec3 eye = GetObject().Position();
        // The depth into the window's plane: 1 on the plane.
        const float near = nearClip / WindowDistance(*window, eye);
        const float far = farClip / WindowDistance(*window, eye);
        // Clip x is 2x - z and w is z, so x / z from 0 to 1 lands on -1 to 1. Depth goes from -1
        // at near to 1 at far.
        Mat4 toClip(0);
        toClip[0][0] = 2;
        toClip[1][1] = 2;
        toClip[2] = {-1, -1, (far + near) / (far - near), 1};
        toClip[3][2] = -2 * far * near / (far - near);
        const Mat3 into = IntoWindow(*window, eye);
        Mat4 view(into);
        view[3] = Vec4(into * -eye, 1);
        return toClip * view;
    }
    const Vec2 edge = HalfExtent() * nearClip;
    const Pose pose = GetObject().WorldPose();
    const Quat back = glm::conjugate(pose.rotation);
    return glm::frustumLH_NO(-edge.x, edge.x, -edge.y, edge.y, nearClip, farClip) *
           Compose(back * -pose.position, back);
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    if (window) {
        const Vec3 eye = GetObject().Position();
        const Vec2 across = point / Vec2(PixelSize());
        // Ends on the window's plane. With the plane 2 m away and nearClip at 0.1, a twentieth of
        // it reaches the near plane.
        const Vec3 ahead = window->corner + across.x * window->across + across.y * window->up - eye;
        return {eye + ahead * (nearClip / WindowDistance(*window, eye)), Normalized(ahead)};
    }
    const Vec2 slope = (point / Vec2(PixelSize()) * 2.0f - 1.0f) * HalfExtent();
    // Its depth is exactly 1 before it is normalized, so multiplying by nearClip puts the start on
    // the near plane, not on a sphere round the eye.
    const Vec3 ahead = GetObject().Rotation() * Vec3(slope, 1);
    return {GetObject().Position() + ahead * nearClip, Normalized(ahead)};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    if (window) {
        const Vec3 eye = GetObject().Position();
        const Vec3 seen = IntoWindow(*window, eye) * (point - eye);
        // Level with the eye there is no projection, and the point falls on the corner in place of
        // a division by zero. Behind the eye the result is mirrored, so callers must look at the
        // sign of z.
        const Vec2 across = seen.z == 0 ? Vec2() : Vec2(seen) / seen.z;
        return {across * Vec2(PixelSize()), seen.z * WindowDistance(*window, eye)};
    }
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
    if (window) {
        const float distance = WindowDistance(*window, GetObject().Position());
        return Vec2(glm::length(window->across), glm::length(window->up)) / (2 * distance);
    }
    const Vec2 size = PixelSize();
    const float aspect = size.x / size.y;
    // With narrowestAspect 1.6 on a picture of aspect 0.8 this is 2: the half width becomes 1.6
    // times the tangent, as on the wider shape, and the half height doubles. On wider pictures, or
    // with 0, it stays 1.
    const float widened = std::max(narrowestAspect / aspect, 1.0f);
    return std::tan(Radians(fieldOfView) / 2) * widened * Vec2(aspect, 1);
}

}  // namespace engine
