#pragma once

#include "game/ui/menus/progress.h"

namespace game::Vellmar {

/// Fills its bars, and goes on to the main menu once they are full and the device is online.
class Splash final : public Component {
public:
    // What is missing is skipped.
    Ref<UiImage> loadingSlider, loadingCircleBar, loadingThirdBar;
    Ref<Label> loadingBarText;
    Ref<Object> noInternetPanel;
    float loadingWaitTime = 14;  ///< seconds that the bars take

    /// Starts again from nothing, even when it was about to leave.
    void OnClick_TryAgain();

private:
    void OnStart() override;
    void OnUpdate() override;

    void SetLoadingProgress(float percentage) const;
    void CheckInternetConnection();
    static Sequence Loading();

    float elapsedTime = 0;
    bool sceneCalled = false;
    bool internetAvailable = false;
};

}  // namespace game::Vellmar
