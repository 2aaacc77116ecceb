/*
 * Builds the loading screen once, as a hidden tree of interface objects, and hands back references
 * to the parts that show progress. The sky is the root, with the slide show, logo and meter under
 * it, so switching that one object shows or hides them all. Nothing here moves the bar, the ring
 * or the percentage.
 */
#include "scenes/common/loading_screen.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_builder.h"
#include "engine/animation/controller_builder.h"
#include "engine/input/pointer_freer.h"
#include "game/ui/menus/loading.h"
#include "scenes/common/ui_kit/sway.h"
#include "scenes/scenes.h"

namespace scenes {
namespace {

using namespace ui;

struct Cloud {
    Vec2 place;  ///< a share of the screen
    float width;
    float opacity;
    float period;
};

// The periods all differ, so the clouds don't swing in step.
constexpr Cloud kClouds[] = {
    {{0.10f, 0.74f}, 280, 0.95f, 13}, {{0.90f, 0.62f}, 320, 0.95f, 17}, {{0.05f, 0.36f}, 200, 0.7f, 11},
    {{0.76f, 0.88f}, 150, 0.55f, 9},  {{0.94f, 0.27f}, 170, 0.6f, 15},  {{0.29f, 0.93f}, 130, 0.45f, 19},
};

void AddSlideShow(Object& screen) {
    Object& frame = AddPanel(screen, "Slide Show", Centered(anchor::kMiddle, {0, -14}, {668, 394}));
    auto& show = frame.Add<Loading>();
    for (const char* slide : {"ui/slide_stamps.png", "ui/slide_x_ray.png", "ui/slide_exit.png", "ui/slide_robot.png"})
        show.sprites.push_back(LoadSprite(slide));
    const Anchoring picture = Inset(14, 20, 14, 14);
    // Both images take the same place, so fading out the one named "Last Slide" uncovers the
    // other.
    show.loadingImage = AddImage(frame, "Slide", picture, {});
    show.loadingTransparentImage = AddImage(frame, "Last Slide", picture, {});

    ControllerBuilder states;
    // The clip's length is read from `transitionTime` here, so that field must have its value
    // before this line.
    states.State("Transparent", ClipBuilder("Fade").Value("alpha", {{0, 1}, {show.transitionTime, 0}}).Build());
    auto& fader = show.loadingTransparentImage->GetObject().Add<Animator>(states.Build());
    fader.realTime = true;
    // The clip knows only a value called "alpha"; this ties it to the image's colour, and the two
    // names must match.
    fader.Drive("alpha", {show.loadingTransparentImage, [](UiImage& self, float alpha) { self.color.a = alpha; }});
}

}  // namespace

UiImage& AddLogo(Object& parent, Vec2 anchor, Vec2 position, float width) {
    return AddImage(parent, "Logo", Centered(anchor, position, {width, width / 2}), LoadSprite("ui/logo.png"));
}

Object& AddSky(Object& parent, std::string name) {
    UiImage& sky = AddImage(parent, std::move(name), {}, LoadSprite("ui/sky.png"));
    sky.touchable = true;
    for (const auto& [place, width, opacity, period] : kClouds) {
        // Anchored at its share of the screen, a cloud 280 wide is 140 high and sways by about 31.
        const Anchoring at = Centered(place, {}, {width, width / 2});
        AddImage(sky.GetObject(), "Cloud", at, LoadSprite("ui/cloud.png"), WithAlpha(kWhite, opacity))
            .GetObject()
            .Add<Sway>(Sway::Reach{.offset = {width / 9, 0}}, period);
    }
    return sky.GetObject();
}

LoadingScreen AddLoadingScreen(Object& parent, std::string name) {
    Object& root = AddSky(parent, std::move(name));
    // Comes before `PointerFreer` is added, so that the pointer isn't freed for a screen that is
    // still hidden.
    root.SetActive(false);
    root.Add<PointerFreer>();
    root.Add<CanvasGroup>().ignoreParentGroups = true;

    AddSlideShow(root);
    UiImage& logo = AddLogo(root, anchor::kMiddle, {0, 268}, 370);

    Object& meter =
        AddImage(root, "Meter", Centered(anchor::kMiddle, {16, -280}, {660, 64}), ShapeSprite(Shape::Pill)).GetObject();
    UiImage& bar = AddProgressBar(meter, "Bar", Pinned(anchor::kLeft, {74, 0}, {470, 30}));
    Label& percentage = AddLabel(meter, "0%", Pinned(anchor::kRight, {-20, 0}, {88, 40}), 30);
    percentage.GetObject().SetName("Percentage");
    percentage.bold = true;
    Object& badge = AddBadge(meter, "Badge", Centered(anchor::kLeft, {10, 0}, Vec2(100)), Tone::Blue, {}).GetObject();
    UiImage& ring = AddProgressRing(badge, "Ring", Sized(90, 90));
    AddIcon(badge, icon::kAirplane, {}, 46).Add<Sway>(Sway::Reach{.degrees = 14}, 1.8f);
    // These references point into the tree under `root`, so none may be used once that tree is
    // destroyed.
    return {root, logo, bar, ring, percentage};
}

}  // namespace scenes
