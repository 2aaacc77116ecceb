/*
 * Marks vertices with the dye, finish and print flag that the outfit shader reads, and paints the
 * print tiles. Dyed, Printed and Darkened take a mesh by value and return it edited, so calls can
 * be nested; the first two replace the surface values, while the last only scales the vertex
 * colour. WritePrints samples each distance function in kPrints over a tile and saves it under the
 * print's name.
 */
#include "art/wardrobe/garment.h"

#include "art/kit/canvas.h"

namespace art::wardrobe {
namespace {

constexpr float kTilePixels = 128;

// Prints, as the distance to their edge over a tile from (0, 0) to (1, 1).

float Flower(Vec2 at, Vec2 center, float size, float turn) {
    constexpr int kPetals = 5;
    float distance = engine::kInfinity;
    for (int i = 0; i < kPetals; ++i) {
        const Vec2 petal = center + OnCircle(turn + static_cast<float>(i) / kPetals) * size * 0.62f;
        distance = std::min(distance, glm::distance(at, petal) - size * 0.37f);
    }
    return distance;
}

float Flowers(Vec2 at) {
    return std::min({Flower(at, {0.25f, 0.25f}, 0.19f, 0), Flower(at, {0.75f, 0.75f}, 0.17f, 0.1f),
                     Flower(at, {0.76f, 0.27f}, 0.085f, 0.05f), Flower(at, {0.24f, 0.74f}, 0.085f, 0.12f)});
}

// Negative inside a band that fills `width` of each of `count` cells. With 4 and 0.45, a height of
// 0.125 is mid-band and gives -0.056. Whole counts let the tile repeat without a seam.
float Band(float at, float count, float width) {
    return (std::abs(glm::fract(at * count) - 0.5f) - width / 2) / count;
}

float Stripes(Vec2 at) {
    return Band(at.y, 4, 0.45f);
}

float Dots(Vec2 at) {
    const auto lattice = [](Vec2 p) { return glm::length(glm::fract(p) - 0.5f); };
    return (std::min(lattice(at * 3.0f), lattice(at * 3.0f + 0.5f)) - 0.14f) / 3;
}

float Checks(Vec2 at) {
    const Vec2 bands{Band(at.x, 4, 0.5f), Band(at.y, 4, 0.5f)};
    // The product is negative where just one of the two bands is hit, which makes the
    // chequerboard.
    return std::copysign(std::min(std::abs(bands.x), std::abs(bands.y)), bands.x * bands.y);
}

float Zigzag(Vec2 at) {
    return Band(at.y + Band(at.x, 4, 0.5f) * 0.8f, 5, 0.3f);
}

struct Print {
    const char* name;
    float (*distance)(Vec2 at);
};

constexpr Print kPrints[] = {
    {"flowers", Flowers}, {"stripes", Stripes}, {"dots", Dots}, {"checks", Checks}, {"zigzag", Zigzag}};

}  // namespace

Mesh Dyed(Mesh mesh, Dye dye, Finish finish) {
    return mesh.Edit([&](Vertex& vertex) { vertex.surface = DyedSurface(dye, finish); });
}

Mesh Printed(Mesh mesh) {
    return mesh.Edit([](Vertex& vertex) { vertex.surface = DyedSurface(Dye::Main, kCloth, true); });
}

Mesh Darkened(Mesh mesh, float light) {
    return mesh.Edit([light](Vertex& vertex) { vertex.color *= Vec4(light, light, std::sqrt(light), 1); });
}

void WritePrints(Output& out) {
    for (const Print& print : kPrints) {
        Canvas tile(kTilePixels, kTilePixels);
        // The edge is a ramp one pixel wide: 0.5 on the outline, 1 from half a pixel inside.
        tile.Set([&](Vec2 pixel) {
            return Color(Vec3(Clamp01(0.5f - print.distance(pixel / kTilePixels) * kTilePixels)), 1);
        });
        out.Write(std::string("textures/print_") + print.name + ".png", tile);
    }
}

}  // namespace art::wardrobe
