#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace engine {

class Texture;

inline constexpr std::string_view kMainCameraTag = "MainCamera";

/// Looks along its object's Z axis while it is running. Screen points are in pixels from the bottom-left corner of
/// the window, or of the target texture.
class Camera final : public Component {
public:
    enum class Clear {
        Background,  ///< hides every camera of lower depth
        DepthOnly    ///< draws over their picture, and never sinks into it: for first-person hands
    };

    /// A rectangle in the world: one corner and the two edges from it.
    struct Window {
        Vec3 corner;  ///< seen at the bottom-left of the picture
        Vec3 across;  ///< to the right of the picture
        Vec3 up;      ///< to its top
    };

    Camera() : Component(WakeOrder::Engine) {}

    float fieldOfView = 60;  ///< degrees from the bottom of the picture to the top
    /// On a picture narrower than this, width to height, the camera sees as far to each side as it would on one of
    /// this shape, and so more than `fieldOfView` from bottom to top. 0 keeps to `fieldOfView` on any shape.
    float narrowestAspect = 0;
    float nearClip = 0.1f;
    float farClip = 500;
    LayerMask layers = LayerMask::All();
    float depth = 0;  ///< lower is drawn first; of equals, the one enabled first
    Clear clear = Clear::Background;
    Color background = Rgb(0x9FD4FF);
    std::shared_ptr<Texture> targetTexture;  ///< from `Texture::RenderTarget`; none for the window
    /// When set, the picture is what the camera's position sees through this rectangle, stretched to fill it, in
    /// place of the view that the rotation and `fieldOfView` make. The clips are then depths along its normal.
    std::optional<Window> window;

    /// The first running camera whose object is tagged `kMainCameraTag`; empty when there is none.
    static Ref<Camera> Main();

    Int2 PixelSize() const;
    /// From the world into clip space.
    Mat4 ViewProjection() const;

    /// Half the picture's width and height, one metre ahead.
    Vec2 HalfExtent() const;

    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 point) const;
    /// Its z is the distance in front of the camera, negative behind it.
    Vec3 WorldToScreenPoint(Vec3 point) const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
