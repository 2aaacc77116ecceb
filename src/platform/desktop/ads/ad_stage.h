#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/system.h"
#include "platform/ad_artwork.h"

namespace platform {

inline constexpr engine::Vec2 kBannerSize{320, 50};
inline constexpr engine::Vec2 kRectangleSize{300, 250};

/// A banner or the rectangle, as its network wants it. The stage makes the screen agree, for as long as it lives.
struct AdView {
    AdFormat format = AdFormat::Banner;
    std::string_view network;
    engine::Vec2 size = kBannerSize;  ///< canvas units; a width of 0 is the screen's
    AdViewPosition position = AdViewPosition::TopCenter;
    engine::Color background = engine::kClear;
    bool filled = false;
    bool wanted = false;

    std::function<void()> onFirstSeen;
    std::function<void()> onClicked;
};

struct FullScreenAd {
    AdFormat format;
    std::string_view network;

    std::function<void()> onOpened;
    std::function<void()> onClicked;
    std::function<void(bool watchedOut)> onClosed;
};

/// Where both house networks show their ads: a canvas above the whole game. A full-screen ad suspends the world from
/// the end of the frame in which it is presented to the end of that in which it is closed.
class AdStage final : public engine::System {
public:
    static constexpr float kVideoSeconds = 5;

    std::shared_ptr<AdView> NewView();
    /// False when another one is up.
    [[nodiscard]] bool Present(FullScreenAd ad);

    std::optional<AdFormat> FullScreenFormat() const;
    int CountVisible(AdFormat format) const;

private:
    struct PlacedView {
        std::weak_ptr<AdView> view;
        engine::Ref<engine::Object> element;  ///< made when it is first seen
    };

    struct Show {
        FullScreenAd ad;
        engine::Ref<engine::Object> element;
        AdControls controls;
        bool opened = false;
        float secondsLeft = 0;
    };

    void OnFrameStart() override;
    void OnAfterUpdate() override;
    void OnFrameEnd() override;

    engine::Object& Canvas();
    void Refresh(PlacedView& placed, const AdView& view);
    void ShowCountdown();
    void Close();

    engine::Ref<engine::Object> canvas_;
    std::vector<PlacedView> views_;
    std::optional<Show> show_;
    bool suspending_ = false;
};

}  // namespace platform
