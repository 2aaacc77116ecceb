#include <algorithm>
#include <limits>

#include "engine/ui/controls/press_look.h"
#include "engine/ui/ui.h"
#include "scenes/common/ui_kit/ui_kit.h"

namespace scenes::ui {
namespace {

constexpr float kSmallButton = 64;  ///< below this a key hint would hide the icon, so it hangs underneath

class HiddenFromFingers final : public Widget {
    void Embellish(UiState& state) const override {
        if (Service<Input>().IsFingerInUse()) state.tint.w = 0;
    }
};

/// Small print that a canvas shrunk to fit a narrow screen would leave too small to read: there it is sized by the
/// screen's shorter side instead. On screens as wide as the canvas or wider it is left alone, so it never outgrows
/// its place there; and the caption of a button in a row grows no wider than the button's place in the row, so that
/// neighbours never touch.
class Legible final : public Widget {
    static constexpr float kMostGrowth = 1.3f;
    static constexpr float kRowMargin = 6;  ///< kept clear beside a caption in a row, even when its button swells

    void Embellish(UiState& state) const override {
        const Ref<Canvas> canvas = GetObject().GetInParents<Canvas>();
        if (!canvas || canvas->worldSize || canvas->Scale() <= 0) return;
        const Vec2 screen = Ui::ScreenSize();
        const Vec2 reference = canvas->referenceSize;
        const float byShorterSide = std::min(screen.x, screen.y) / std::min(reference.x, reference.y);
        const float growth = std::clamp(byShorterSide / canvas->Scale(), 1.0f, kMostGrowth);
        const float width = GetObject().Get<UiRect>()->Size().x;
        state.ScaleAboutMiddle(width > 0 ? std::clamp(RoomInRow() / width, 1.0f, growth) : growth);
    }

    /// How wide the caption may be: its button's width and the row's spacing, or no limit outside a row.
    float RoomInRow() const {
        const Ref<Object> button = GetObject().Parent();
        const Ref<Object> row = button ? button->Parent() : nullptr;
        const Ref<LayoutGroup> group = row ? row->Get<LayoutGroup>() : nullptr;
        if (!group || group->flow != Flow::Row) return std::numeric_limits<float>::infinity();
        return button->Get<UiRect>()->Size().x + group->spacing - kRowMargin;
    }
};

/// Keeps a button's icon beside its word, so that the two stand centred together however short the word is. The word
/// is centred in the room to the right of the icon, and the icon comes in from the side to meet it.
class Huddle final : public Widget {
public:
    Huddle(UiRect& icon, Label& word, float margin, float gap) : icon_(icon), word_(word), margin_(margin), gap_(gap) {}

private:
    void OnChildrenSettled() override {
        if (!icon_ || !word_) return;
        const float width = GetObject().Get<UiRect>()->Size().x;
        const float farthest = -width / 2 + margin_ + icon_->size.x / 2;
        icon_->position.x = std::max(-(gap_ + word_->Layout().Extent().x) / 2, farthest);
    }

