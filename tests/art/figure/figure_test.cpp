// What the game's rules take for granted about the baked passenger and the wardrobe.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <set>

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
    for (const float heading : {0.0f, 100.0f, 250.0f}) {
        for (const float roll : {-70.0f, 0.0f, 70.0f}) {
            const auto pitch = [&](float fall) {
                return EulerAngles(Euler(fall, heading, 0) * AngleAxis(roll, kUp) * Rest("Hips").rotation).x;
            };
            EXPECT_GT(pitch(90), 180) << "face down";
            EXPECT_LT(pitch(-90), 180) << "on the back";
        }
    }
}

TEST(Skeleton, OneSocketSettingMovesTheEyesAsMirrorImages) {
    const auto corner = [](const char* mount, Vec3 position) {
        const Mat4 socket = Compose(Rest(mount).position, Rest(mount).rotation) * Compose(position, Euler(0, 0, 10));
        return TransformPoint(socket, {0.03f, 0, 0});
    };
    const Vec3 left = corner("EyeMountLeft", {0.004f, 0.002f, 0.003f});
    const Vec3 right = corner("EyeMountRight", {0.004f, 0.002f, -0.003f});
    EXPECT_LT(glm::distance(left * Vec3(-1, 1, 1), right), 1e-5f);
}

class BakedFigure : public testing::Test {
protected:
    Assets assets{ASSETS};
    const Json garments = Json::parse(assets.ReadText("wardrobe.json")).at("garments");
};

TEST_F(BakedFigure, EveryBlendShapeOfTheBodyMovesSomethingVisibly) {
    const Mesh& body = *assets.LoadModel("models/passenger.glb")->GetNode("Body").mesh;
    ASSERT_EQ(body.blendShapes.size(), 47U);
    EXPECT_EQ(body.BlendShapeIndex("Body.Gender"), 0);
    EXPECT_EQ(body.BlendShapeIndex("Body.BrowSize"), 36);
    for (const BlendShape& shape : body.blendShapes) {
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
        if (isPlaceholder) continue;

        EXPECT_TRUE(assets.Exists(garment.at("pickup").get<std::string>()));
        const auto model = assets.LoadModel(garment.at("model").get<std::string>());
        EXPECT_EQ(model->nodes.at(0).name, "Visual");
        for (const Json& alternate : garment.value("alternates", Json::array())) {
            EXPECT_GT(model->NodeIndex(alternate.at("visual").get<std::string>()), 0);
        }
        const Mesh& mesh = *model->GetNode("Visual").mesh;
        EXPECT_NE(mesh.IsSkinned(), garment.contains("attachPoint"));
        if (!mesh.IsSkinned()) continue;
        EXPECT_EQ(mesh.BlendShapeIndex("Body.Gender"), 0);
        EXPECT_EQ(mesh.BlendShapeIndex("Body.Chest"), 1);
    }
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
            EXPECT_EQ(slots[outfit.at("outfit")], outfit.at("type").get<std::string>());
            EXPECT_TRUE(worn.insert(outfit.at("type")).second);
        }
        EXPECT_TRUE(assets.Exists(preset.at("skinAccessory").get<std::string>()));
    }
}

}  // namespace
