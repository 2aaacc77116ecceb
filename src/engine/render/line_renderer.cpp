/*
 * Turns a row of points into a strip of quads facing the camera, rebuilt from the eye's position
 * at every submit. Neighbouring quads compute their common corners alike, so bends leave no gaps.
 * The ribbon is sorted as a whole, by its first point.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>

#include "engine/render/draw_list.h"
#include "engine/render/limits.h"
#include "engine/render/sprite_shapes.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

Triangles& BeginRibbon(DrawList& list, bool additive, float distance) {
    // A cut through the middle of either shape gives the ribbon its edges, soft or crisp.
    return additive ? list.AddSprites(SpriteShader::Additive, &TextureOf(SpriteShape::Glow), kBlendedQueue, distance)
                    : list.AddSprites(SpriteShader::Blended, &TextureOf(SpriteShape::Square), kBlendedQueue, distance);
}

}  // namespace

void LineRenderer::Submit(DrawList& list) {
    // No points give -1 and one gives 0, which would divide by zero below. A single point that is
    // not finite hides the whole ribbon.
    const int last = static_cast<int>(points.size()) - 1;
    if (last < 1 || !std::ranges::all_of(points, [](Vec3 point) { return IsFinite(point); })) return;
    const Vec3 eye = list.View().pose.position;
    const auto edge = [&](int index, float side) {
        // Counted in points, not metres, so uneven spacing makes the blend uneven too.
        const float along = static_cast<float>(index) / static_cast<float>(last);
        const Vec3 point = WorldPoint(index);
        // The ribbon's direction runs from the previous point to the next; at either end the clamp
        // in WorldPoint leaves just the one segment.
        const Vec3 across = Normalized(glm::cross(WorldPoint(index + 1) - WorldPoint(index - 1), point - eye));
        return Triangles::Vertex{point + across * (side - 0.5f) * Lerp(startWidth, endWidth, along),
                                 {0.5f, side},
                                 Pack(Lerp(startColor, endColor, along))};
    };
    Triangles& triangles = BeginRibbon(list, additive, glm::distance(eye, WorldPoint(0)));
    for (int i = 0; i < last; ++i) triangles.AddQuad(edge(i, 0), edge(i, 1), edge(i + 1, 1), edge(i + 1, 0));
}

void LineRenderer::Rehearse(DrawList& list) {
    BeginRibbon(list, additive, 0).AddSprite({}, {}, {}, {});
}

Vec3 LineRenderer::WorldPoint(int index) const {
    const Vec3 point = points[std::clamp(index, 0, static_cast<int>(points.size()) - 1)];
    return worldSpace ? point : GetObject().ToWorld(point);
}

}  // namespace engine
