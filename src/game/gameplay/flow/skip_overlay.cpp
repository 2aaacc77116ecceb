/*
 * Builds a cut-scene's skip button in code: a canvas below the owner, a plate that carries the
 * button, and a label on it. `Ensure` has to come first, since `SetVisible` switches the canvas
 * that it makes.
 */
#include "game/gameplay/flow/skip_overlay.h"

#include "engine/input/pointer_freer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"

namespace game {
namespace {

constexpr Vec2 kReferenceSize{1920, 1080};
constexpr Vec2 kFromCorner{-32, 28};
constexpr float kFontSize = 30;

}  // namespace

void SkipOverlay::Ensure(Object& owner, const Style& style, const Sprite& shape, Callback<> onClick) {
    // A repeated call returns here, so the first style and the first callback stay in force.
    if (skipCanvas && skipButton) return;
    skipCanvas = owner.NewChild(style.canvasName);
    skipCanvas->Add<PointerFreer>();
    auto& canvas = skipCanvas->Add<Canvas>(style.sortingOrder);
    canvas.scaling = CanvasScaling::Match;
    canvas.referenceSize = kReferenceSize;

    Object& plate =
        NewElement(*skipCanvas, style.buttonName, Pinned(anchor::kBottomRight, kFromCorner, style.buttonSize));
    plate.Add<UiImage>(shape, Color{0.08f, 0.08f, 0.1f, style.opacity}).touchable = true;
    skipButton = plate.Add<Button>();
    skipButton->action = std::move(onClick);
    // Enter sets off the same action as a touch on the plate.
    skipButton->shortcut = Key::Enter;
    NewElement(plate, "Label").Add<Label>("SKIP >>", kFontSize, kWhite).bold = true;
    // Whichever cut-scene runs, what the finger lands on is called "Skip".
    NewElement(plate, "Skip").Add<UiImage>(Sprite(), WithAlpha(kWhite, 0)).touchable = true;

    // Without `standsApart` the canvas keeps its layer and gets no group of its own.
    if (!style.standsApart) return;
    skipCanvas->Add<CanvasGroup>().ignoreParentGroups = true;
    skipCanvas->SetLayerOfTree(Layer::UI);
}

void SkipOverlay::SetVisible(bool visible) const {
    if (skipCanvas) skipCanvas->SetActive(visible);
}

}  // namespace game
