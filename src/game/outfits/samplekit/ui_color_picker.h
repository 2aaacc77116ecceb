#pragma once

#include <array>

#include "game/outfits/samplekit/ui_items.h"

namespace Ostrel::Lumaform::Customization::UI {

/// Edits one colour at a time by hue, saturation and value, and offers the one that it was last closed on.
class UIColorPicker final : public Component {
public:
    Ref<UISlider> m_RedSlider;    ///< hue; each runs from 0 to 1
    Ref<UISlider> m_GreenSlider;  ///< saturation
    Ref<UISlider> m_BlueSlider;   ///< value
    Ref<UiImage> m_LastColorImage;
    Ref<Button> m_LastColorButton;
    Ref<Button> m_CloseButton;
    Callback<Color> OnChangeColor;

    /// Opening it changes no colour.
    void Show(Color color, Callback<Color> onChangeColor);
    void Close();

private:
    void OnCreate() override;
    void SetSliders(Color color);
    void OnSliderChange(float v);
    void OnClickClose() { Close(); }
    void OnClickLastColor();
    std::array<Slider*, 3> Sliders() const;
    Color SliderColor(float alpha) const;

    Color m_Color;
};

}  // namespace Ostrel::Lumaform::Customization::UI
