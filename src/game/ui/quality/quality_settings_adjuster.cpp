/*
 * Restores a saved resolution when a scene starts, measures the frame rate, and in gameplay scenes
 * lowers the resolution step by step while the rate stays poor. The original size, the lowered
 * size and the place in the steps live in the preferences, which carry them from scene to scene.
 * The main menu goes back to the original size without erasing the lowered one. QualityChange does
 * erase it and starts the steps again.
 */
#include "game/ui/quality/quality_settings_adjuster.h"

#include <fmt/core.h>

#include "engine/render/display.h"
#include "engine/ui/label.h"
#include "platform/device.h"
#include "platform/preferences.h"

namespace game {
namespace {

// About 30 steps a second.
constexpr float kPhysicsSeconds = 0.0334f;  ///< of one step
constexpr int kTargetFrameRate = 600;
constexpr float kLowestGoodFrameRate = 20;
constexpr int kMostMemoryForLowQuality = 3000;  ///< MB, as is the next
constexpr int kMostMemoryForMediumQuality = 5499;

struct Step {
    int percent;       ///< of the original width and height
    int savedCounter;  ///< where the next gameplay scene goes on
};

// The saved counter may lag behind the running one. After the 80% step the running counter is 2
// but 1 is saved, so the next gameplay scene would begin by trying 80% again; after 60% it is 3,
// which repeats the last step.
constexpr Step kSteps[] = {{90, 1}, {80, 1}, {70, 2}, {60, 3}};

struct SizeKeys {
    std::string_view width, height;
};

constexpr SizeKeys kOriginal{"OriginalResolutionWidth", "OriginalResolutionHeight"};
constexpr SizeKeys kLowered{"ScreenResolutionWidth", "ScreenResolutionHeight"};
constexpr std::string_view kGotOriginals = "GotOriginals";
constexpr std::string_view kCounter = "ScreenResolutionCounter";

platform::Preferences& Saved() {
    return Service<platform::Preferences>();
}

Int2 SavedSize(SizeKeys keys) {
    return {Saved().GetInt(keys.width), Saved().GetInt(keys.height)};
}

void SaveSize(SizeKeys keys, Int2 size) {
    Saved().SetInt(keys.width, size.x);
    Saved().SetInt(keys.height, size.y);
}

// Both limits are inclusive: 3000 gives 0, 3001 to 5499 give 1, and 5500 gives 2.
int QualityFor(int memory) {
    if (memory <= kMostMemoryForLowQuality) return 0;
    return memory <= kMostMemoryForMediumQuality ? 1 : 2;
}

}  // namespace

void QualitySettingsAdjuster::OnCreate() {
    Service<Display>().fullScreen = true;
    const Int2 original = SavedSize(kOriginal);
    screenWidth = static_cast<float>(original.x);
    screenHeight = static_cast<float>(original.y);
    // Must come before either size is used, since SetResolution divides by these two members. A
    // saved size that is not positive is measured anew.
    if (!Saved().Has(kGotOriginals) || original.x <= 0 || original.y <= 0) GetOriginalResolution();

    if (thisSceneType == SceneType::Mainmenu) return UseOriginalResolution();
    UseOptimalResolution();
    counter = Saved().GetInt(kCounter);
}

void QualitySettingsAdjuster::OnStart() {
    auto& display = Service<Display>();
    const auto& device = Service<platform::Device>();
    display.verticalSync = false;
    display.targetFrameRate = kTargetFrameRate;
    Time().fixedStep = kPhysicsSeconds;
    RAM = device.systemMemoryMb;
    // Desktops keep the quality level they already have.
    if (device.type != platform::DeviceType::Desktop) display.qualityLevel = QualityFor(RAM);
}

void QualitySettingsAdjuster::OnUpdate() {
    const float seconds = Time().delta;
    if (seconds <= 0) return;  // paused: such a frame has no rate
    timeleft -= seconds;
    // The delta is divided out of the time scale to get the real rate: a scale of 0.5 with a delta
    // of 0.01 counts as 50 frames a second.
    accum += Time().scale / seconds;
    ++frames;
    if (timeleft <= 0) StartNewInterval();

    if (thisSceneType != SceneType::Gameplay || currentFrameRate >= kLowestGoodFrameRate) return;
    // Slow time adds up: the timer is not cleared when the rate recovers, so separate slow spells
    // count together towards the limit.
    timer += seconds;
    if (timer < timerForFPS_Low) return;
    timer = 0;
    AdjustResolution();
}

void QualitySettingsAdjuster::StartNewInterval() {
    // Averages the rates summed over the interval and clears both sums: 500 over 10 frames gives
    // 50. OnUpdate counts a frame before calling this, so the divisor is at least 1.
    currentFrameRate = std::exchange(accum, 0.0f) / static_cast<float>(std::exchange(frames, 0));
    ResetTimeLeft();
    frameRateText->text = fmt::format("{} : {}", RAM, static_cast<int>(currentFrameRate));
}

void QualitySettingsAdjuster::GetOriginalResolution() {
    const Int2 size = Service<Display>().NativeResolution();
    screenWidth = static_cast<float>(size.x);
    screenHeight = static_cast<float>(size.y);
    SaveSize(kOriginal, size);
    Saved().SetInt(kGotOriginals, 1);
}

// Takes one step down from the original size, not from the current one: 1920 x 1080 becomes 1728 x
// 972, then 1536 x 864. Past the last step it does nothing.
void QualitySettingsAdjuster::AdjustResolution() {
    if (counter < 0 || counter >= std::ssize(kSteps)) return;
    const Step& step = kSteps[counter++];
    const Int2 size = Vec2(screenWidth, screenHeight) * static_cast<float>(step.percent) / 100.0f;
    SetResolution(size);
    SaveSize(kLowered, size);
    Saved().SetInt(kCounter, step.savedCounter);
}

void QualitySettingsAdjuster::UseOptimalResolution() const {
    // The width stands for the pair, because SaveSize writes both; removing it alone is enough for
    // QualityChange to forget the lowered size.
    if (Saved().Has(kLowered.width)) SetResolution(SavedSize(kLowered));
}

void QualitySettingsAdjuster::UseOriginalResolution() const {
    if (Saved().Has(kGotOriginals)) SetResolution(SavedSize(kOriginal));
}

void QualitySettingsAdjuster::QualityChange() {
    if (Saved().Has(kGotOriginals)) {
        UseOriginalResolution();
        Saved().Remove(kLowered.width);
        Saved().Remove(kCounter);
    }
    // Cleared even without a recorded original, so that the next slow spell starts from the first
    // step.
    counter = 0;
    timer = 0;
}

// Sizes are shares of the original one: a window may have grown since that was recorded, and must not blur for it.
void QualitySettingsAdjuster::SetResolution(Int2 size) const {
    auto& display = Service<Display>();
    // With an original of 1920 x 1080, a size of 1728 x 972 is a share of 0.9; if the native size
    // is now 2560 x 1440, the result is 2304 x 1296. The clamp keeps it from exceeding the native
    // size.
    const Vec2 share = glm::clamp(Vec2(size) / Vec2(screenWidth, screenHeight), 0.0f, 1.0f);
    display.SetResolution(glm::round(share * Vec2(display.NativeResolution())));
    display.fullScreen = true;
}

}  // namespace game
