/*
 * Shows a material's colours as swatches and links each to the shared picker. Swatches are pooled:
 * ResetColors hides them, and the two methods that add colours show them again or grow the pool.
 * ColorPicker has to be set before colours are added, because Picking copies it into the click
 * callback.
 */
#include "game/outfits/samplekit/ui_material_item.h"

#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/ui.h"
#include "game/outfits/samplekit/ui_pool.h"

namespace Ostrel::Lumaform::Customization::UI {
namespace {

/// Moves `element` up or down until its pivot is level with the middle of `other`.
void LevelWith(const Object& element, const Object& other) {
    // The other's centre, in the element's own space, is its offset from the pivot, so a centre 40
    // units above raises the element by 40.
    UiRect& rect = *element.Get<UiRect>();
    rect.position.y += rect.ScreenToLocal(Ui::ScreenRect(other).Center()).y;
}

}  // namespace

void UIMaterialItem::OnCreate() {
    m_ColorItemPrefab->GetObject().SetActive(false);
}

const std::string& UIMaterialItem::Title() const {
    return m_Title->text;
}

void UIMaterialItem::SetTitle(std::string title) {
    m_Title->text = std::move(title);
}

void UIMaterialItem::ResetColors() {
    HidePooledFrom(m_ColorItems, 0);
}

void UIMaterialItem::AddDoubleColor(Color color1, Color color2, const Callback<Color>& onChangeColor1,
                                    const Callback<Color>& onChangeColor2) {
    // Takes the last hidden swatch, or the index past the end, which makes the pool grow by one.
    std::size_t lastHidden = m_ColorItems.size();
    for (std::size_t i = 0; i < m_ColorItems.size(); ++i) {
        if (!m_ColorItems[i]->GetObject().IsActiveSelf()) lastHidden = i;
    }
    UIColorItem& pair = ShowPair(lastHidden);
    // Moving it to the end keeps the order of the calls on screen: three hidden swatches are taken
    // as 2, 1, 0, yet appear in the order they were added.
    pair.GetObject().SetSiblingIndex(static_cast<int>(m_ColorPanel->GetObject().Children().size()) - 1);
    pair.SetSingleColor(false);
    pair.SetLightColor(color1);
    pair.OnClickLight = Picking(pair, &UIColorItem::LightColor, &UIColorItem::SetLightColor, onChangeColor1);
    pair.SetShadeColor(color2);
    pair.OnClickShade = Picking(pair, &UIColorItem::ShadeColor, &UIColorItem::SetShadeColor, onChangeColor2);
}

void UIMaterialItem::SetupSingleColor(Color currentColor, const Callback<Color>& onChangeColor) {
    UIColorItem& pair = ShowPair(0);
    HidePooledFrom(m_ColorItems, 1);
    pair.SetSingleColor(true);
    pair.SetLightColor(currentColor);
    pair.OnClickLight = Picking(pair, &UIColorItem::LightColor, &UIColorItem::SetLightColor, onChangeColor);
}

UIColorItem& UIMaterialItem::ShowPair(std::size_t index) {
    return ShowPooled(m_ColorItems, index, *m_ColorItemPrefab, m_ColorPanel->GetObject());
}

Callback<> UIMaterialItem::Picking(UIColorItem& pair, Getter get, Setter set, const Callback<Color>& onChange) const {
    // The swatch is updated before the change is reported, so the next click opens the picker on
    // the new colour.
    const Callback<Color> picked(pair, [set, onChange](UIColorItem& self, Color color) {
        (self.*set)(color);
        onChange(color);
    });
    return {pair, [picker = ColorPicker, get, picked](UIColorItem& self) {
                LevelWith(picker->GetObject(), self.GetObject());
                picker->Show((self.*get)(), picked);
            }};
}

}  // namespace Ostrel::Lumaform::Customization::UI
