#include "game/ui/menus/splash.h"

#include "scenes/common/loading_screen.h"
#include "scenes/common/sounds.h"
#include "scenes/menus/dialog.h"
#include "scenes/menus/menus.h"
#include "scenes/menus/preloader.h"

namespace scenes {
namespace {

using namespace ui;  // a screen is made of little else

/// Shows a progress on the logo's letters alone: they begin a little way in, and the sliver before them is only
/// their outline.
class LetterFill final : public Component {
public:
    LetterFill(UiImage& progress, UiImage& colours) : progress_(progress), colours_(colours) {}

private:
    static constexpr float kLettersBegin = 0.05f;  // of the logo's width

    void OnLateUpdate() override {
        const float p = progress_->FillAmount();
        colours_->SetFillAmount(p > 0 ? kLettersBegin + (1 - kLettersBegin) * p : 0);
    }

    Ref<UiImage> progress_;
    Ref<UiImage> colours_;
};

/// The logo gains its colours from left to right, over a dim ghost of itself. What it returns takes the progress.
UiImage& TurnIntoMeter(UiImage& logo) {
    logo.color = WithAlpha(kNavy, 0.4f);
    UiImage& colours = AddImage(logo.GetObject(), "Colours", {}, logo.sprite);
    colours.fill = ImageFill::Horizontal;
    colours.SetFillAmount(0);
    UiImage& progress = AddImage(logo.GetObject(), "Progress", {}, {});
    progress.GetObject().SetActive(false);  // never drawn: it only holds the amount
    logo.GetObject().Add<LetterFill>(progress, colours);
    return progress;
}

/// Takes another object out of sight for as long as its own is up.
class Covers final : public Component {
public:
    explicit Covers(Object& behind) : behind_(behind) {}

private:
    void OnEnable() override { behind_->SetActive(false); }
    void OnDisable() override {
        if (behind_) behind_->SetActive(true);
    }

    Ref<Object> behind_;
};

/// The slide show goes while the panel is up, and the panel sits low enough to leave the motto under the logo clear.
Object& AddNoInternetPanel(Object& canvas, Splash& splash, Object& slideShow) {
    const Dialog panel = AddDialog(canvas, "No Internet",
                                   {"NO INTERNET", Tone::Coral, icon::kOffline, Tone::Blue,
                                    "We have lost the control tower.\nPlease check your connection."});
    panel.AddAnswer("Try Again", {Tone::Green, icon::kRestart, "Try Again"}).action = {splash,
                                                                                       &Splash::OnClick_TryAgain};
    panel.answers.Parent()->Get<UiRect>()->position.y = -42;
    panel.root.Get<UiImage>()->color.a = 0.3f;  // nothing busy is left behind it
    panel.root.Add<Covers>(slideShow);
    return panel.root;
}

}  // namespace

void BuildSplash(World& world) {
    Object& canvas = NewCanvas(world, "Splash Screen");
    AddBackgroundLoop(canvas, "music_intro");
    const LoadingScreen screen = AddLoadingScreen(canvas, "Progress");
    screen.root.SetActive(true);
    canvas.Add<Preloader>();

    auto& splash = canvas.Add<Splash>();
    splash.loadingSlider = screen.bar;
    splash.loadingCircleBar = screen.ring;
    splash.loadingThirdBar = TurnIntoMeter(screen.logo);
    splash.loadingBarText = screen.percentage;
    splash.noInternetPanel = AddNoInternetPanel(canvas, splash, screen.root.Require("Slide Show"));
}

}  // namespace scenes
