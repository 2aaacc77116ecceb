/*
 * Works the outfit demo through its screen, with a loader that imitates slow loading. The fixture
 * builds the scene, sets the load time and runs a first frame; the tests then click buttons or
 * call the screen, the demo and the loader directly. Results are read from two sides: the values
 * that the category items show, and the active objects below the loader.
 */
#include "scenes/samplekit/sample_kit.h"

#include "engine/assets/assets.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/ui.h"
#include "game/outfits/samplekit/customization_demo.h"
#include "scenes/samplekit/pieces.h"
#include "support/world_test.h"

namespace scenes::samplekit {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Makes StartSequence public, so that a test can run the loader's sequences on a component of its
// own.
class Errand final : public Component {
public:
    using Component::StartSequence;
};

class SampleKitTest : public test::WorldTest {
protected:
    SampleKitTest() {
        world.Provide<Assets>(test::AssetsFolder().string());
        world.Wire(BuildSampleKit);
        loader = world.FindComponent<FakeLoader>();
        // Set before the first frame, so that loads which begin there already use it.
        loader->m_FakeLoadTime = 1;
        screen = world.FindComponent<UICustomizationDemo>();
        RunFrames();
    }

    // Runs 210 frames. The tests count on this to finish the loads under way, so it has to grow
    // along with the load time.
    void Settle() { RunSeconds(3.5f); }
    void Click(std::string_view name) { screen->GetObject().Require(name).Get<Button>()->Click(); }
    std::string Worn(std::string_view category) {
        return screen->GetObject().Require(category).Get<UICategoryItem>()->Value();
    }
    bool Shows(std::string_view name) { return static_cast<bool>(loader->GetObject().Find(name, Among::Active)); }

