// Three upright sliders, each on a track that shows what it would do to the colour.
#include "engine/assets/texture.h"
#include "engine/ui/controls/press_look.h"
#include "scenes/common/ui_kit/pop_in.h"
#include "scenes/common/ui_kit/ui_kit.h"
#include "scenes/samplekit/pieces.h"

namespace scenes::samplekit {
namespace {

constexpr Vec2 kCard{164, 336};
constexpr Vec2 kTrack{20, 180};
constexpr float kKnob = 38;
constexpr float kColumnWidth = 46;

/// A track with round ends, coloured by the fraction of its height.
Sprite Ramp(const std::function<Color(float)>& colorAt) {
    // Two pixels for each unit of the track: 40 by 360 for 20 by 180, with ends of radius 20.
    constexpr Vec2 kPixels = kTrack * 2.0f;
    constexpr float kRadius = kPixels.x / 2;
    const auto texture = std::make_shared<Texture>(static_cast<int>(kPixels.x), static_cast<int>(kPixels.y));
    texture->wrap = TextureWrap::Clamp;
    for (int y = 0; y < texture->Height(); ++y) {
        for (int x = 0; x < texture->Width(); ++x) {
            const Vec2 pixel = Vec2(x, y) + 0.5f;
            // The nearest point of the middle line, which stops one radius short of both ends, so
            // that one distance test shapes the straight sides and the round ends alike.
            const Vec2 onAxis(kRadius, std::clamp(pixel.y, kRadius, kPixels.y - kRadius));
            const Color color = colorAt(pixel.y / kPixels.y);
            // Coverage falls to 0 over the last pixel before the rim: half way up, the outermost
            // pixel centre lies 19.5 from the axis and gets 20 - 19.5 = 0.5. Multiplying keeps the
            // colour's own alpha, which the "High" layer depends on.
            texture->image.SetPixel(x, y, WithAlpha(color, color.w * Clamp01(kRadius - glm::distance(pixel, onAxis))));
        }
    }
    return {texture};
}

/// Tints the two layers of a track with the colours at the ends of its slider.
class TrackTint final : public Widget {
public:
    Ref<UIColorPicker> picker;
    int channel = 0;
    Ref<UiImage> low;
    Ref<UiImage> high;

private:
    void OnUiFrame(float /*seconds*/) override {
        // Despite their names, the three sliders hold hue, saturation and value. For a fixed hue
        // the colour is linear in each of the other two, so fading "High" over "Low" shows the
        // right colour at every height. With the sliders at 0.5, 0.3 and 0.8, the saturation track
        // runs from (0.5, 0, 0.8) to (0.5, 1, 0.8).
        Vec3 hsv(picker->m_RedSlider->GetSlider().Value(), picker->m_GreenSlider->GetSlider().Value(),
                 picker->m_BlueSlider->GetSlider().Value());
        hsv[channel] = 0;
        low->color = FromHsv(hsv);
        hsv[channel] = 1;
        high->color = FromHsv(hsv);
    }
};

UISlider& AddChannel(UIColorPicker& picker, std::string name, int channel) {
    // Channels 0, 1 and 2 land at -46, 0 and 46 from the middle.
    const Vec2 place(kColumnWidth * static_cast<float>(channel - 1), -36);
    Object& element =
        NewElement(picker.GetObject(), std::move(name), Pinned(anchor::kTop, place, {kColumnWidth, kTrack.y}));
    const Anchoring track = Sized(kTrack.x, kTrack.y);
    ui::AddImage(element, "Rim", Sized(kTrack.x + 6, kTrack.y + 6), ui::ShapeSprite(ui::Shape::Capsule), ui::kNavy);
    // Hue does not blend linearly between two end colours, so it gets a fixed picture instead of
    // two tinted layers.
    if (channel == 0) {
        ui::AddImage(element, "Rainbow", track, Ramp([](float hue) { return FromHsv({hue, 0.85f, 1}); }));
    } else {
        auto& tint = element.Add<TrackTint>();
        tint.picker = picker;
        tint.channel = channel;
        tint.low = ui::AddImage(element, "Low", track, Ramp([](float) { return kWhite; }));
        tint.high = ui::AddImage(element, "High", track, Ramp([](float t) { return WithAlpha(kWhite, t); }));
    }

    Object& knob = ui::AddImage(element, "Handle", Sized(kKnob, kKnob), ui::ShapeSprite(ui::Shape::Knob)).GetObject();
    knob.Add<PressLook>().pressed = {kWhite, 1.15f};
    auto& slider = element.Add<Slider>();
    slider.vertical = true;
    slider.handle = knob.Get<UiRect>();
    slider.SetValue(ToHsv(ui::kTeal)[channel]);  // the last colour, until there has been one

    auto& item = element.Add<UISlider>();
    item.m_Slider = slider;
    item.m_Title = ui::AddLabel(element, "", Centered(anchor::kBottom, {0, -31}, {kColumnWidth, 22}), 18, ui::kNavy);
    item.m_Title->bold = true;
    return item;
}

}  // namespace

// Returns the blot, the part to recolour, while the button sits on the rim that contains it. At a
// diameter of 44 the blot is 44 - 2 * 4.5 = 35 wide.
UiImage& AddSwatch(Object& parent, std::string name, Vec2 place, float diameter) {
    const Sprite disc = ui::ShapeSprite(ui::Shape::Capsule);
    const Anchoring at = Centered(anchor::kMiddle, place, Vec2(diameter));
    Object& rim = ui::AddImage(parent, std::move(name), at, disc, ui::kNavy).GetObject();
    rim.Add<PressLook>();
    rim.Add<Button>();
    ui::AddImage(rim, "Inner Rim", Inset(2), disc);
    return ui::AddImage(rim, "Blot", Inset(4.5f), disc);
}

UIColorPicker& AddColorPicker(Object& parent, float right) {
    Object& card = ui::AddPanel(parent, "Color Picker", Pinned(anchor::kRight, {-right, 0}, kCard));
    card.Add<ui::PopIn>();
    auto& picker = card.Add<UIColorPicker>();
    // Each tint reads all three sliders, so all must be set before the first UI frame.
    picker.m_RedSlider = AddChannel(picker, "Hue", 0);
    picker.m_GreenSlider = AddChannel(picker, "Saturation", 1);
    picker.m_BlueSlider = AddChannel(picker, "Value", 2);

    // Measured from the card's middle, 46 above its lower edge: 46 - 336 / 2 = -122.
    constexpr float kFooter = 46 - kCard.y / 2;
    picker.m_LastColorImage = AddSwatch(card, "Last Color", {-36, kFooter}, 44);
    // The search goes up from the blot, because the button is on the rim.
    picker.m_LastColorButton = picker.m_LastColorImage->GetObject().GetInParents<Button>();
    ui::AddTitle(picker.m_LastColorImage->GetObject(), std::string(ui::icon::kHistory.glyph), {}, 22);
    picker.m_CloseButton = ui::AddRoundButton(card, "Close Picker", Centered(anchor::kMiddle, {36, kFooter}, Vec2(48)),
                                              {ui::Tone::Green, ui::icon::kCheck});
    return picker;
}

}  // namespace scenes::samplekit
