/*
 * Turns three sliders into a colour and reports each change to the callback given to Show. The
 * sliders hold hue, saturation and value, while m_Color carries the alpha, which they cannot edit.
 * Listeners are attached in Show and cleared in Close, so no slider event reaches the callback
 * once it is emptied.
 */
#include "game/outfits/samplekit/ui_color_picker.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/ui_image.h"

namespace Ostrel::Lumaform::Customization::UI {

void UIColorPicker::OnCreate() {
    m_RedSlider->SetTitle("H");
    m_GreenSlider->SetTitle("S");
    m_BlueSlider->SetTitle("V");
    m_CloseButton->onClick.Listen(this, &UIColorPicker::OnClickClose);
    m_LastColorButton->onClick.Listen(this, &UIColorPicker::OnClickLastColor);
}

void UIColorPicker::Show(Color color, Callback<Color> onChangeColor) {
    // Ends the session in progress while the sliders still hold its colour, which becomes the last
    // one.
    if (GetObject().IsActiveSelf()) Close();
    for (Slider* slider : Sliders()) slider->onValueChanged.Clear();
    m_Color = color;
    SetSliders(color);
    OnChangeColor = std::move(onChangeColor);
    // Attached after SetSliders, so that the starting position is not reported as an edit.
    for (Slider* slider : Sliders()) slider->onValueChanged.Listen(this, &UIColorPicker::OnSliderChange);
    GetObject().SetActive(true);
}

void UIColorPicker::Close() {
    m_LastColorImage->color = SliderColor(1);
    for (Slider* slider : Sliders()) slider->onValueChanged.Clear();
    OnChangeColor = nullptr;
    GetObject().SetActive(false);
}

void UIColorPicker::SetSliders(Color color) {
    const Vec3 hsv = ToHsv(color);
    int channel = 0;
    for (Slider* slider : Sliders()) slider->SetValue(hsv[channel++]);
}

void UIColorPicker::OnSliderChange(float /*v*/) {
    m_Color = SliderColor(m_Color.w);
    OnChangeColor(m_Color);
}

void UIColorPicker::OnClickLastColor() {
    // The listeners stay on here, so slider changes are reported, and the edited colour keeps its
    // own alpha.
    SetSliders(m_LastColorImage->color);
}

std::array<Slider*, 3> UIColorPicker::Sliders() const {
    return {&m_RedSlider->GetSlider(), &m_GreenSlider->GetSlider(), &m_BlueSlider->GetSlider()};
}

Color UIColorPicker::SliderColor(float alpha) const {
    const auto [hue, saturation, value] = Sliders();
    return FromHsv({hue->Value(), saturation->Value(), value->Value()}, alpha);
}

}  // namespace Ostrel::Lumaform::Customization::UI
