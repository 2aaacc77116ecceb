/*
 * Plays the second network on top of the ad stage and the mailbox. A banner steers an AdView that
 * the stage reads, while a full-screen ad is made by a load that succeeded and is handed to the
 * stage for a single show. Load results and failed shows go through the mailbox, so that they
 * arrive after the asking call has returned. The game owns the ads and may drop one at any moment,
 * which is why the callbacks given to the stage and the mailbox hold them weakly.
 */
#include "platform/desktop/ads/house_admob.h"

#include "engine/scene/world.h"
#include "platform/desktop/ads/ad_stage.h"
#include "platform/desktop/ads/house_network.h"
#include "platform/mailbox.h"

namespace platform {
namespace {

using engine::Service;

constexpr std::string_view kNetwork = "second network";

/// By `AdMobSize`.
constexpr engine::Vec2 kSizes[] = {kBannerSize, {0, 50}, {728, 90}, {0, 60}};
/// By `AdMobPosition`.
constexpr AdViewPosition kPositions[] = {
    AdViewPosition::TopCenter, AdViewPosition::BottomCenter, AdViewPosition::TopLeft,
    AdViewPosition::TopRight,  AdViewPosition::BottomLeft,   AdViewPosition::BottomRight,
};

/// A function that does `act` to the ad if the game still holds it, and keeps it alive meanwhile.
template <class Ad, class Act>
auto WhileHeld(Ad& ad, Act act) {
    // The weak pointer is empty until a shared_ptr owns the ad, so this must not be used in an
    // ad's constructor: the function would never act. The unnamed parameters swallow whatever the
    // caller passes, such as the stage's `watchedOut`.
    return [weak = ad.weak_from_this(), act](auto... /*unused*/) {
        if (const auto held = weak.lock()) std::invoke(act, *held);
    };
}

// Reports the impression before its payment; a banner pays 400 micros, or 0.0004 USD.
void CountImpression(const AdMobAd& ad, AdFormat format) {
    ad.onImpression();
    ad.onPaid({house::PriceInMicros(format), "USD"});
}

class HouseBanner final : public AdMobBanner, public std::enable_shared_from_this<HouseBanner> {
public:
    // The view starts wanted but not filled, so it appears by itself after a successful load
    // unless Hide was called. Its callbacks can still be unset here, because the stage calls them
    // only for a view that has been filled.
    HouseBanner(const HouseAdMob& network, std::string unit, AdMobSize size)
        : network_(network), unit_(std::move(unit)), view_(Service<AdStage>().NewView()) {
        *view_ = {.network = kNetwork, .size = engine::At(kSizes, size), .wanted = true};
    }

    void Load() override {
        // Set here and not in the constructor, where WhileHeld would find no owner yet.
        view_->onFirstSeen = WhileHeld(*this, [](HouseBanner& self) { CountImpression(self, AdFormat::Banner); });
        view_->onClicked = WhileHeld(*this, [](HouseBanner& self) { self.onClicked(); });
        Service<Mailbox>().Post(WhileHeld(*this, &HouseBanner::FinishLoading), house::kLoadSeconds);
    }
    void Show() override { view_->wanted = true; }
    void Hide() override { view_->wanted = false; }
    void SetPosition(AdMobPosition position) override { view_->position = engine::At(kPositions, position); }
    std::optional<AdapterResponse> LoadedAdapter() const override {
        return view_->filled ? std::optional(AdapterResponse{house::kAdSource}) : std::nullopt;
    }

private:
    // Inventory and connection are judged when the load ends, not when it was asked for. `filled`
    // changes before the listeners run, so LoadedAdapter already answers inside onLoaded. A
    // repeated load that fails takes a visible banner off the screen.
    void FinishLoading() {
        const std::string error(house::FillError(network_.hasInventory, unit_));
        view_->filled = error.empty();
        if (view_->filled) {
            onLoaded();
        } else {
            onLoadFailed(error);
        }
    }

    // Read when a load ends, so the network must still exist then.
    const HouseAdMob& network_;
    std::string unit_;
    std::shared_ptr<AdView> view_;
};

class HouseFullScreenAd final : public AdMobFullScreenAd, public std::enable_shared_from_this<HouseFullScreenAd> {
public:
    explicit HouseFullScreenAd(AdFormat format) : format_(format) {}

    bool CanShow() const override { return !shown_; }
    std::optional<AdapterResponse> LoadedAdapter() const override { return AdapterResponse{house::kAdSource}; }

    void Show() override {
        if (shown_) return FailToShow("AdAlreadyUsed");
        // Stays false when the stage refuses, so the same ad can be shown later; once accepted, it
        // is used up.
        shown_ = Service<AdStage>().Present({
            .format = format_,
            .network = kNetwork,
            .onOpened = WhileHeld(*this, &HouseFullScreenAd::Open),
            .onClicked = WhileHeld(*this, [](HouseFullScreenAd& self) { self.onClicked(); }),
            .onClosed = WhileHeld(*this, [](HouseFullScreenAd& self) { self.onClosed(); }),
        });
        if (!shown_) FailToShow("AnotherAdIsShowing");
    }

private:
    void Open() const {
        onOpened();
        CountImpression(*this, format_);
    }

    // Only the pointer is kept until the mailbox delivers, so `error` must be a string literal or
    // live as long as one.
    void FailToShow(const char* error) {
        Service<Mailbox>().Post(WhileHeld(*this, [error](HouseFullScreenAd& self) { self.onShowFailed(error); }));
    }

    AdFormat format_;
    bool shown_ = false;
};

}  // namespace

void HouseAdMob::Initialize(engine::Callback<const std::vector<AdapterStatus>&> done) {
    const std::vector<AdapterStatus> adapters{{"house.MobileAds", true, house::kAdSource}};
    Service<Mailbox>().Post([done = std::move(done), adapters] { done(adapters); }, house::kStartSeconds);
}

std::shared_ptr<AdMobBanner> HouseAdMob::CreateBanner(const std::string& unit, AdMobSize size, AdMobPosition position) {
    auto banner = std::make_shared<HouseBanner>(*this, unit, size);
    banner->SetPosition(position);
    return banner;
}

void HouseAdMob::Load(AdFormat format, const std::string& unit, LoadHandler done) {
    // Captures the network itself, which therefore has to outlive the wait.
    const auto finishLoading = [this, format, unit, done = std::move(done)] {
        const std::string error(house::FillError(hasInventory, unit));
        // A success passes the ad with an empty error, a failure passes null with the reason. The
        // handler must keep the pointer, or the ad is gone when it returns.
        done(error.empty() ? std::make_shared<HouseFullScreenAd>(format) : nullptr, error);
    };
    Service<Mailbox>().Post(finishLoading, house::kLoadSeconds);
}

}  // namespace platform
