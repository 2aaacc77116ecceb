#pragma once

namespace platform {

enum class AdFormat { Banner, MediumRectangle, Interstitial, Rewarded, AppOpen };

/// Where on the screen a banner or the rectangle sits.
enum class AdViewPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
};

/// The second network's own list of places.
enum class AdMobPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };

enum class AdMobSize {
    Banner,  ///< 320 x 50
    SmartBanner,
    Leaderboard,
    AnchoredAdaptive,  ///< the screen's full width
};

}  // namespace platform
