/*
 * Fills the pages of sliders that shape the character's body, face and eyes. A table ties each
 * slider to a setter, a getter and a range, and `FillDialPage` adds a row for each entry of the
 * requested page. The character holds the values: a slider writes while it is held, and is
 * otherwise refreshed from the getter, so it also follows changes made elsewhere. The body page
 * ends with two toggles for the underwear, which read their state back from the character's
 * material in the same way.
 */
#include <fmt/core.h>

#include "engine/render/skinned_mesh_renderer.h"
#include "scenes/creator/panels.h"

namespace scenes::creator {
namespace {

using enum Page;

constexpr float kDialHeight = 40;
constexpr float kCaptionWidth = 134;  ///< "Corners down" at full size

/// A slider for one value of the character.
struct Dial {
    Page page;
    const char* name;
    // The setter and the getter must deal with the same value in the same units, since the slider
    // shows what `get` returns after `set`.
    void (OutfitSystem::*set)(float);
    float (*get)(const OutfitSystem&);
    // The usual range, for the entries that give none.
    float min = 0;
    float max = 100;
};

// The member is a template argument, so each use yields a plain function without state, whose
// address fits into the constant table.
template <float BodyShape::*Value>
float Weight(const OutfitSystem& character) {
    return character.Shape().*Value;
}

// The axis picks one component: `Socket<kPosition, 1>` reads the second number of the eye socket's
// position.
template <Vec3 BodyShape::*Value, int Axis>
float Socket(const OutfitSystem& character) {
    return (character.Shape().*Value)[Axis];
}

// These values live in the eye material and not in the body shape. The property is passed by
// reference because a `string_view` cannot itself be a template argument. A property with a single
// value is read from component 0.
template <const std::string_view& Property, int Axis = 0>
float EyeValue(const OutfitSystem& character) {
    return character.GetCharacterBody()->SharedMaterial(kEyeSlot)->GetVector(Property)[Axis];
}

constexpr auto kPosition = &BodyShape::EyeSocketPosition;
constexpr auto kScale = &BodyShape::EyeSocketScale;

// Rows appear on their page in the order they have here. Ranges need not be even about zero:
// "Depth" runs from -0.006 to 0.001.
constexpr Dial kDials[] = {
    {Body, "Build", &OutfitSystem::SetGender, Weight<&BodyShape::Gender>, 0, 200},
    {Body, "Chest", &OutfitSystem::SetChest, Weight<&BodyShape::ChestSize>},

    {Face, "Face shape", &OutfitSystem::SetFace, Weight<&BodyShape::FaceShape>},
    {Face, "Brows", &OutfitSystem::SetBrowThickness, Weight<&BodyShape::BrowSize>},
    {Face, "Lashes", &OutfitSystem::SetLashLength, Weight<&BodyShape::LashLength>},
    {Face, "Ear tips", &OutfitSystem::SetEarElf, Weight<&BodyShape::EarTipLength>},
    {Face, "Nose bridge", &OutfitSystem::SetNoseBridge, Weight<&BodyShape::NoseBridgeAngle>},
    {Face, "Nose width", &OutfitSystem::SetNoseWidth, Weight<&BodyShape::NoseWidth>},
    {Face, "Nose up", &OutfitSystem::SetNoseUp, Weight<&BodyShape::NoseUp>},
    {Face, "Nose down", &OutfitSystem::SetNoseDown, Weight<&BodyShape::NoseDown>},
    {Face, "Wide mouth", &OutfitSystem::SetMouthWide, Weight<&BodyShape::MouthWide>},
    {Face, "Thin lips", &OutfitSystem::SetMouthThin, Weight<&BodyShape::MouthThin>},

    {Eyes, "Corners up", &OutfitSystem::SetEyeUp, Weight<&BodyShape::EyeUp>},
    {Eyes, "Corners down", &OutfitSystem::SetEyeDown, Weight<&BodyShape::EyeDown>},
    {Eyes, "Squareness", &OutfitSystem::SetEyeSquare, Weight<&BodyShape::EyeSquare>},
    {Eyes, "Spacing", &OutfitSystem::SetEyePositionWidth, Socket<kPosition, 0>, -0.006f, 0.006f},
    {Eyes, "Level", &OutfitSystem::SetEyePositionHeight, Socket<kPosition, 1>, -0.008f, 0.008f},
    {Eyes, "Depth", &OutfitSystem::SetEyePositionDepth, Socket<kPosition, 2>, -0.006f, 0.001f},
    {Eyes, "Tilt", &OutfitSystem::SetEyeTilt, Weight<&BodyShape::EyeSocketRotation>, -12, 12},
    {Eyes, "Width", &OutfitSystem::SetEyeScaleWidth, Socket<kScale, 0>, 0.85f, 1.15f},
    {Eyes, "Height", &OutfitSystem::SetEyeScaleHeight, Socket<kScale, 1>, 0.85f, 1.15f},
    {Eyes, "Bulge", &OutfitSystem::SetEyeScaleDepth, Socket<kScale, 2>, 0.85f, 1.15f},

    {Iris, "Iris size", &OutfitSystem::SetIrisSize, EyeValue<kIrisSize>, 0.45f, 0.85f},
    {Iris, "Pupil size", &OutfitSystem::SetPupilSize, EyeValue<kPupilSize>, 0.3f, 0.8f},
    {Iris, "Crisp rim", &OutfitSystem::SetIrisOuterSize, EyeValue<kOuterIrisSharpness>, 0, 1},
    {Iris, "Crisp glow", &OutfitSystem::SetIrisInnerSize, EyeValue<kInnerIrisSharpness>, 0, 1},
    {Iris, "Glow across", &OutfitSystem::SetIrisOffsetWidth, EyeValue<kInnerIrisOffset, 0>, -0.5f, 0.5f},
    {Iris, "Glow up", &OutfitSystem::SetIrisOffsetHeight, EyeValue<kInnerIrisOffset, 1>, -0.5f, 0.5f},
};

/// Its control goes on the right.
Object& AddCaptionedRow(Object& card, const char* caption) {
    Object& row = NewElement(card, fmt::format("{} Row", caption), Sized(kRowWidth, kDialHeight));
    // The caption starts at 6 and is 134 - 10 = 124 wide, so it ends at 130, just inside its
    // column.
    const Anchoring place = Pinned(anchor::kLeft, {6, 0}, {kCaptionWidth - 10, kDialHeight});
    ui::AddLabel(row, caption, place, 18, ui::kNavy).alignment = anchor::kLeft;
    return row;
}

// Both callbacks keep a reference to `dial`, so it has to be an entry of `kDials` and not a
// temporary.
void AddDial(Object& card, Fitting& fitting, const Dial& dial, ui::Tone tone) {
    // With 20 units free on the right and a width of the row less 174, the slider starts at 154,
    // which is 20 past the caption's column.
    const Anchoring place = Pinned(anchor::kRight, {-20, 0}, {kRowWidth - kCaptionWidth - 40, 34});
    Slider& slider = ui::AddSlider(AddCaptionedRow(card, dial.name), fmt::format("{} Slider", dial.name), place, tone);
    slider.minValue = dial.min;
    slider.maxValue = dial.max;
    slider.onValueChanged.Listen(fitting, [&](float value) {
        // Without this check, a value put in by the refresh below could be written to the
        // character as if the player had set it.
        if (slider.IsHeld()) (fitting.Character().*dial.set)(value);
    });
    KeepFresh(slider.GetObject(), [&] { slider.SetValue(dial.get(fitting.Character())); });
}

void AddToggle(Object& card, Fitting& fitting, const char* name, std::string_view property,
               void (CharacterDresser::*toggle)()) {
    constexpr float kTravel = 17;
    constexpr float kSpeed = 260;  ///< units a second
    UiImage& track = ui::AddImage(AddCaptionedRow(card, name), fmt::format("Toggle {}", name),
                                  Pinned(anchor::kRight, {-8, 0}, {70, 36}), ui::ShapeSprite(ui::Shape::Capsule));
    Object& knob = ui::AddImage(track.GetObject(), "Knob", Sized(30, 30), ui::ShapeSprite(ui::Shape::Knob)).GetObject();
    // The dresser is looked up at the moment of the click. The outer brackets are needed, because
    // a call binds more tightly than `.*`.
    OnClick(track.GetObject().Add<Button>(), fitting, [&fitting, toggle] { (*fitting.creator.*toggle)(); });
    KeepFresh(track.GetObject(), [&, property] {
        // The underwear counts as on while its colour has any opacity, so the knob follows the
        // material and not a flag of its own.
        const float side = fitting.Character().CharacterMaterial->GetColor(property).w > 0 ? kTravel : -kTravel;
        // The knob crosses from -17 to 17, which is 34 units, in about 0.13 seconds at this speed.
        knob.SetLocalPosition(MoveTowards(knob.LocalPosition(), kRight * side, kSpeed * Time().delta));
        // The colour depends on where the knob is, and so fades along with it: at 0 it is halfway
        // from steel to green.
        track.color = Lerp(ui::kSteel, ui::kGreen, InverseLerp(-kTravel, kTravel, knob.LocalPosition().x));
    });
}

}  // namespace

// `tone` colours the sliders; the toggles have fixed colours of their own.
void FillDialPage(Object& card, Fitting& fitting, Page page, ui::Tone tone) {
    for (const Dial& dial : kDials)
        if (dial.page == page) AddDial(card, fitting, dial, tone);
    if (page != Body) return;
    ui::AddLabel(card, "Underneath it all", Sized(kRowWidth, 30), 17, kFadedInk);
    AddToggle(card, fitting, "Vest", kUnderwearTop, &CharacterDresser::ToggleTop);
    AddToggle(card, fitting, "Shorts", kUnderwearBottom, &CharacterDresser::ToggleBot);
}

}  // namespace scenes::creator
