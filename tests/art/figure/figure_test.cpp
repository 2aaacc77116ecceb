// What the game's rules take for granted about the baked passenger and the wardrobe.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

#include "art/figure/skeleton.h"
#include "engine/assets/assets.h"
#include "engine/assets/mesh.h"
#include "engine/assets/model.h"

namespace {

using namespace engine;
using art::figure::BoneIndex;
using art::figure::Bones;
using Json = nlohmann::json;

Pose Rest(const char* bone) {
    return Bones()[BoneIndex(bone)].rest;
}

TEST(Skeleton, TheHipsTellFrontFromBackHoweverTheFigureLies) {
    // Nine ways of lying are tried, each heading with each roll, and the same threshold of 180 has
    // to tell front from back in all of them.
    for (const float heading : {0.0f, 100.0f, 250.0f}) {
        for (const float roll : {-70.0f, 0.0f, 70.0f}) {
            const auto pitch = [&](float fall) {
                // The rightmost rotation applies first: the hips' rest rotation, then the roll
                // about the body's long axis, then the fall and the heading. Only the x angle of
                // the result is looked at.
                return EulerAngles(Euler(fall, heading, 0) * AngleAxis(roll, kUp) * Rest("Hips").rotation).x;
            };
            EXPECT_GT(pitch(90), 180) << "face down";
            EXPECT_LT(pitch(-90), 180) << "on the back";
        }
    }
}

TEST(Skeleton, OneSocketSettingMovesTheEyesAsMirrorImages) {
    const auto corner = [](const char* mount, Vec3 position) {
        // The point returned lies 3 cm out from the socket's centre, so a wrong rotation shows up
        // as well as a wrong position.
        const Mat4 socket = Compose(Rest(mount).position, Rest(mount).rotation) * Compose(position, Euler(0, 0, 10));
        return TransformPoint(socket, {0.03f, 0, 0});
    };
    const Vec3 left = corner("EyeMountLeft", {0.004f, 0.002f, 0.003f});
    // Only z changes its sign between the two calls; x, y and the tilt of 10 degrees are shared.
    // The rest poses of the two mounts have to do the remaining mirroring, which the check undoes
    // by negating x.
    const Vec3 right = corner("EyeMountRight", {0.004f, 0.002f, -0.003f});
    EXPECT_LT(glm::distance(left * Vec3(-1, 1, 1), right), 1e-5f);
}

/// A mesh's triangles with its blend shapes at some weights, filed by the heights that they span.
struct Shaped {
    static constexpr float kShelf = 0.01f;  ///< metres of height on each shelf

    std::vector<Vec3> points;
    std::vector<std::uint32_t> triangles;
    std::map<int, std::vector<std::size_t>> shelves;  ///< the first corners of the triangles that reach each one

    // The points are moved before the triangles are filed, because the shelves depend on the final
    // heights. Every blend shape other than the two named ones has a weight of 0.
    Shaped(const Mesh& mesh, float gender, float chest) : points(mesh.positions), triangles(mesh.indices) {
        for (const BlendShape& shape : mesh.blendShapes) {
            const float weight = shape.name == "Body.Gender" ? gender : shape.name == "Body.Chest" ? chest : 0;
            for (const BlendShape::Delta& delta : shape.deltas)
                points[delta.vertex] += delta.position * (weight / BlendShape::kFullWeight);
        }
        for (std::size_t i = 0; i < triangles.size(); i += 3) {
            const auto [low, high] = std::minmax({Corner(i, 0).y, Corner(i, 1).y, Corner(i, 2).y});
            // A triangle goes on every shelf it touches: one reaching from 0.985 to 1.012 is filed
            // under 98, 99, 100 and 101. A level ray therefore finds all its candidates on a
            // single shelf.
            for (int shelf = Shelf(low); shelf <= Shelf(high); ++shelf) shelves[shelf].push_back(i);
        }
    }

    // Rounding down keeps the shelves equally high below zero too: -0.005 belongs to shelf -1,
    // where a plain cast would put it on shelf 0.
    static int Shelf(float height) { return static_cast<int>(std::floor(height / kShelf)); }
    Vec3 Corner(std::size_t first, std::size_t corner) const { return points[triangles[first + corner]]; }

