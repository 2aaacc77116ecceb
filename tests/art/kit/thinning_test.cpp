/*
 * Thins a flat square sheet twice, plain and then stained, to show that colour as well as shape
 * decides which vertices survive.
 */
#include "art/kit/thinning.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "art/kit/shapes.h"

namespace art {
namespace {

TEST(Thinning, DropsWhatIsEvenAndKeepsTheShade) {
    const auto tolerance = [](Vec3) { return 0.005f; };
    Mesh wall = Sheet(20, 20, [](float u, float v) { return Vec3(4 * u, 4 * v, 0); });
    const Mesh even = Thinned(wall, tolerance);
    EXPECT_LE(even.TriangleCount(), 8);
    EXPECT_EQ(even.Extent().Size(), wall.Extent().Size());

    wall.Paint([](Vec3 at) { return glm::distance(at, Vec3(2, 2, 0)) < 0.3f ? Rgb(0x404040) : engine::kWhite; });
    // The stain is as flat as the rest, so nothing but its shade can keep its vertices.
    const Mesh stained = Thinned(wall, tolerance);
    EXPECT_LT(stained.TriangleCount(), wall.TriangleCount() / 4);
    EXPECT_TRUE(std::ranges::any_of(stained.vertices, [](const Vertex& vertex) { return vertex.color.r < 0.5f; }));
}

}  // namespace
}  // namespace art
