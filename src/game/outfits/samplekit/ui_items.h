// The small parts of the customisation screen.
#pragma once

#include <string>

#include "engine/core/color.h"
#include "game/outfits/samplekit/kit.h"

namespace engine {
class Button;
class Label;
class LayoutGroup;
class Slider;
class UiImage;
}  // namespace engine

namespace Ostrel::Lumaform::Customization::UI {

/// A category's button, which also says what is worn in it.
class UICategoryItem final : public Component {
public:
    Ref<Label> m_CategoryTitle;
    Ref<Label> m_EquipedItemTitle;
    Ref<Button> m_Button;
    Callback<> OnClick;

    const std::string& Title() const;
    void SetTitle(std::string title);
    const std::string& Value() const;
    void SetValue(std::string value);

private:
    void OnCreate() override;
    void Callback_OnClick() const { OnClick(); }
};

/// A text between two arrows.
class UISwapperItem final : public Component {
public:
    Ref<Label> m_Text;
    Ref<Button> m_LeftButton;
    Ref<Button> m_RightButton;
    Callback<> OnClickLeft;
    Callback<> OnClickRight;

    const std::string& Text() const;
    void SetText(std::string text);

private:
    void OnCreate() override;
    void _OnClickLeftButton() const { OnClickLeft(); }
    void _OnClickRightButton() const { OnClickRight(); }
};

class UISlider final : public Component {
public:
    Ref<Label> m_Title;
    Ref<Slider> m_Slider;

    const std::string& Title() const;
    void SetTitle(std::string title);
    Slider& GetSlider() const;
};

/// A pair of swatches: the shade on the left, the light on the right.
class UIColorItem final : public Component {
public:
    Ref<Button> m_LeftButton;
    Ref<UiImage> m_LeftImage;
    Ref<Label> m_LeftText;
    Ref<Button> m_RightButton;
    Ref<UiImage> m_RightImage;
    Ref<Label> m_RightText;
    Callback<> OnClickShade;
    Callback<> OnClickLight;

    Color ShadeColor() const { return m_ShadeColor; }
    void SetShadeColor(Color color);
    Color LightColor() const { return m_LightColor; }
    void SetLightColor(Color color);
    /// True leaves only the right swatch, without its text.
    void SetSingleColor(bool value);

private:
    void OnCreate() override;
    void _OnClickShade() const { OnClickShade(); }
    void _OnClickLight() const { OnClickLight(); }

    Color m_ShadeColor;
    Color m_LightColor;
};

}  // namespace Ostrel::Lumaform::Customization::UI