    /// How far along a level ray each triangle that it meets lies.
    std::vector<float> Crossings(Vec3 origin, Vec3 direction) const {
        std::vector<float> distances;
        // Only the shelf at the origin's height is searched, so `direction` must have no y part; a
        // sloping ray would miss triangles. It must also have length 1 for the results to be in
        // metres. They come in no particular order, and those behind the origin are negative.
        const auto shelf = shelves.find(Shelf(origin.y));
        if (shelf == shelves.end()) return distances;
        for (const std::size_t i : shelf->second) {
            const Vec3 a = Corner(i, 0);
            const Vec3 ab = Corner(i, 1) - a;
            const Vec3 ac = Corner(i, 2) - a;
            const Vec3 across = glm::cross(direction, ac);
            const float determinant = glm::dot(ab, across);
            // A determinant near zero means that the ray runs along the triangle's plane, and
            // dividing by it would give meaningless distances.
            if (std::abs(determinant) < 1e-12f) continue;
            const Vec3 offset = origin - a;
            const float u = glm::dot(offset, across) / determinant;
            const Vec3 up = glm::cross(offset, ab);
            const float v = glm::dot(direction, up) / determinant;
            // `u` and `v` are the shares of the two edges at the point where the ray meets the
            // plane; it is inside the triangle when neither is negative and their sum is at most
            // 1.
            if (u >= 0 && v >= 0 && u + v <= 1) distances.push_back(glm::dot(ac, up) / determinant);
        }
        return distances;
    }

