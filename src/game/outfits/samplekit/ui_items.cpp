/*
 * Small widgets that pass clicks from the engine's buttons to callbacks and keep their texts in
 * labels. OnCreate attaches a member function once, and that function reads the callback at the
 * time of the click, so an owner can replace the callback without attaching anything again. A text
 * has no second copy: its getter reads what the label shows.
 */
#include "game/outfits/samplekit/ui_items.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"

namespace Ostrel::Lumaform::Customization::UI {

void UICategoryItem::OnCreate() {
    m_Button->onClick.Listen(this, &UICategoryItem::Callback_OnClick);
}

const std::string& UICategoryItem::Title() const {
    return m_CategoryTitle->text;
}

void UICategoryItem::SetTitle(std::string title) {
    m_CategoryTitle->text = std::move(title);
}

const std::string& UICategoryItem::Value() const {
    return m_EquipedItemTitle->text;
}

void UICategoryItem::SetValue(std::string value) {
    m_EquipedItemTitle->text = std::move(value);
}

void UISwapperItem::OnCreate() {
    m_LeftButton->onClick.Listen(this, &UISwapperItem::_OnClickLeftButton);
    m_RightButton->onClick.Listen(this, &UISwapperItem::_OnClickRightButton);
}

const std::string& UISwapperItem::Text() const {
    return m_Text->text;
}

void UISwapperItem::SetText(std::string text) {
    m_Text->text = std::move(text);
}

const std::string& UISlider::Title() const {
    return m_Title->text;
}

void UISlider::SetTitle(std::string title) {
    m_Title->text = std::move(title);
}

Slider& UISlider::GetSlider() const {
    return *m_Slider;
}

void UIColorItem::OnCreate() {
    m_LeftButton->onClick.Listen(this, &UIColorItem::_OnClickShade);
    m_RightButton->onClick.Listen(this, &UIColorItem::_OnClickLight);
}

void UIColorItem::SetShadeColor(Color color) {
    m_ShadeColor = color;
    // The swatch is drawn opaque, so a low alpha does not hide it, while ShadeColor still returns
    // the colour with its alpha.
    m_LeftImage->color = WithAlpha(color, 1);
}

void UIColorItem::SetLightColor(Color color) {
    m_LightColor = color;
    m_RightImage->color = WithAlpha(color, 1);
}

void UIColorItem::SetSingleColor(bool value) {
    // All four are set either way, since a reused swatch may change between single and double.
    // Colours and callbacks stay as they were.
    m_LeftImage->GetObject().SetActive(!value);
    m_LeftButton->GetObject().SetActive(!value);
    m_LeftText->GetObject().SetActive(!value);
    m_RightText->GetObject().SetActive(!value);
}

}  // namespace Ostrel::Lumaform::Customization::UI
