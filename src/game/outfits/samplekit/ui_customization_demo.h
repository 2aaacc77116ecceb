#pragma once

#include <span>

#include "game/outfits/samplekit/ui_material_item.h"

namespace engine {
class Renderer;
}

namespace Ostrel::Lumaform::Customization::UI {

/// The kit's screen: a button for each category, and a panel with a chooser and a row for each material.
/// It knows nothing of assets, and only reports what the player does.
class UICustomizationDemo final : public Component {
public:
    Ref<LayoutGroup> m_CategoryPanel;
    Ref<UICategoryItem> m_CategoryItemPrefab;
    Ref<Label> m_CustomizationTitle;
    Ref<LayoutGroup> m_CustomizationPanel;
    Ref<UISwapperItem> m_SwapperItem;
    Ref<UIMaterialItem> m_MaterialItemPrefab;
    Ref<UIColorPicker> m_ColorPicker;

    Event<std::string> OnClickCategory;
    Event<std::string, std::string> OnChangeItem;                 ///< the category, and the item
    Event<Ref<Renderer>, int, std::string, Color> OnChangeColor;  ///< with the slot and the property

    /// Empty while the panel is closed.
    const std::string& CurrentCategory() const { return currentCategory; }
    bool IsCustomizationOpen() const;

    void SetCategories(std::span<const std::string> categories);
    void SetCategoryValue(int index, std::string value);
    void ShowCustomization(bool value);
    /// Shows `currentItem` in the chooser, or the first if it is not among them. Without items the chooser hides.
    void SetCustomizationOptions(std::string category, std::vector<std::string> items, const std::string& currentItem);
    /// One row for each distinct material. Closes the picker.
    void SetCustomizationMaterials(std::span<const Ref<Renderer>> renderers);

private:
    void OnCreate() override;
    void OnStart() override;
    void _OnSwapPrevious() { Swap(-1); }
    void _OnSwapNext() { Swap(1); }
    void Swap(int step);
    void FillRow(UIMaterialItem& row, const Ref<Renderer>& renderer, int slot);

    std::string currentCategory;
    std::vector<Ref<UICategoryItem>> m_CategoryItems;
    std::vector<Ref<UIMaterialItem>> m_MaterialItems;
    std::vector<std::string> m_ItemOptions;
    int m_CurrentItemIndex = 0;
};

}  // namespace Ostrel::Lumaform::Customization::UI
