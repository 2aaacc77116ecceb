/*
 * Builds the page on which the chosen part of the character is dyed. `FillColourPage` first tells
 * the picker which material properties it may edit, then creates the swatches, the shade square
 * and the hue strip, and hands their images and slider to the picker, which holds the state.
 * Clicks and drags go to the picker or the fitting. The way back runs through the `KeepFresh`
 * callbacks, which read that state again and set captions, markers and visibility from it.
 */
#include <fmt/core.h>

#include <span>

#include "engine/render/renderer.h"
#include "engine/ui/controls/press_look.h"
#include "game/outfits/creator/sv_image_control.h"
#include "game/outfits/system/garment_colors.h"
#include "scenes/creator/panels.h"

namespace scenes::creator {
namespace {

using ui::Shape;

// Also the point where the skin's properties are split: the first seven are offered for the skin,
// and the rest for the accessories.
constexpr int kSwatchCount = 7;
constexpr float kSquareHeight = 170;
constexpr float kFrameWidth = 4;

constexpr std::pair<std::string_view, std::string_view> kSwatchCaptions[] = {
    {"_Color_1", "Main"},       {"_Color_2", "Trim"},      {"_Color_3", "Accent"},       {"_Color_4", "Detail"},
    {"_Color_5", "Print"},      {"_SkinTone", "Tone"},     {"_SkinUnderTone", "Flush"},  {"_BrowColor", "Brows"},
    {"_LashesColor", "Lashes"}, {"_FuzzColor", "Glow"},    {kUnderwearBottom, "Shorts"}, {kUnderwearTop, "Vest"},
    {"_Acc_Color_1", "Marks"},  {"_Acc_Color_2", "Rouge"}, {"_Acc_Color_3", "Shadow"},   {"_InnerColor", "Inner"},
    {"_OuterColor", "Outer"},   {"_PupilColor", "Pupil"},  {"_ScleraColor", "White"},
};

// A property without an entry gets an empty caption, and its swatch still works.
std::string_view CaptionOf(std::string_view property) {
    for (const auto& [known, caption] : kSwatchCaptions)
        if (known == property) return caption;
    return {};
}

// The order of each list matters, because a swatch finds its property by index.
void ListProperties(ColorPickerControl& picker) {
    const auto names = [](std::span<const std::string_view> list) {
        return std::vector<std::string>(list.begin(), list.end());
    };
    picker.OutfitReferneceIDs = names(kGarmentColorProperties);
    picker.SkinReferneceIDs = names(std::span(kSkinColorProperties).first(kSwatchCount));
    picker.AccessoryReferneceIDs = names(std::span(kSkinColorProperties).subspan(kSwatchCount));
    picker.EyesReferneceIDs = names(kEyeColorProperties);
}

// `index` counts from 0 and the object's name from 1, so index 0 is "Swatch 1". The callbacks copy
// `index`, since they run long after this call has returned.
void AddSwatch(Object& row, Fitting& fitting, int index) {
    ColorPickerControl& picker = fitting.Picker();
    const Sprite disc = ui::ShapeSprite(Shape::Capsule);
    Object& button = NewElement(row, fmt::format("Swatch {}", index + 1), Sized(48, 66));
    button.Add<PressLook>();
    OnClick(button.Add<Button>(), fitting, [&picker, index] { picker.ChangeSwatch(index); });

    // Three discs lie on top of each other: a ring 46 across, a white rim of 46 - 2 * 3 = 40, and
    // the colour at 46 - 2 * 6 = 34. Tinting the lowest one marks the current swatch without
    // touching the colour.
    UiImage& ring = ui::AddImage(button, "Ring", Pinned(anchor::kTop, {}, Vec2(46)), disc);
    ui::AddImage(ring.GetObject(), "Rim", Inset(3), disc);
    // The picker's list is filled in the order of the calls, so swatches must be added from index
    // 0 upwards for the two to agree.
    picker.Swatches.emplace_back(ui::AddImage(ring.GetObject(), "Colour", Inset(6), disc));
    Label& caption = ui::AddLabel(button, "", Pinned(anchor::kBottom, {}, {50, 18}), 14);
    // This hangs on the row and not on the button, because the button is what it hides and must be
    // able to show again. An empty property means that the chosen part has no colour at this
    // index.
    KeepFresh(row, [&, index] {
        button.SetActive(!picker.PropertyOf(index).empty());
        caption.text = CaptionOf(picker.PropertyOf(index));
        caption.color = picker.CurrentSwatch() == index ? ui::kNavy : kFadedInk;
        ring.color = picker.CurrentSwatch() == index ? ui::kNavy : Rgb(0xE6D9C4);
    });
}

/// An image for the picker to paint, in a frame.
UiImage& AddWindow(Object& row, std::string name, float width) {
    // The navy frame shows as a border of 4 units, so a window 250 wide leaves 242 x 162 for the
    // picture.
    const Anchoring size = Sized(width, kSquareHeight);
    Object& frame = ui::AddImage(row, name + " Frame", size, ui::ShapeSprite(Shape::Tile), ui::kNavy).GetObject();
    frame.Get<UiImage>()->sprite.density *= 3;  // for tighter corners
    return ui::AddImage(frame, std::move(name), Inset(kFrameWidth), {});
}

void AddSquare(Object& row, ColorPickerControl& picker) {
    picker.satValImage = AddWindow(row, "Shade", 250);
    Object& square = picker.satValImage->GetObject();
    auto& control = square.Add<SVImageControl>();
    control.PickerImage = ui::AddImage(square, "Marker", Sized(24, 24), ui::ShapeSprite(Shape::Ring));
    // The negative inset makes the halo larger than the marker: 24 + 2 * 3 = 30 across.
    ui::AddImage(control.PickerImage->GetObject(), "Halo", Inset(-3), control.PickerImage->sprite);
    KeepFresh(square, [&] { control.Mark(picker.currentSat, picker.currentVal); });
}

void AddHueSlider(Object& row, ColorPickerControl& picker) {
    picker.hueImage = AddWindow(row, "Hue", 44);
    Object& strip = picker.hueImage->GetObject();
    auto& slider = strip.Add<Slider>();
    slider.vertical = true;
    slider.handle =
        ui::AddImage(strip, "Handle", Sized(30, 30), ui::ShapeSprite(Shape::Knob)).GetObject().Get<UiRect>();
    // The new hue is not passed on here; the picker has the slider itself, through `hueSlider`.
    slider.onValueChanged.Listen(picker, [](ColorPickerControl& self, float /*hue*/) { self.UpdateSVImage(); });
    picker.hueSlider = slider;
}

// `choice` is kept by reference and compared by address with the chosen one, so it has to be the
// entry of `kChoices` itself and not a copy.
void AddCopyButton(Object& grid, Fitting& fitting, const Choice& choice) {
    Button& button = ui::AddMenuButton(grid, fmt::format("Copy To {}", choice.name), Sized(82, 38),
                                       {.tone = ui::Tone::White, .caption = std::string(choice.caption)});
    OnClick(button, fitting, [&] { fitting.CopyColoursTo(choice); });
    KeepFresh(grid, [&] {
        // Glasses have lenses, and so take no colours.
        const Ref<Renderer> target = fitting.Worn(choice);
        button.GetObject().SetActive(target && &choice != &fitting.Chosen() && target->SharedMaterials().size() == 1);
    });
}

// The height of 0 is only a start, as `fitHeight` lets the column follow its contents.
Object& AddColumn(Object& parent, std::string name, float spacing) {
    Object& column = ui::AddGroup(parent, std::move(name), Sized(kRowWidth, 0), Flow::Column, spacing);
    column.Get<LayoutGroup>()->fitHeight = true;
    return column;
}

Object& AddCopying(Object& parent, Fitting& fitting) {
    Object& column = AddColumn(parent, "Copying", 4);
    ui::AddLabel(column, "Copy these colours to", Sized(kRowWidth, 24), 17, kFadedInk);
    Object& grid = ui::AddGroup(column, "Targets", Sized(kRowWidth, 0), Flow::Grid, 5);
    grid.Get<LayoutGroup>()->fitHeight = true;
    for (const Choice& choice : kChoices)
        if (choice.kind == Choice::Kind::Outfit) AddCopyButton(grid, fitting, choice);
    return column;
}

}  // namespace

void FillColourPage(Object& card, Fitting& fitting) {
    ColorPickerControl& picker = fitting.Picker();
    ListProperties(picker);
    Object& tools = AddColumn(card, "Picker", 8);
    picker.objectName = ui::AddLabel(tools, "", Sized(kRowWidth, 32), 26, ui::kNavy);
    picker.objectName->bold = true;
    Object& swatches = ui::AddGroup(tools, "Swatches", Sized(kRowWidth, 66), Flow::Row, 2);
    for (int i = 0; i < kSwatchCount; ++i) AddSwatch(swatches, fitting, i);

    Object& mixer = ui::AddGroup(tools, "Mixer", Sized(kRowWidth, kSquareHeight), Flow::Row, 9);
    picker.outputImage = AddWindow(mixer, "Output", 30);
    AddSquare(mixer, picker);
    AddHueSlider(mixer, picker);
    Object& copying = AddCopying(tools, fitting);

    const char* const hint = "Nothing to dye here yet.\nThe arrows will find something to wear.";
    Object& nothing = ui::AddParagraph(card, hint, Sized(kRowWidth, 70), 18).GetObject();
    // Skin, eyes and the like can be dyed at any time, but a garment only while one is worn in its
    // slot. Either the tools or the hint is showing, never both. The copy buttons are part of the
    // tools, and so vanish with them even when a garment is chosen.
    KeepFresh(card, [&] {
        const bool isGarment = fitting.Chosen().kind == Choice::Kind::Outfit;
        const bool canDye = !isGarment || fitting.Worn(fitting.Chosen());
        tools.SetActive(canDye);
        copying.SetActive(isGarment);
        nothing.SetActive(!canDye);
    });
}

}  // namespace scenes::creator