    Ref<FakeLoader> loader;
    Ref<UICustomizationDemo> screen;
};

TEST_F(SampleKitTest, TheLoaderListsByGroupAndCategoryAndChecksTypes) {
    loader->m_FakeLoadTime = 0;
    auto& errand = world.NewObject("Errand").Add<Errand>();
    const auto list = [&](std::string path) {
        // The placeholder tells a callback that never ran from one that got an empty list. As no
        // frame runs before the return, the answer has to come within StartSequence, which is why
        // the load time is 0 here.
        Keys found{"no answer"};
        errand.StartSequence(loader->LoadAssetList(std::move(path), {errand, [&](Keys keys) { found = keys; }}));
        return found;
    };
    EXPECT_THAT(list("body"), ElementsAre("m/body", "f/body"));
    EXPECT_THAT(list("m/head"), ElementsAre("m/head/bright", "m/head/whiskers"));
    EXPECT_THAT(list("f/acc_head"), testing::Each(testing::StartsWith("f/acc_head/")));
    EXPECT_THAT(list("x/top"), IsEmpty());
    for (const std::string group : {"m/", "f/"}) {
        for (const auto& category : FakeLoader::kCategories)
            EXPECT_GE(list(group + std::string(category.word)).size(), 2U) << group << category.word;
    }

    std::vector<bool> delivered;
    for (const char* key : {"m/top/hoodie", "m/body", "m/top/kilt"}) {
        errand.StartSequence(
            loader->LoadAsset<ItemAssetPtr>(key, {errand, [&](ItemAssetPtr item) { delivered.push_back(!!item); }}));
    }
    // The callback runs for all three keys. A body asked for as an item and an unknown item both
    // arrive as null.
    EXPECT_THAT(delivered, ElementsAre(true, false, false));
}

TEST_F(SampleKitTest, SwapsDuringABodyBuildAreIgnoredAndAnEmptyChooserStandsStill) {
    Click("top");
    EXPECT_FALSE(screen->m_SwapperItem->GetObject().IsActive());
    screen->m_SwapperItem->OnClickRight();
    screen->m_SwapperItem->OnClickLeft();
    // Asks for the hoodie in each frame until the body is built. The time limit keeps a build that
    // never ends from hanging the test.
    while (Worn("head").empty() && Time().now < 4) {
        screen->OnChangeItem("top", "f/top/hoodie");
        RunFrames();
    }
    Settle();
    EXPECT_EQ(Worn("head"), "f/head/bright");
    EXPECT_FALSE(Shows("hoodie"));

    Click("Next");  // the panel that was opened too early has its choices by now
    Settle();
    EXPECT_TRUE(Shows("hoodie"));
}

TEST_F(SampleKitTest, ALoadThatDeliversNothingChangesNothing) {
    Settle();
    screen->OnChangeItem("top", "f/top/hoodie");
    Settle();
    screen->OnChangeItem("outfit", "f/outfit/armour");
    Settle();
    // With its source gone, the male body is a known key whose load has nothing to deliver, unlike
    // the armour above.
    loader->m_MaleItems.m_BaseBody->Destroy();
    RunFrames();
    screen->OnChangeItem("body", "m/body");
    Settle();

    EXPECT_EQ(log.Count(LogLevel::Warning, "f/outfit/armour"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "m/body"), 1);
    EXPECT_EQ(Worn("body"), "f/body");
    EXPECT_EQ(Worn("top"), "f/top/hoodie");
    EXPECT_TRUE(Shows("hoodie"));
}

TEST_F(SampleKitTest, OfSwapsInQuickSuccessionTheLastCounts) {
    Settle();
    for (int swap = 0; swap < 7; ++swap) {
        // Even rounds ask for the male body, so the seventh and last does too. The requests are 3
        // frames or 0.05 seconds apart, far less than a load takes, so they overlap.
        screen->OnChangeItem("body", swap % 2 == 0 ? "m/body" : "f/body");
        RunFrames(3);
    }
    Settle();
    // A body left over from an overtaken request would be a second child.
    EXPECT_EQ(loader->GetObject().Children().size(), 1U);
    for (const auto& category : FakeLoader::kCategories) {
        Click(category.word);
        Click("Previous");
        EXPECT_THAT(screen->m_SwapperItem->Text(), testing::StartsWith("m/"));
    }
    Settle();
    EXPECT_EQ(Worn("outfit"), "m/outfit/tuxedo");
    EXPECT_EQ(Worn("shoes"), "");
}

TEST_F(SampleKitTest, APartStaysHiddenWhileAnythingCoversIt) {
    Settle();
    CustomizationDemo& demo = *world.FindComponent<CustomizationDemo>();
    const auto leggings =
        std::make_shared<CustomizationItemAsset>(CustomizationItemAsset{"leggings", {BodyPartType::Legs_Lower}});
    demo.Equip("bottom", "a", leggings);
    demo.Equip("shoes", "b", leggings);
    // Bottom and shoes both cover the lower legs. Taking off one leaves the other's cover, so the
    // part may not come back yet.
    demo.Unequip("shoes", true);
    EXPECT_FALSE(Shows("Legs_Lower"));
    demo.Equip("outfit", "c", std::make_shared<CustomizationItemAsset>());
    EXPECT_TRUE(Shows("Legs_Lower"));
}

TEST_F(SampleKitTest, RowsAreReusedWithTheSwatchesThatTheirMaterialHas) {
    Settle();
    Click("body");
    const auto swatchesOfRows = [&] {
        std::vector<std::size_t> counts;
        for (const auto& row : screen->GetObject().GetAllInChildren<UIMaterialItem>())
            counts.push_back(row->GetObject().GetAllInChildren<Button>().size());
        return counts;
    };
    EXPECT_THAT(swatchesOfRows(), ElementsAre(1, 6));  // twelve pieces share two materials

    const auto both = std::make_shared<Material>();
    both->SetColor(kMainColor, kWhite);
    // This material has both a main colour and a mask. Its row must show the six swatches of the
    // mask, not one for the main colour; the plain material has neither and gets none.
    both->SetVector("_MaskRemap", {});
    const Ref<Renderer> renderer[] = {
        world.NewObject("Sample").Add<MeshRenderer>(nullptr, Materials{both, std::make_shared<Material>()})};
    screen->SetCustomizationMaterials(renderer);
    EXPECT_THAT(swatchesOfRows(), ElementsAre(6, 0));
}

TEST_F(SampleKitTest, ADragInAFrameOfNoLengthTurnsNothing) {
    Settle();
    const Object& turntable = *world.FindObject("Turntable");
    const Vec2 middle = Ui::ScreenSize() / 2.0f;
    Service<Input>().Touch(0, PointerPhase::Down, middle);
    RunFrames();
    Service<Input>().Touch(0, PointerPhase::Move, middle + 50.0f);
    // The whole drag falls into this frame: the release is at the same point. A turning speed got
    // by dividing by the frame's length would be infinite, and the frames after it would show
    // that.
    world.Step(0);
    Service<Input>().Touch(0, PointerPhase::Up, middle + 50.0f);
    RunFrames(5);
    EXPECT_NEAR(turntable.Euler().y, 180, 0.01f);
}

}  // namespace
}  // namespace scenes::samplekit
