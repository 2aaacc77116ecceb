/*
 * Builds the kit's visible parts, from canvases and labels to progress displays and modals. Larger
 * parts are stacked from smaller ones, mostly through `AddImage` and `AddLabel`, which create a
 * child under `parent` and return its component. The returned part is the one a caller goes on
 * changing, not always the outermost: a pill gives its label, and a progress bar its filling.
 */
#include <fmt/core.h>

#include <algorithm>

#include "engine/input/pointer_freer.h"
#include "scenes/common/ui_kit/pop_in.h"
#include "scenes/common/ui_kit/ui_kit.h"

namespace scenes::ui {
namespace {

constexpr float kSmallestShare = 0.5f;  ///< of its size, to which a label may shrink

constexpr float kWideCard = 660;

}  // namespace

Object& NewCanvas(World& world, std::string name, int sortingOrder) {
    Object& canvas = world.NewObject(std::move(name));
    canvas.SetLayer(Layer::UI);
    canvas.Add<Canvas>(sortingOrder);
    return canvas;
}

UiImage& AddImage(Object& parent, std::string name, const Anchoring& at, Sprite sprite, Color color) {
    return NewElement(parent, std::move(name), at).Add<UiImage>(std::move(sprite), color);
}

Label& AddLabel(Object& parent, std::string text, const Anchoring& at, float size, Color color) {
    auto& label = NewElement(parent, "Label", at).Add<Label>(std::move(text), size, color);
    // Text set at 30 can shrink to 15 and no further.
    label.minFontSize = size * kSmallestShare;
    return label;
}

Label& AddParagraph(Object& parent, std::string text, const Anchoring& at, float size, Color color) {
    Label& label = AddLabel(parent, std::move(text), at, size, color);
    label.wrap = true;
    return label;
}

Label& AddTitle(Object& parent, std::string text, const Anchoring& at, float size, Tone tone) {
    Label& label = AddLabel(parent, std::move(text), at, size);
    label.bold = true;
    label.outlineColor = label.shadowColor = Shade(tone);
    // Outline and shadow grow with the text: at size 38 both measure about 2.5.
    label.outlineWidth = size * 0.065f;
    label.shadowOffset = {0, -size * 0.065f};
    return label;
}

Object& AddIcon(Object& parent, Icon icon, const Anchoring& at, float size, Color color) {
    // Only a white icon gets a visible shadow; for any other colour its alpha is 0.
    const Color shadow = WithAlpha(kMidnight, color == engine::kWhite ? 0.3f : 0);
    // A 24th of the size, but at least 1.5 so that small icons keep a shadow that shows: 46 gives
    // about 1.9, and 24 gives 1.5.
    const Vec2 drop(0, -std::max(size / 24, 1.5f));
    Object& element = NewElement(parent, "Icon", at);
    // A glyph needs one label, which draws its own shadow. A picture needs two images, the shadow
    // added first so that it lies underneath. If an icon had both, the picture would win.
    if (icon.picture.empty()) {
        auto& label = element.Add<Label>(std::string(icon.glyph), size, color);
        label.bold = true;
        label.shadowColor = shadow;
        label.shadowOffset = drop;
    } else {
        const Sprite picture = LoadSprite(fmt::format("ui/icon_{}.png", icon.picture));
        AddImage(element, "Shadow", Centered(anchor::kMiddle, drop, Vec2(size)), picture, shadow);
        AddImage(element, "Picture", Sized(size, size), picture, color);
    }
    return element;
}

UiImage& AddBadge(Object& parent, std::string name, const Anchoring& at, Tone tone, Icon icon) {
    UiImage& ball = AddImage(parent, std::move(name), at, RoundSprite(tone));
    // White ink would vanish on a white badge.
    const Color ink = tone == Tone::White ? kNavy : engine::kWhite;
    if (icon) AddIcon(ball.GetObject(), icon, {.position = {0, at.size.y * 0.02f}}, at.size.y * 0.55f, ink);
    return ball;
}

Label& AddPill(Object& parent, std::string name, const Anchoring& at, Tone tone, Icon icon) {
    const float height = at.size.y;
    Object& pill = AddImage(parent, std::move(name), at, ShapeSprite(Shape::Pill)).GetObject();
    // The badge is taller than the pill and sticks out at its left end. At height 50 it measures
    // 62 and reaches from -8.5 to 53.5, so the text, which starts at 57.5, stays clear of it.
    AddBadge(pill, "Badge", Centered(anchor::kLeft, {height * 0.45f, 0}, Vec2(height * 1.24f)), tone, icon);
    return AddLabel(pill, "", Inset(height * 1.15f, 0, height * 0.35f, 0), height * 0.56f);
}

UiImage& AddProgressBar(Object& parent, std::string name, const Anchoring& at, Tone tone) {
    Object& track = AddImage(parent, std::move(name), at, ShapeSprite(Shape::Capsule), kMidnight).GetObject();
    // The rim comes from `at.size.y`: 30 leaves 3.6 all round. A bar that gets its height from its
    // anchors has 0 there, and so no rim until the caller sets one.
    UiImage& liquid = AddImage(track, "Fill", Inset(at.size.y * 0.12f), LiquidSprite(tone));
    liquid.fill = ImageFill::Horizontal;
    return liquid;
}

UiImage& AddProgressRing(Object& parent, std::string name, const Anchoring& at, Color color) {
    const Sprite ring = ShapeSprite(Shape::Ring);
    Object& track = AddImage(parent, std::move(name), at, ring, WithAlpha(kMidnight, 0.6f)).GetObject();
    // Half a unit larger than the track on every side, so that the dark ring doesn't peep out
    // around the filled part.
    UiImage& arc = AddImage(track, "Fill", Inset(-0.5f), ring, color);
    arc.fill = ImageFill::Radial;
    return arc;
}

Object& AddPanel(Object& parent, std::string name, const Anchoring& at, Shape shape) {
    UiImage& card = AddImage(parent, std::move(name), at, ShapeSprite(shape));
    card.touchable = true;
    return card.GetObject();
}

Object& AddGroup(Object& parent, std::string name, const Anchoring& at, Flow flow, float spacing) {
    return NewElement(parent, std::move(name), at).Add<LayoutGroup>(flow, spacing).GetObject();
}

// The root covers `parent` and the card holds the content. It is returned inactive, so the caller
// fills the card first and then switches the root on.
Modal AddModal(Object& parent, std::string name, std::string title, Vec2 size, Tone tone) {
    Object& root = NewElement(parent, std::move(name));
    root.SetActive(false);
    root.Add<PointerFreer>();
    root.Add<CanvasGroup>().ignoreParentGroups = true;
    // A start scale of 1 keeps the backdrop at full size as it appears; shrunk, it would leave the
    // screen's edges uncovered. The card below uses the default.
    root.Add<PopIn>(/*startScale=*/1.0f);
    // With no picture this is a plain tinted sheet, and being touchable it keeps presses from what
    // lies behind.
    root.Add<UiImage>(Sprite(), Rgb(0x1B1F4B, 0.62f)).touchable = true;

    Object& card = AddPanel(root, "Card", Centered(anchor::kMiddle, {0, -14}, size));
    card.Add<PopIn>();
    // A card 500 wide gets a ribbon of 580, which is 40 over each side; one of 660 gets 540, which
    // stays 60 inside each side.
    const float ribbonWidth = size.x < kWideCard ? size.x + 80 : 540;  // over the card's corners, or well clear of them
    const Anchoring headingPlace = Centered(anchor::kTop, {0, -2}, {ribbonWidth, 88});
    Object& heading = AddImage(card, "Heading", headingPlace, RibbonSprite(tone)).GetObject();
    // Otherwise a layout group on the card would line the ribbon up with the content.
    heading.Get<UiRect>()->ignoreLayout = true;
    return {root, card, AddTitle(heading, std::move(title), Inset(54, 17, 54, 0), 38, tone)};
}

UiImage& AddCrosshair(Object& parent) {
    return AddImage(parent, "Crosshair", Sized(24, 24), ShapeSprite(Shape::Crosshair));
}

}  // namespace scenes::ui
