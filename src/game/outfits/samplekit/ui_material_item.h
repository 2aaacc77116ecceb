#pragma once

#include <vector>

#include "game/outfits/samplekit/ui_color_picker.h"

namespace Ostrel::Lumaform::Customization::UI {

/// One material's row: its name, and swatches that open the picker.
class UIMaterialItem final : public Component {
public:
    Ref<Label> m_Title;
    Ref<LayoutGroup> m_ColorPanel;
    Ref<UIColorItem> m_ColorItemPrefab;
    Ref<UIColorPicker> ColorPicker;

    const std::string& Title() const;
    void SetTitle(std::string title);

    /// Hides every swatch.
    void ResetColors();
    /// Adds a pair: the first colour is the light one, the second the shade.
    void AddDoubleColor(Color color1, Color color2, const Callback<Color>& onChangeColor1,
                        const Callback<Color>& onChangeColor2);
    /// Leaves the row with this one swatch.
    void SetupSingleColor(Color currentColor, const Callback<Color>& onChangeColor);

private:
    using Getter = Color (UIColorItem::*)() const;
    using Setter = void (UIColorItem::*)(Color);

    void OnCreate() override;
    UIColorItem& ShowPair(std::size_t index);
    /// What a click on one of the pair's swatches does.
    Callback<> Picking(UIColorItem& pair, Getter get, Setter set, const Callback<Color>& onChange) const;

    std::vector<Ref<UIColorItem>> m_ColorItems;
};

}  // namespace Ostrel::Lumaform::Customization::UI
