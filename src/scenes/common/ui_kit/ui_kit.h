// The pieces that the HUD, the menus and the ads are put together from. Each function adds an element as the last child
// of `parent`. Lengths are units of a 1280 x 720 canvas, which grows wider or taller to suit the screen.
#pragma once

#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/on_screen.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/ui_image.h"
#include "scenes/common/ui_kit/icons.h"
#include "scenes/common/ui_kit/look.h"

namespace scenes::ui {

Object& NewCanvas(World& world, std::string name, int sortingOrder = 0);

// Things to look at

UiImage& AddImage(Object& parent, std::string name, const Anchoring& at, Sprite sprite, Color color = engine::kWhite);
/// One centred line, which shrinks to fit. Its object is called "Label".
Label& AddLabel(Object& parent, std::string text, const Anchoring& at, float size, Color color = engine::kWhite);
/// The same, wrapped into lines.
Label& AddParagraph(Object& parent, std::string text, const Anchoring& at, float size, Color color = kNavy);
/// White and bold, with an outline and a shadow: it reads on any background.
Label& AddTitle(Object& parent, std::string text, const Anchoring& at, float size, Tone tone = Tone::Navy);
/// `size` is about its height. Its object is called "Icon".
Object& AddIcon(Object& parent, Icon icon, const Anchoring& at, float size, Color color = engine::kWhite);
/// A glossy ball with an icon on it.
UiImage& AddBadge(Object& parent, std::string name, const Anchoring& at, Tone tone, Icon icon);
/// A navy pill with a badge on its left end, for a counter. Returns the label, a child of the pill.
Label& AddPill(Object& parent, std::string name, const Anchoring& at, Tone tone, Icon icon);
/// These two return the image whose fill amount is the progress, a child of the track.
UiImage& AddProgressBar(Object& parent, std::string name, const Anchoring& at, Tone tone = Tone::Green);
UiImage& AddProgressRing(Object& parent, std::string name, const Anchoring& at, Color color = kYellow);
/// A card that stops pointers.
Object& AddPanel(Object& parent, std::string name, const Anchoring& at, Shape shape = Shape::Panel);
/// An element that lines up the children it is given.
Object& AddGroup(Object& parent, std::string name, const Anchoring& at, Flow flow, float spacing);

struct Modal {
    Object& root;  ///< starts inactive; while active it dims and blocks the screen, and frees the pointer
    Object& card;  ///< for the content; the heading takes its top 50 units
    Label& title;
};

Modal AddModal(Object& parent, std::string name, std::string title, Vec2 size, Tone tone = Tone::Blue);

// Things to touch. Give them anchors that meet, so that `at.size` is their size.

struct ButtonFace {
    Tone tone = Tone::Blue;
    Icon icon{};
    std::string caption{};
    Key key = Key::None;  ///< works the button, and is shown on it
};

/// A round button that holds `face.key` down, with its caption underneath. It has a `PressLook`, and its first child
/// is the icon, if it has one.
KeyButton& AddActionButton(Object& parent, std::string name, const Anchoring& at, const ButtonFace& face);
/// The same look, for a button that clicks.
Button& AddRoundButton(Object& parent, std::string name, const Anchoring& at, const ButtonFace& face);
/// A wide button with its caption on it; 280 x 72 is usual.
Button& AddMenuButton(Object& parent, std::string name, const Anchoring& at, const ButtonFace& face);
/// Shows a key on a button's top right corner, except while the player is using fingers.
void AddKeyHint(Object& button, Key key, Vec2 place = anchor::kTopRight);

/// Upright if it is taller than wide; 36 across is usual.
Slider& AddSlider(Object& parent, std::string name, const Anchoring& at, Tone tone = Tone::Blue);
/// Add the items to its `content`. A row scrolls sideways, a column or a grid up and down.
ScrollView& AddScrollList(Object& parent, std::string name, const Anchoring& at, Flow flow, float spacing);

/// "Look Area": the whole of `parent`, under its other children.
LookArea& AddLookArea(Object& parent);
/// "Move Stick", in the bottom left corner.
Stick& AddMoveStick(Object& parent);
/// "Crosshair", in the middle.
UiImage& AddCrosshair(Object& parent);

}  // namespace scenes::ui
