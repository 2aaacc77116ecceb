#include "engine/render/sprite_shapes.h"

#include <array>
#include <cmath>
#include <optional>

#include "engine/assets/texture.h"

namespace engine {
namespace {

constexpr int kSide = 128;
constexpr float kPixel = 2.0f / kSide;

// Each painter gives the colour at a point of the square from -1 to 1.

/// Opaque where `distance`, to the shape's edge, is negative.
Color Solid(float distance, float shade = 1) {
    return {Vec3(shade), SmoothStep(kPixel, -kPixel, distance)};
}

float ToCloud(Vec2 p) {
    // Middle and radius of each lump.
    constexpr std::array kLumps{Vec3(0, 0, 0.62f),          Vec3(-0.14f, 0.4f, 0.52f),  Vec3(0.48f, 0.24f, 0.42f),
                                Vec3(-0.55f, -0.08f, 0.4f), Vec3(0.36f, -0.36f, 0.48f), Vec3(-0.24f, -0.5f, 0.36f)};
    float distance = kInfinity;
    for (const Vec3& lump : kLumps) distance = std::min(distance, glm::distance(p, Vec2(lump)) - lump.z);
    return distance;
}

Color Puff(Vec2 p) {
    const float lit = SmoothStep(0.06f, -0.06f, ToCloud(p + Vec2(0.1f, -0.22f)));
    return Solid(ToCloud(p), Lerp(0.84f, 1.0f, lit));
}

Color Glow(Vec2 p) {
    return WithAlpha(kWhite, SmoothStep(1, 0.15f, glm::length(p)));
}

/// The distance to a star with so many points, whose notches lie at the radius `inner`.
float ToStar(Vec2 p, int points, float outer, float inner) {
    const float half = kPi / static_cast<float>(points);
    const float angle = std::abs(Repeat(std::atan2(p.x, p.y) + half, 2 * half) - half);
    const Vec2 fromTip = glm::length(p) * Vec2(std::sin(angle), std::cos(angle)) - Vec2(0, outer);
    const Vec2 edge = inner * Vec2(std::sin(half), std::cos(half)) - Vec2(0, outer);
    const float distance = glm::distance(fromTip, edge * Clamp01(glm::dot(fromTip, edge) / glm::dot(edge, edge)));
    return edge.x * fromTip.y > edge.y * fromTip.x ? distance : -distance;
}

Color Star(Vec2 p) {
    const float distance = ToStar(p, 5, 0.82f, 0.38f) - 0.13f;
    return Solid(distance, Lerp(0.8f, 1.0f, SmoothStep(-0.08f, -0.11f, distance)));
}

Color Spark(Vec2 p) {
    return Solid(ToStar(p, 4, 0.9f, 0.18f) - 0.04f);
}

Color Ring(Vec2 p) {
    return Solid(std::abs(glm::length(p) - 0.87f) - 0.08f);
}

/// A bead of water: bright in the middle, shaded towards its rim and beneath, with a highlight up on the left.
Color Drop(Vec2 p) {
    const float radius = glm::length(p);
    const float rim = SmoothStep(0.45f, 0.95f, radius) * Lerp(0.6f, 1.0f, SmoothStep(0.6f, -0.6f, p.y));
    const float highlight = SmoothStep(0.3f, 0.17f, glm::distance(p, Vec2(-0.32f, 0.38f)));
    return Solid(radius - 0.95f, Lerp(Lerp(0.86f, 0.58f, rim), 1.0f, highlight));
}

Color Square(Vec2 p) {
    return Solid(std::max(std::abs(p.x), std::abs(p.y)) - 0.9f);
}

/// Evenly coloured, so that it stays as bright as the food that it came from.
Color Splat(Vec2 p) {
    // Middle and radius of each lump and of each droplet thrown clear.
    constexpr std::array kBlobs{
        Vec3(0, 0, 0.5f),           Vec3(0.3f, 0.22f, 0.34f), Vec3(-0.32f, 0.16f, 0.3f),  Vec3(-0.12f, -0.34f, 0.32f),
        Vec3(0.26f, -0.28f, 0.26f), Vec3(0.72f, 0.5f, 0.1f),  Vec3(-0.74f, -0.2f, 0.12f), Vec3(0.1f, 0.8f, 0.09f),
        Vec3(0.66f, -0.62f, 0.08f)};
    float distance = kInfinity;
    for (const Vec3& blob : kBlobs) distance = std::min(distance, glm::distance(p, Vec2(blob)) - blob.z);
    return Solid(distance);
}

constexpr std::array kPainters{Puff, Glow, Star, Spark, Ring, Drop, Square, Splat};

void Paint(Texture& texture, Color (*painter)(Vec2)) {
    texture.wrap = TextureWrap::Clamp;
    texture.mipmaps = false;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) texture.image.SetPixel(x, y, painter((Vec2(x, y) + 0.5f) * kPixel - 1.0f));
    }
}

}  // namespace

const Texture& TextureOf(SpriteShape shape) {
    static std::array<std::optional<Texture>, kPainters.size()> textures;
    const auto index = static_cast<std::size_t>(shape);
    if (!textures[index]) Paint(textures[index].emplace(kSide, kSide), kPainters[index]);
    return *textures[index];
}

}  // namespace engine
