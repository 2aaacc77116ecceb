#include "game/ui/menus/splash.h"

#include "scenes/common/loading_screen.h"
#include "scenes/common/sounds.h"
#include "scenes/menus/dialog.h"
#include "scenes/menus/menus.h"
#include "scenes/menus/preloader.h"

namespace scenes {
namespace {

using namespace ui;  // a screen is made of little else

/// The logo gains its colours from left to right, over a shadow of itself.
UiImage& TurnIntoMeter(UiImage& logo) {
    logo.color = Rgb(0x9DB8E8, 0.55f);
    UiImage& colours = AddImage(logo.GetObject(), "Colours", {}, logo.sprite);
    colours.fill = ImageFill::Horizontal;
    return colours;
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
