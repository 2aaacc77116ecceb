#pragma once

#include "game/game.h"

namespace engine {
class Label;
}

namespace game {

/// Keeps the game playable on a slow device. It sets the frame pacing and the quality level, and in gameplay lowers
/// the resolution step by step while frames are slow. The lowered resolution is saved; menus use the original one.
class QualitySettingsAdjuster final : public Component {
public:
    enum class SceneType { Mainmenu, Gameplay };

    SceneType thisSceneType = SceneType::Mainmenu;
    float timerForFPS_Low = 0;   ///< seconds of slow frames, in all, that cost one step
    Ref<Label> frameRateText;    ///< required
    float updateRate = 1;        ///< measurements a second
    float currentFrameRate = 0;  ///< the last of them

    /// Records the display's resolution as the original one.
    void GetOriginalResolution();
    /// Takes the next step down, if there is one left.
    void AdjustResolution();
    void UseOptimalResolution() const;
    void UseOriginalResolution() const;
    /// Forgets the steps taken.
    void QualityChange();
    void ResetTimeLeft() { timeleft = 1 / updateRate; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void StartNewInterval();
    void SetResolution(Int2 size) const;

    float accum = 0;  ///< the sum of the rates of this interval's frames
    int frames = 0;
    float timeleft = 0;
    int counter = 0;  ///< the next step
    float timer = 0;
    float screenWidth = 0, screenHeight = 0;  ///< the original resolution
    int RAM = 0;                              ///< MB
};

}  // namespace game
