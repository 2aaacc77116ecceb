// Which skin a garment hides, on an arm of rings and sleeves round it.
#include "game/outfits/system/covered_skin.h"

#include <gtest/gtest.h>

#include <numbers>

#include "engine/assets/mesh.h"

namespace game {
namespace {

using engine::Mesh;
using engine::Vec3;

constexpr int kSides = 8;
constexpr float kRingSpacing = 0.05f;  // metres

/// An open tube up Y, ring after ring, whose normals point out. Cloth is turned half a side, so that rays from the
/// skin's corners meet it inside its triangles.
Mesh Tube(float radius, float bottom, int rings, float turn = 0.5f) {
    Mesh tube;
    for (int ring = 0; ring < rings; ++ring) {
        for (int side = 0; side < kSides; ++side) {
            const float angle = 2 * std::numbers::pi_v<float> * (static_cast<float>(side) + turn) / kSides;
            const Vec3 out{std::cos(angle), 0, std::sin(angle)};
            tube.positions.push_back(out * radius + Vec3(0, bottom + kRingSpacing * static_cast<float>(ring), 0));
            tube.normals.push_back(out);
        }
    }
    std::vector<std::uint32_t> triangles;
    for (int ring = 0; ring + 1 < rings; ++ring) {
        for (int side = 0; side < kSides; ++side) {
            const auto at = [&](int r, int s) { return static_cast<std::uint32_t>(r * kSides + s % kSides); };
            triangles.insert(triangles.end(), {at(ring, side), at(ring + 1, side), at(ring + 1, side + 1),
                                               at(ring, side), at(ring + 1, side + 1), at(ring, side + 1)});
        }
    }
    tube.AddSubMesh(triangles);
    tube.Apply();
    return tube;
}

/// Which rings have every vertex flagged, as a string of 0 and 1 from the bottom up.
std::string Rings(const std::vector<bool>& flags) {
    std::string rings;
    for (std::size_t first = 0; first < flags.size(); first += kSides) {
        const bool all = std::all_of(flags.begin() + first, flags.begin() + first + kSides, [](bool f) { return f; });
        rings += all ? '1' : '0';
    }
    return rings;
}

TEST(CoveredSkin, OnlyClothThatFitsCloselyHidesSkinAndOpeningsKeepSomeShowing) {
    const Mesh arm = Tube(0.05f, 0, 11, 0);  // rings at 0, 0.05 ... 0.5
    const int subMeshes[] = {0};

    const Mesh sleeve = Tube(0.07f, 0.08f, 8);  // from 0.08 to 0.43: over the rings at 0.1 to 0.4
    const std::vector<bool> under = Halvard::Garmentry::VerticesUnder(arm, sleeve, subMeshes);
    EXPECT_EQ(Rings(under), "00111111100");
    EXPECT_EQ(Rings(Halvard::Garmentry::AwayFromOpenings(arm, under)), "00001110000");

    const Mesh loose = Tube(0.05f + Halvard::Garmentry::kCloseFit + 0.01f, 0.08f, 8);
    EXPECT_EQ(Rings(Halvard::Garmentry::VerticesUnder(arm, loose, subMeshes)), "00000000000");
    EXPECT_EQ(Rings(Halvard::Garmentry::VerticesUnder(arm, sleeve, {})), "00000000000");
}

TEST(CoveredSkin, ABareBandBetweenTwoGarmentsShowsWithSkinAtItsEdges) {
    Mesh arm = Tube(0.05f, 0, 11, 0);
    Mesh cloth = Tube(0.07f, -0.02f, 5);       // a sleeve over the rings at 0 to 0.15
    const Mesh glove = Tube(0.07f, 0.33f, 5);  // and a glove over those at 0.35 to 0.5
    const auto first = static_cast<std::uint32_t>(cloth.positions.size());
    cloth.positions.insert(cloth.positions.end(), glove.positions.begin(), glove.positions.end());
    cloth.normals.insert(cloth.normals.end(), glove.normals.begin(), glove.normals.end());
    std::vector<std::uint32_t> gloveTriangles;
    for (const std::uint32_t index : glove.indices) gloveTriangles.push_back(first + index);
    cloth.AddSubMesh(gloveTriangles);
    const int subMeshes[] = {0, 1};
    const std::vector<bool> under = Halvard::Garmentry::VerticesUnder(arm, cloth, subMeshes);
    EXPECT_EQ(Rings(under), "11110001111");
    EXPECT_EQ(Rings(Halvard::Garmentry::AwayFromOpenings(arm, under)), "11000000011");
}

}  // namespace
}  // namespace game
