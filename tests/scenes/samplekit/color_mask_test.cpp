/*
 * Renders the sample kit's bodies and items one at a time and checks that each of the six mask
 * colours can be seen from the front. For each colour a property block paints it green and the
 * others black on all material slots, and the green pixels of the captured picture are counted.
 */
#include <fmt/core.h>

#include "engine/render/instantiate.h"
#include "engine/render/picture_test.h"
#include "game/outfits/samplekit/fake_loader.h"

namespace {

using namespace engine;
using Ostrel::Lumaform::Customization::FakeLoader;

class ColorMaskTest : public test::PictureTest {
protected:
    std::vector<std::string> Models() {
        std::vector<std::string> paths;
        for (const char* group : {"f", "m"}) {
            paths.push_back(fmt::format("models/samplekit/{}/body.glb", group));
            for (const auto& category : FakeLoader::kCategories) {
                const auto items = assets.List(fmt::format("models/samplekit/{}/{}", group, category.word));
                paths.insert(paths.end(), items.begin(), items.end());
            }
        }
        return paths;
    }

    /// How many pixels turn clearly green when that one colour is green and the other five are black.
    int PixelsDyedBy(Object& thing, std::string_view property) {
        Properties block;
        for (const char* other : kColors) block.SetColor(other, other == property ? test::kGreen : kBlack);
        thing.ForEachInChildren<Renderer>(Among::All, [&](Renderer& renderer) {
            for (int slot = 0; slot < std::ssize(renderer.SharedMaterials()); ++slot)
                renderer.SetPropertyBlock(block, slot);
        });
        const Image picture = graphics.Capture();
        // The margin keeps grey and white from counting: a green of 90 passes beside a red of 20,
        // as 90 > 80, but not beside 30.
        return static_cast<int>(std::ranges::count_if(picture.Pixels(), [](Pixel p) { return p.g > p.r + 60; }));
    }

    static constexpr const char* kColors[] = {"_Color_A_1", "_Color_A_2", "_Color_B_1",
                                              "_Color_B_2", "_Color_C_1", "_Color_C_2"};
};

TEST_F(ColorMaskTest, AllSixColoursShowOnEveryItemFromTheFront) {
    display.windowSize = {480, 1080};
    camera.fieldOfView = 28;
    camera.GetObject().SetPosition({0, 0.97f, -4.1f});
    for (const std::string& path : Models()) {
        Object& thing = Instantiate(path);
        thing.SetLocalEuler({0, 180, 0});
        for (const char* property : kColors) EXPECT_GE(PixelsDyedBy(thing, property), 8) << path << ' ' << property;
        // No property matches, so all six are black; a count above zero would be green that the
        // masks did not cause.
        EXPECT_EQ(PixelsDyedBy(thing, "none of them"), 0) << path;
        // Hidden, so that the next model stands alone in the picture.
        thing.SetActive(false);
    }
}

}  // namespace
