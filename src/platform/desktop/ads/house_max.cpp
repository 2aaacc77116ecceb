/*
 * Plays the first network, which knows its ads by unit and not by object. Banners and rectangles
 * are AdViews owned by views_ and read by the ad stage. A full-screen ad is no more than a state
 * in stock_: Empty, Loading, Ready, and Empty again once the stage has accepted it. Outcomes are
 * raised through the Events of the format, with load results and failed shows delayed by the
 * mailbox. The delayed callbacks hold `this` directly, so the network must outlive them.
 */
#include "platform/desktop/ads/house_max.h"

#include "engine/scene/world.h"
#include "platform/desktop/ads/ad_stage.h"
#include "platform/desktop/ads/house_network.h"
#include "platform/mailbox.h"

namespace platform {
namespace {

using engine::Service;

constexpr std::string_view kNetwork = "first network";
/// By `AdFormat`.
constexpr const char* kFormatNames[] = {"BANNER", "MREC", "INTER", "REWARDED", "APPOPEN"};
constexpr double kMicrosToADollar = 1e6;

}  // namespace

void HouseMax::Initialize(const std::string& sdkKey, engine::Callback<> done) {
    // An empty key is not reported here: `done` is called all the same, and the loads fail later.
    hasKey_ = !sdkKey.empty();
    Service<Mailbox>().Post(std::move(done), house::kStartSeconds);
}

std::string HouseMax::FillError(const std::string& unit) const {
    // The key is checked first. It also counts as missing before Initialize, so a load that ends
    // earlier fails with the same error.
    return std::string(hasKey_ ? house::FillError(hasInventory, unit) : "InvalidSdkKey");
}

void HouseMax::AnnounceLoad(AdFormat format, const std::string& unit, const std::string& error) {
    if (error.empty()) {
        Events(format).loaded(unit);
    } else {
        Events(format).loadFailed(unit, error);
    }
}

void HouseMax::Pay(AdFormat format, const std::string& unit) {
    // Dividing by a double keeps the fraction: 400 micros become 0.0004 dollars.
    const double dollars = house::PriceInMicros(format) / kMicrosToADollar;
    Events(format).revenuePaid(unit, {house::kAdSource, unit, engine::At(kFormatNames, format), dollars});
}

// Banners and the rectangle

void HouseMax::CreateView(AdFormat format, const std::string& unit, AdViewPosition position) {
    // A second call for the same unit replaces the view. The old one loses its owner, so the stage
    // removes its element. The new one stays hidden until ShowView, even when it is filled.
    const std::shared_ptr<AdView> view = views_[unit] = Service<AdStage>().NewView();
    *view = {
        .format = format,
        .network = kNetwork,
        .size = format == AdFormat::Banner ? kBannerSize : kRectangleSize,
        .position = position,
        .onFirstSeen = [this, format, unit] { Pay(format, unit); },
        .onClicked = [this, format, unit] { Events(format).clicked(unit); },
    };
    const auto finishLoading = [this, format, unit, weak = std::weak_ptr(view)] {
        const std::shared_ptr<AdView> loading = weak.lock();
        // The view was destroyed or replaced during the load, so nothing is announced for it.
        if (!loading) return;
        const std::string error = FillError(unit);
        loading->filled = error.empty();
        AnnounceLoad(format, unit, error);
    };
    Service<Mailbox>().Post(finishLoading, house::kLoadSeconds);
}

// Null for a unit without a view, which turns the four setters below into no-ops.
AdView* HouseMax::FindView(const std::string& unit) const {
    const auto found = views_.find(unit);
    return found == views_.end() ? nullptr : found->second.get();
}

void HouseMax::SetViewBackground(const std::string& unit, engine::Color color) {
    if (AdView* view = FindView(unit)) view->background = color;
}

void HouseMax::MoveView(const std::string& unit, AdViewPosition position) {
    if (AdView* view = FindView(unit)) view->position = position;
}

void HouseMax::ShowView(const std::string& unit) {
    if (AdView* view = FindView(unit)) view->wanted = true;
}

void HouseMax::HideView(const std::string& unit) {
    if (AdView* view = FindView(unit)) view->wanted = false;
}

// Full-screen ads

void HouseMax::Load(AdFormat format, const std::string& unit) {
    // A unit seen for the first time is inserted as Empty. While one is loading or ready, another
    // call does nothing and raises no event.
    if (stock_[unit] != Stock::Empty) return;
    stock_[unit] = Stock::Loading;
    const auto finishLoading = [this, format, unit] {
        const std::string error = FillError(unit);
        // Set before the announcement, so that a listener can show the ad, or ask for another
        // after a failure, right away.
        stock_[unit] = error.empty() ? Stock::Ready : Stock::Empty;
        AnnounceLoad(format, unit, error);
    };
    Service<Mailbox>().Post(finishLoading, house::kLoadSeconds);
}

bool HouseMax::IsReady(const std::string& unit) const {
    const auto found = stock_.find(unit);
    return found != stock_.end() && found->second == Stock::Ready;
}

void HouseMax::Show(AdFormat format, const std::string& unit) {
    if (!IsReady(unit)) return FailToShow(format, unit, "AdNotReady");
    const bool presented = Service<AdStage>().Present({
        .format = format,
        .network = kNetwork,
        .onOpened = [this, format, unit] { Pay(format, unit); },
        .onClicked = [this, format, unit] { Events(format).clicked(unit); },
        .onClosed =
            [this, format, unit](bool watchedOut) {
                // The reward comes before `hidden`. The format is checked too, because the stage
                // reports ads without a countdown as watched out.
                if (format == AdFormat::Rewarded && watchedOut) Events(format).rewardEarned(unit);
                Events(format).hidden(unit);
            },
    });
    if (!presented) return FailToShow(format, unit, "AnotherAdIsShowing");
    // Reached only if the stage took the ad; after a refusal it stays Ready for another try.
    stock_[unit] = Stock::Empty;
}

void HouseMax::FailToShow(AdFormat format, const std::string& unit, std::string error) {
    Service<Mailbox>().Post(
        [this, format, unit, error = std::move(error)] { Events(format).displayFailed(unit, error); });
}

}  // namespace platform