    /// Points spread evenly over every triangle.
    std::vector<Vec3> Samples() const {
        // Six steps give 7 + 6 + 5 + 4 + 3 + 2 + 1 = 28 points for each triangle, its corners and
        // edges included.
        constexpr int kSteps = 6;
        std::vector<Vec3> samples;
        for (std::size_t i = 0; i < triangles.size(); i += 3) {
            for (int u = 0; u <= kSteps; ++u) {
                for (int v = 0; u + v <= kSteps; ++v) {
                    samples.push_back(Corner(i, 0) + (Corner(i, 1) - Corner(i, 0)) * (float(u) / kSteps) +
                                      (Corner(i, 2) - Corner(i, 0)) * (float(v) / kSteps));
                }
            }
        }
        return samples;
    }
};

class BakedFigure : public testing::Test {
protected:
    // `assets` has to stay ahead of `garments`, whose initializer reads through it.
    Assets assets{ASSETS};
    const Json garments = Json::parse(assets.ReadText("wardrobe.json")).at("garments");
};

TEST_F(BakedFigure, EveryBlendShapeOfTheBodyMovesSomethingVisibly) {
    const Mesh& body = *assets.LoadModel("models/passenger.glb")->GetNode("Body").mesh;
    ASSERT_EQ(body.blendShapes.size(), 47U);
    EXPECT_EQ(body.BlendShapeIndex("Body.Gender"), 0);
    EXPECT_EQ(body.BlendShapeIndex("Body.BrowSize"), 36);
    for (const BlendShape& shape : body.blendShapes) {
        // A shape counts as visible when at least one vertex moves more than 4 mm; a shape without
        // deltas stays at 0 and fails.
        float farthest = 0;
        for (const BlendShape::Delta& delta : shape.deltas) farthest = std::max(farthest, glm::length(delta.position));
        EXPECT_GT(farthest, 0.004f) << shape.name;
    }
}

TEST_F(BakedFigure, EveryGarmentCanBeWornAndTakenOff) {
    std::set<std::string> slotsInUse;
    std::set<std::string> slotsWithPlaceholder;
    for (const Json& garment : garments) {
        const std::string name = garment.at("name");
        const std::string slot = garment.at("slot");
        SCOPED_TRACE(name);
        EXPECT_TRUE(name.starts_with("Garment_" + slot + "_"));
        const bool isPlaceholder = garment.value("placeholder", false);
        (isPlaceholder ? slotsWithPlaceholder : slotsInUse).insert(slot);
        // A placeholder only marks its slot here; its model and pickup are not looked at.
        if (isPlaceholder) continue;

        EXPECT_TRUE(assets.Exists(garment.at("pickup").get<std::string>()));
        const auto model = assets.LoadModel(garment.at("model").get<std::string>());
        EXPECT_EQ(model->nodes.at(0).name, "Visual");
        for (const Json& alternate : garment.value("alternates", Json::array())) {
            // Node 0 is the main visual, as checked above, so an alternate has to be one of the
            // nodes after it.
            EXPECT_GT(model->NodeIndex(alternate.at("visual").get<std::string>()), 0);
        }
        const Mesh& mesh = *model->GetNode("Visual").mesh;
        // A garment either bends with the skeleton or hangs from an attach point, never both and
        // never neither. Those that hang skip the blend shape checks below.
        EXPECT_NE(mesh.IsSkinned(), garment.contains("attachPoint"));
        if (!mesh.IsSkinned()) continue;
        EXPECT_EQ(mesh.BlendShapeIndex("Body.Gender"), 0);
        EXPECT_EQ(mesh.BlendShapeIndex("Body.Chest"), 1);
    }
    // This holds both ways: each slot with a garment needs a placeholder, and no placeholder may
    // stand for a slot without garments.
    EXPECT_EQ(slotsInUse, slotsWithPlaceholder);
}

TEST_F(BakedFigure, PresetsWearKnownGarmentsOneToASlot) {
    std::map<std::string, std::string> slots;
    for (const Json& garment : garments) slots[garment.at("name")] = garment.at("slot");
    const Json presets = Json::parse(assets.ReadText("presets.json")).at("presets");
    for (const Json& preset : presets) {
        SCOPED_TRACE(preset.at("name").get<std::string>());
        std::set<std::string> worn;
        for (const Json& outfit : preset.at("outfits")) {
            // An outfit missing from the wardrobe gets an empty slot name from the map, which then
            // fails to match its type.
            EXPECT_EQ(slots[outfit.at("outfit")], outfit.at("type").get<std::string>());
            EXPECT_TRUE(worn.insert(outfit.at("type")).second);
        }
        EXPECT_TRUE(assets.Exists(preset.at("skinAccessory").get<std::string>()));
    }
}

// From an axis inside the body, a level ray goes out through each sample point of a bottom, and
// the distance to the top's surface near that point is the clearance. The smallest one for each
// pair of garments, on each of the two builds, must exceed 1 mm.
TEST_F(BakedFigure, EveryTopStandsClearOfEveryBottomBeneathItOnTheSlimmestAndTheFullestBody) {
    constexpr float kLeastClearance = 0.001f;  ///< metres; any closer, and the bottom shows through in spots
    constexpr float kHemBand = 0.03f;          ///< what a hem turns in over, it touches on purpose
    constexpr float kInsideArms = 0.25f;       ///< from the middle; further out an arm gets in the way
    constexpr float kReach = 0.04f;            ///< how far from the bottom a layer over it may lie
    const auto garmentsIn = [&](std::string_view slot) {
        std::vector<std::pair<std::string, std::shared_ptr<const Model>>> found;
        for (const Json& garment : garments) {
            if (garment.at("slot") == slot && !garment.value("placeholder", false))
                found.emplace_back(garment.at("name"), assets.LoadModel(garment.at("model").get<std::string>()));
        }
        return found;
    };
    const auto tops = garmentsIn("Top");
    const auto bottoms = garmentsIn("Bottom");
    for (const auto& [build, gender, chest] : {std::tuple{"slimmest", 0.0f, 0.0f}, {"fullest", 200.0f, 100.0f}}) {
        // The samples depend on the build but not on the top, so they are made once and reused for
        // every top.
        std::vector<std::vector<Vec3>> bottomSamples;
        for (const auto& bottom : bottoms)
            bottomSamples.push_back(Shaped(*bottom.second->GetNode("Visual").mesh, gender, chest).Samples());
        for (const auto& [topName, topModel] : tops) {
            const Shaped top(*topModel->GetNode("Visual").mesh, gender, chest);
            // The hem is the lowest point of the top near the middle of the body; sleeves may hang
            // lower and must not count.
            float hem = kInfinity;
            for (const Vec3& point : top.points)
                if (std::abs(point.x) < kInsideArms) hem = std::min(hem, point.y);
            for (std::size_t b = 0; b < bottoms.size(); ++b) {
                float tightest = kInfinity;
                Vec3 where{};
                for (const Vec3& point : bottomSamples[b]) {
                    // The axis point takes its height from the sample, which keeps the ray level,
                    // as Crossings requires.
                    const Vec3 axis{0, point.y, -0.01f};
                    const float along = glm::length(point - axis);
                    // With a hem at 0.90, samples below 0.93 are left out. Samples less than 1 cm
                    // from the axis are dropped too, as they give no dependable direction to
                    // divide out.
                    if (point.y < hem + kHemBand || std::abs(point.x) > kInsideArms || along < 0.01f) continue;
                    float nearestOutside = kInfinity;
                    float outermostInside = -kInfinity;
                    for (const float distance : top.Crossings(axis, (point - axis) / along)) {
                        // A positive gap means that the top lies outside the bottom. For a sample
                        // 0.150 from the axis, a crossing at 0.153 gives 0.003, while one on the
                        // far side of the body, at -0.140, gives -0.290 and is out of reach.
                        const float gap = distance - along;
                        if (gap > kReach || gap < -kReach) continue;
                        if (gap < 0) outermostInside = std::max(outermostInside, gap);
                        if (gap >= 0) nearestOutside = std::min(nearestOutside, gap);
                    }
                    // One layer of the top outside the bottom is enough to cover it, so layers
                    // inside count only when there is none outside. The clearance is then negative
                    // and fails the test. With no crossing in reach it stays at minus infinity,
                    // and the sample is passed over as uncovered.
                    const float clearance = nearestOutside < kInfinity ? nearestOutside : outermostInside;
                    if (clearance > -kInfinity && clearance < tightest) {
                        tightest = clearance;
                        where = point;
                    }
                }
                // A pair with no covered sample keeps a clearance of infinity and passes, as a
                // short top over a low bottom may.
                EXPECT_GT(tightest, kLeastClearance)
                    << topName << " over " << bottoms[b].first << " on the " << build << " body, at (" << where.x
                    << ", " << where.y << ", " << where.z << ")";
            }
        }
    }
}

}  // namespace