    Ref<UiRect> icon_;
    Ref<Label> word_;
    float margin_;
    float gap_;
};

/// A word on a plate that is as wide as the word needs.
Object& AddTag(Object& parent, std::string name, const Anchoring& at, Sprite plate, Color plateColor, float padding) {
    Object& tag = AddImage(parent, std::move(name), at, std::move(plate), plateColor).GetObject();
    tag.Get<UiRect>()->ignoreLayout = true;
    tag.Add<LayoutGroup>(Flow::Row, 0.0f, Vec2(padding, 0)).fitWidth = true;
    return tag;
}

/// Makes a label as wide as its text, for a layout group to place.
Label& Snug(Label& label) {
    label.minFontSize = 0;
    label.fitWidth = true;
    return label;
}

void AddCaption(Object& button, const std::string& caption, float diameter) {
    const float size = std::clamp(diameter * 0.18f, 14.0f, 18.0f);
    const Anchoring at = Centered(anchor::kBottom, {0, -1}, {0, size + 9});
    Object& tag = AddTag(button, "Caption", at, ShapeSprite(Shape::Capsule), kNavy, 11);
    tag.Add<Legible>();
    Snug(AddLabel(tag, caption, Sized(0, size), size));
}

Object& AddRoundFace(Object& parent, std::string name, const Anchoring& at, const ButtonFace& face) {
    const bool hintBelow = at.size.y < kSmallButton && face.caption.empty();
    Object& button = AddBadge(parent, std::move(name), at, face.tone, face.icon).GetObject();
    button.Add<PressLook>();
    if (!face.caption.empty()) AddCaption(button, face.caption, at.size.y);
    AddKeyHint(button, face.key, hintBelow ? Vec2(0.5f, -0.06f) : Vec2(0.87f));
    return button;
}

Button& MakeClickable(Object& element, Key shortcut) {
    auto& button = element.Add<Button>();
    button.shortcut = shortcut;
    return button;
}

}  // namespace

void AddKeyHint(Object& button, Key key, Vec2 place) {
    if (key == Key::None) return;
    const std::string caption(KeyCaption(key));
    Object& cap = AddTag(button, "Key", Centered(place, {}, {0, 24}), ShapeSprite(Shape::KeyCap), engine::kWhite, 7);
    cap.Add<HiddenFromFingers>();
    cap.Add<Legible>();
    Label& label = AddLabel(cap, caption, Sized(10, 24), 13, kNavy);
    label.GetObject().SetLocalPosition({0, 1, 0});
    label.bold = true;
    label.minFontSize = 0;
    label.fitWidth = caption.size() > 1;
}

KeyButton& AddActionButton(Object& parent, std::string name, const Anchoring& at, const ButtonFace& face) {
    return AddRoundFace(parent, std::move(name), at, face).Add<KeyButton>(face.key);
}

Button& AddRoundButton(Object& parent, std::string name, const Anchoring& at, const ButtonFace& face) {
    return MakeClickable(AddRoundFace(parent, std::move(name), at, face), face.key);
}

Button& AddMenuButton(Object& parent, std::string name, const Anchoring& at, const ButtonFace& face) {
    const float height = at.size.y;
    const bool pale = face.tone == Tone::White;
    Object& button = AddImage(parent, std::move(name), at, BarSprite(face.tone)).GetObject();
    button.Add<PressLook>().pressed.scale = 0.95f;

    const float side = height * 0.28f;
    const float lip = height * 0.09f;
    const float iconRoom = face.icon ? height * 0.56f : 0;
    const float gap = face.icon ? height * 0.08f : 0;
    Ref<Object> icon;
    if (face.icon) {
        const Anchoring at = Centered(anchor::kMiddle, {0, lip / 2}, Vec2(iconRoom));
        icon = AddIcon(button, face.icon, at, iconRoom, pale ? kNavy : engine::kWhite);
    }
    const Anchoring room = Inset(side + iconRoom + gap, lip, side, 0);
    Label& word = pale ? AddLabel(button, face.caption, room, height * 0.4f, kNavy)
                       : AddTitle(button, face.caption, room, height * 0.4f, face.tone);
    if (icon && !face.caption.empty()) button.Add<Huddle>(*icon->Get<UiRect>(), word, side, gap);
    AddKeyHint(button, face.key, {0.9f, 0.97f});
    return MakeClickable(button, face.key);
}

Slider& AddSlider(Object& parent, std::string name, const Anchoring& at, Tone tone) {
    constexpr float kTrackWidth = 16;
    Object& element = NewElement(parent, std::move(name), at);
    auto& slider = element.Add<Slider>();
    slider.vertical = at.size.y > at.size.x && at.anchorMin.x == at.anchorMax.x;

    const Anchoring across{.anchorMin = anchor::kLeft, .anchorMax = anchor::kRight, .size = {0, kTrackWidth}};
    const Anchoring upright{.anchorMin = anchor::kBottom, .anchorMax = anchor::kTop, .size = {kTrackWidth, 0}};
    slider.fill = AddProgressBar(element, "Track", slider.vertical ? upright : across, tone);
    slider.fill->GetObject().Get<UiRect>()->Set(Inset(2));
    if (slider.vertical) slider.fill->fill = ImageFill::Vertical;

    const float knob = slider.vertical ? at.size.x : at.size.y;
    slider.handle = AddImage(element, "Handle", Sized(knob, knob), ShapeSprite(Shape::Knob)).GetObject().Get<UiRect>();
    slider.handle->GetObject().Add<PressLook>().pressed = {engine::kWhite, 1.15f};
    return slider;
}

ScrollView& AddScrollList(Object& parent, std::string name, const Anchoring& at, Flow flow, float spacing) {
    constexpr float kPadding = 14;  // room for the items' shadows, and for the thumb
    constexpr float kThumbWidth = 6;
    Object& window = NewElement(parent, std::move(name), at);
    auto& view = window.Add<ScrollView>();
    view.vertical = flow != Flow::Row;

    const Vec2 start = view.vertical ? anchor::kTop : anchor::kLeft;
    const Anchoring edge{view.vertical ? anchor::kTopLeft : anchor::kBottomLeft,
                         view.vertical ? anchor::kTopRight : anchor::kTopLeft, start};
    view.content = NewElement(window, "Content", edge);
    auto& group = view.content->Add<LayoutGroup>(flow, spacing, Vec2(kPadding));
    (view.vertical ? group.fitHeight : group.fitWidth) = true;

    const Anchoring side =
        view.vertical ? Pinned(anchor::kRight, {}, {kThumbWidth, 0}) : Pinned(anchor::kBottom, {}, {0, kThumbWidth});
    view.thumb = AddImage(window, "Thumb", side, ShapeSprite(Shape::Capsule), kSteel).GetObject().Get<UiRect>();
    return view;
}

LookArea& AddLookArea(Object& parent) {
    Object& area = NewElement(parent, "Look Area");
    area.SetSiblingIndex(0);
    return area.Add<LookArea>();
}

// A thumb that lands a little beside the ring still finds the stick.
Stick& AddMoveStick(Object& parent) {
    Object& element = NewElement(parent, "Move Stick", Centered(anchor::kBottomLeft, {136, 130}, Vec2(250)));
    auto& stick = element.Add<Stick>();
    AddImage(element, "Base", Sized(160, 160), ShapeSprite(Shape::StickBase));
    stick.knob = AddImage(element, "Knob", Sized(72, 72), ShapeSprite(Shape::Knob)).GetObject();
    return stick;
}

}  // namespace scenes::ui
