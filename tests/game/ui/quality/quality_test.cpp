/*
 * Sorts devices into tiers, picks a quality level from memory and lowers the render size while
 * gameplay runs slowly. The tests describe a device or window first and then enter a scene,
 * because an adjuster applies its settings on entering. Lowered sizes pass from one scene's
 * adjuster to the next through the saved preferences. Frames are stepped by hand, so each frame
 * rate is exact.
 */
#include "engine/render/display.h"
#include "engine/ui/label.h"
#include "game/ui/quality/gpu_level_checker.h"
#include "game/ui/quality/quality_settings_adjuster.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "support/world_test.h"

namespace game {
namespace {

using SceneType = QualitySettingsAdjuster::SceneType;

constexpr Int2 kFull{1920, 1080};
// A power of two, so sixteen of these add up to exactly one second with no rounding.
constexpr float kSlowFrame = 1.0f / 16;

class QualityTest : public test::WorldTest {
protected:
    QualityTest() { display.windowSize = kFull; }

    /// As a new scene of that type would.
    void Enter(SceneType type, float patience = 0) {
        // The previous adjuster must be off, or two of them would change the same display.
        if (adjuster) adjuster->GetObject().SetActive(false);
        world.Wire([&](World& scene) {
            Object& object = scene.NewObject("Quality");
            adjuster = object.Add<QualitySettingsAdjuster>();
            adjuster->thisSceneType = type;
            // How many seconds of slow frames are borne before a step down; with 0, each slow
            // frame may cost one.
            adjuster->timerForFPS_Low = patience;
            adjuster->frameRateText = object.Add<Label>();
        });
    }

    void RunSlowly(int frames) {
        for (int i = 0; i < frames; ++i) world.Step(kSlowFrame);
    }

    Display& display = world.Service<Display>();
    platform::Device& device = world.Service<platform::Device>();
    platform::Preferences& saved = world.Service<platform::Preferences>();
    Ref<QualitySettingsAdjuster> adjuster;
};

TEST_F(QualityTest, AScoreOnTheBorderIsInTheHigherTier) {
    using enum GPULevelChecker::GraphicLevelGPUBased;
    for (const auto& [sum, tier] : {std::pair(6299, Low), {6300, Standered}, {9899, Standered}, {9900, High}}) {
        // The score is the plain sum of the four figures. The last three make 1024 + 8 + 2000 =
        // 3032, so the system memory supplies the rest: 6299 needs 3267.
        device = {.systemMemoryMb = sum - 3032, .graphicsMemoryMb = 1024, .processorCount = 8, .processorMhz = 2000};
        world.NewObject("Checker").Add<GPULevelChecker>();
        RunFrames();
        EXPECT_EQ(GPULevelChecker::graphicLevelGPUBased, tier) << sum;
    }
    // Once for 6300 and once for 9899, the two ends of the middle tier.
    EXPECT_EQ(log.Count(LogLevel::Info, "Final Level : Standered"), 2);
}

TEST_F(QualityTest, MemoryDecidesTheQualityOfAHandheldOnly) {
    const auto qualityOf = [&](platform::DeviceType type, int memory) {
        device = {.type = type, .systemMemoryMb = memory};
        Enter(SceneType::Mainmenu);
        RunFrames();
        return display.qualityLevel;
    };
    // The pairs sit on both sides of each border: up to 3000 is level 0, from 5500 it is level 2.
    for (const auto& [memory, quality] : {std::pair(3000, 0), {3001, 1}, {5499, 1}, {5500, 2}})
        EXPECT_EQ(qualityOf(platform::DeviceType::Handheld, memory), quality) << memory;
    EXPECT_EQ(qualityOf(platform::DeviceType::Desktop, 1000), 2);
}

// Each step takes a tenth of the full size, 192 by 108, off the last one: 1920, 1728, 1536, 1344,
// 1152. The fifth slow frame changes nothing. The saved counter is not the number of steps, as it
// reads 1 after both the first and the second.
TEST_F(QualityTest, SlowFramesCostFourStepsAtMost) {
    Enter(SceneType::Gameplay);
    for (const auto& [size, counter] : {std::pair(Int2(1728, 972), 1),
                                        {Int2(1536, 864), 1},
                                        {Int2(1344, 756), 2},
                                        {Int2(1152, 648), 3},
                                        {Int2(1152, 648), 3}}) {
        RunSlowly(1);
        EXPECT_EQ(display.RenderSize(), size);
        EXPECT_EQ(saved.GetInt("ScreenResolutionWidth"), size.x);
        EXPECT_EQ(saved.GetInt("ScreenResolutionCounter"), counter);
    }
    EXPECT_EQ(adjuster->frameRateText->text, "4096 : 16");
}

TEST_F(QualityTest, TheLoweredResolutionIsKeptForGameplayUntilItIsForgotten) {
    Enter(SceneType::Gameplay, /*patience=*/1);
    // Fifteen frames are 0.9375 s, just short of the patience; the sixteenth reaches 1 s and costs
    // a step.
    RunSlowly(15);
    EXPECT_EQ(display.RenderSize(), kFull);
    RunSlowly(1);
    Enter(SceneType::Mainmenu);
    // A menu shows the full size and takes no steps, but it leaves the size saved for gameplay
    // alone.
    RunSlowly(20);
    EXPECT_EQ(display.RenderSize(), kFull);

    Enter(SceneType::Gameplay);
    EXPECT_EQ(display.RenderSize().x, 1728);
    RunSlowly(1);
    EXPECT_EQ(display.RenderSize().x, 1536);

    // Forgets the saved size, so the next gameplay scene starts from full and its first step is
    // 1728 again.
    adjuster->QualityChange();
    Enter(SceneType::Gameplay);
    EXPECT_EQ(display.RenderSize(), kFull);
    RunSlowly(1);
    EXPECT_EQ(display.RenderSize().x, 1728);
}

// Patience is 0 here, so one wrong reading at a pause or on resuming would already lower the size.
TEST_F(QualityTest, APauseNeitherSpoilsTheRateNorCostsAStep) {
    Enter(SceneType::Gameplay);
    for (const float scale : {0.0f, 1.0f, 0.0f, 1.0f}) {
        Time().scale = scale;
        RunSeconds(1.5f);
        EXPECT_EQ(display.RenderSize(), kFull);
    }
    EXPECT_NEAR(adjuster->currentFrameRate, 60, 0.1f);
}

// The first scene has run with the smaller window, and nothing kept from it may limit the second.
TEST_F(QualityTest, AWindowThatHasGrownSinceTheFirstLaunchStaysSharp) {
    Enter(SceneType::Mainmenu);
    display.windowSize = kFull * 2;
    Enter(SceneType::Mainmenu);
    EXPECT_EQ(display.RenderSize(), kFull * 2);
}

}  // namespace
}  // namespace game
