#pragma once

#include <optional>

#include "engine/core/math.h"

namespace engine {

/// The service that says what the game is shown on, and what it asks of it. Screen pixels are always the window's,
/// counted from its bottom-left corner, whatever the resolution at which the scene is drawn.
class Display {
public:
    /// From this quality level up, edges are anti-aliased.
    static constexpr int kSmoothQuality = 2;

    // Written by whoever owns the window.
    Int2 windowSize{1280, 720};
    std::optional<Int2> monitorSize;  ///< none where the window is all there is

    // Written by the game; the window's owner honours the last three as far as it sees fit.
    int qualityLevel = kSmoothQuality;  ///< from 0
    bool fullScreen = false;
    bool verticalSync = true;
    int targetFrameRate = 0;  ///< 0 for no limit

    /// The resolution of the whole display.
    Int2 NativeResolution() const { return monitorSize.value_or(windowSize); }
    /// Draws the scene with the share of the window's pixels that `size` has of the native resolution's, all of them
    /// at most. The interface stays crisp.
    void SetResolution(Int2 size);
    /// The size at which the scene is drawn. It always has the window's shape.
    Int2 RenderSize() const;
    /// Samples for each pixel; 0 for no anti-aliasing.
    int Samples() const { return qualityLevel >= kSmoothQuality ? 4 : 0; }

private:
    float renderScale_ = 1;
};

}  // namespace engine
