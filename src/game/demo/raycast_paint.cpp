/*
 * While the left button is held, casts a ray from the camera through the mouse each frame and
 * turns the texture coordinate it hits into a pixel of that object's mask, where the brush stamps
 * `colors`. An object without a main texture, a `Painter` or a mask is passed over.
 */
#include "game/demo/raycast_paint.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/texture.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/demo/painter.h"

namespace game {
namespace {

bool IsTextured(const Object& object) {
    const Ref<Renderer> renderer = object.Get<Renderer>();
    return renderer && renderer->SharedMaterial() && renderer->SharedMaterial()->GetTexture(kMainTexture);
}

}  // namespace

void RaycastPaint::OnStart() {
    cam = GetObject().Get<Camera>();
    // Held at zero, because a negative product cast to an unsigned size would ask for a huge
    // array.
    colors.assign(static_cast<std::size_t>(std::max(blockWidth * blockHeight, 0)), kClear);
}

void RaycastPaint::OnUpdate() {
    const Input& input = Service<Input>();
    if (!input.Held(Key::MouseLeft)) return;
    const std::optional<RaycastHit> hit = Service<Physics>().Raycast(cam->ScreenPointToRay(input.MousePosition()));
    if (!hit || !IsTextured(*hit->object)) return;
    const Ref<Painter> painter = hit->object->Get<Painter>();
    if (!painter || !painter->MaskTexture()) return;

    Texture& mask = *painter->MaskTexture();
    // On a mask 1024 pixels wide, a coordinate of 0.25 gives pixel 256.
    const Vec2 spot = hit->textureCoord * Vec2(mask.Size());
    const Int2 center(std::nearbyint(spot.x), std::nearbyint(spot.y));  // ties go to the even pixel
    brush.Paint(mask.image, center, radius, {blockWidth, blockHeight}, colors);
    mask.Apply();
    painter->SetTexture();
}

}  // namespace game
