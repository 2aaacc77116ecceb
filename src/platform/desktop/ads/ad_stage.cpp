/*
 * Makes the screen agree with what the ad networks ask for. A network writes its wishes into an
 * AdView, which the stage reads after each update through a weak pointer: it makes the element
 * when the ad is first visible and destroys it once the view is gone. A full-screen ad lives in
 * show_ instead. It is presented, opened at the end of that frame, counted down at frame starts if
 * it is rewarded, and taken out by Close. The same end of frame suspends or resumes the world to
 * match.
 */
#include "platform/desktop/ads/ad_stage.h"

#include <algorithm>
#include <cmath>

#include "engine/input/pointer_freer.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"

namespace platform {
namespace {

using namespace engine;

constexpr int kSortingOrder = 2'000'000;

/// By `AdViewPosition`.
constexpr Vec2 kAnchors[] = {
    anchor::kTopLeft, anchor::kTop,        anchor::kTopRight, anchor::kMiddle,      anchor::kLeft,
    anchor::kRight,   anchor::kBottomLeft, anchor::kBottom,   anchor::kBottomRight,
};

Anchoring PlaceOf(const AdView& view) {
    Anchoring place = Pinned(At(kAnchors, view.position), {}, view.size);
    // The element stretches from the left edge of the canvas to the right one, while its height
    // and vertical place stay as pinned.
    if (view.size.x == 0) {
        place.anchorMin.x = 0;
        place.anchorMax.x = 1;
    }
    return place;
}

}  // namespace

Object& AdStage::Canvas() {
    if (!canvas_) {
        canvas_ = World::Current().NewObject("Ads");
        canvas_->KeepAcrossScenes();
        canvas_->SetLayer(Layer::UI);
        canvas_->Add<engine::Canvas>(kSortingOrder);
    }
    return *canvas_;
}

// Banners and the rectangle

std::shared_ptr<AdView> AdStage::NewView() {
    auto view = std::make_shared<AdView>();
    views_.push_back({view});
    return view;
}

void AdStage::OnAfterUpdate() {
    for (std::size_t i = 0; i < views_.size(); ++i) {  // NOLINT(modernize-loop-convert): a listener may add some
        if (const std::shared_ptr<AdView> view = views_[i].view.lock()) {
            Refresh(views_[i], *view);
        } else if (views_[i].element) {
            views_[i].element->Destroy();
        }
    }
    // An entry outlives its view until the element is gone too. A view dropped by a listener
    // during the loop above therefore still has its element destroyed in the next pass.
    std::erase_if(views_, [](const PlacedView& placed) { return placed.view.expired() && !placed.element; });
}

void AdStage::Refresh(PlacedView& placed, const AdView& view) {
    const bool visible = view.filled && view.wanted;
    if (placed.element) {
        placed.element->SetActive(visible);
        placed.element->Get<UiRect>()->Set(PlaceOf(view));
        placed.element->Get<UiImage>()->color = view.background;
    } else if (visible) {
        Object& element =
            NewElement(Canvas(), view.format == AdFormat::Banner ? "Banner Ad" : "Rectangle Ad", PlaceOf(view));
        element.SetSiblingIndex(0);  // under any full-screen ad
        element.Add<UiImage>(Sprite(), view.background);
        Service<AdArtwork>().Paint(element, view.format, view.network).link->action = {
            element, [weak = placed.view] {
                if (const std::shared_ptr<AdView> clicked = weak.lock()) clicked->onClicked();
            }};
        placed.element = element;
        // This comes last because the listener may call NewView, which can reallocate views_ and
        // leave `placed` dangling.
        view.onFirstSeen();
    }
}

int AdStage::CountVisible(AdFormat format) const {
    return static_cast<int>(std::ranges::count_if(views_, [format](const PlacedView& placed) {
        const std::shared_ptr<AdView> view = placed.view.lock();
        return view && view->format == format && placed.element && placed.element->IsActive();
    }));
}

// Full-screen ads

bool AdStage::Present(FullScreenAd ad) {
    if (show_) return false;
    Object& element = NewElement(Canvas(), "Full-Screen Ad");
    element.Add<PointerFreer>();
    element.Add<UiImage>(Sprite(), kBlack).touchable = true;

    const AdControls controls = Service<AdArtwork>().Paint(element, ad.format, ad.network);
    // The handler is copied here, before `ad` is moved into show_ below.
    controls.link->action = {element, ad.onClicked};
    controls.close->action = {element, [this] { Close(); }};
    const float seconds = ad.format == AdFormat::Rewarded ? kVideoSeconds : 0;
    show_ = {.ad = std::move(ad), .element = element, .controls = controls, .secondsLeft = seconds};
    if (seconds > 0) ShowCountdown();
    return true;
}

std::optional<AdFormat> AdStage::FullScreenFormat() const {
    return show_ ? std::optional(show_->ad.format) : std::nullopt;
}

void AdStage::OnFrameStart() {
    if (!show_ || !show_->opened || show_->secondsLeft == 0) return;
    constexpr float kRounding = 1e-3f;
    show_->secondsLeft -= Time().realDelta;
    // Snaps a tiny or negative rest to exactly 0, the value that the guard above and Close compare
    // with.
    if (show_->secondsLeft < kRounding) show_->secondsLeft = 0;
    ShowCountdown();
}

// Rounds up, so with 3.2 of 5 seconds left the text says 4 and the bar is filled to 0.36. Only
// rewarded ads may come here, as the others have no countdown or progress controls.
void AdStage::ShowCountdown() {
    const int seconds = static_cast<int>(std::ceil(show_->secondsLeft));
    std::string& text = show_->controls.countdown->text;
    text = seconds > 0 ? "Reward in " : "Reward earned!";
    if (seconds > 0) text += std::to_string(seconds);
    show_->controls.progress->SetFillAmount(1 - show_->secondsLeft / kVideoSeconds);
}

// The game hears of the close before it has the focus back, and may present the next ad without ever getting it.
void AdStage::Close() {
    // Ignores a click that comes before OnFrameEnd has opened the ad, so onClosed is never heard
    // without onOpened.
    if (!show_ || !show_->opened) return;
    // show_ is emptied before the listener runs, or a Present from inside onClosed would be
    // refused. The local copy keeps the callbacks alive meanwhile.
    const Show closed = *std::exchange(show_, std::nullopt);
    closed.element->SetActive(false);
    closed.element->Destroy();
    // A format without a countdown starts at 0 seconds, so it reports being watched out as well.
    closed.ad.onClosed(closed.secondsLeft == 0);
}

void AdStage::OnFrameEnd() {
    if (show_ && !std::exchange(show_->opened, true)) show_->ad.onOpened();
    // Calls the world only on a change. When one ad closes and another is presented within the
    // same frame, the world stays suspended throughout.
    if (std::exchange(suspending_, show_.has_value()) != show_.has_value()) World::Current().SetSuspended(suspending_);
}

}  // namespace platform
