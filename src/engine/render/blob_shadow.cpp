/*
 * Lays one glow sprite flat on the ground below an object and fades it as the object rises. Submit
 * finds the height of the ground, from an object or from the Floor service, and turns the gap into
 * alpha.
 */
#include "engine/render/blob_shadow.h"

#include "engine/render/draw_list.h"
#include "engine/render/limits.h"
#include "engine/render/sprite_shapes.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// Metres above the ground, to clear it and any rug.
constexpr float kLift = 0.015f;

Triangles& BeginShadow(DrawList& list) {
    return list.AddSprites(SpriteShader::Blended, &TextureOf(SpriteShape::Glow), kShadowQueue, 0);
}

std::optional<float> FloorBelow(Vec3 point) {
    const Floor& floor = Service<Floor>();
    return floor.heightBelow ? floor.heightBelow(point) : 0.0f;
}

}  // namespace

void BlobShadow::Submit(DrawList& list) {
    const Vec3 caster = (target ? *target : GetObject()).Position();
    // The box reaches down by goneAbove, since ground further below gets no shadow. Testing it
    // first spares the floor query.
    if (!list.Sees({caster - Vec3(radius, goneAbove, radius), caster + radius})) return;
    const std::optional<float> height = ground ? ground->Position().y : FloorBelow(caster);
    if (!height || caster.y < *height - radius) return;

    // At the default heights, a caster 1.75 m up is halfway and keeps half of the colour's alpha.
    const float strength = SmoothStep(goneAbove, fullBelow, caster.y - *height);
    if (strength <= 0) return;
    BeginShadow(list).AddSprite({caster.x, *height + kLift, caster.z}, kRight * radius, kForward * radius,
                                Pack(WithAlpha(color, color.a * strength)));
}

void BlobShadow::Rehearse(DrawList& list) {
    // A sprite without size still adds indices, so End() does not drop the item as empty.
    BeginShadow(list).AddSprite({}, {}, {}, {});
}

}  // namespace engine
