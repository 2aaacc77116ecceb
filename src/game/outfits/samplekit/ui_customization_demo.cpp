/*
 * Fills the screen's category buttons, item chooser and material rows, and raises events for what
 * the player does with them. SetCategories has to come before SetCategoryValue, whose index counts
 * in the same order. SetCustomizationOptions stores the category and the list that Swap steps
 * through, and SetCustomizationMaterials builds the rows. Buttons and rows come from pools, so
 * each use overwrites what an earlier one left in them.
 */
#include "game/outfits/samplekit/ui_customization_demo.h"

#include <algorithm>

#include "engine/render/renderer.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "game/outfits/samplekit/ui_pool.h"

namespace Ostrel::Lumaform::Customization::UI {
namespace {

/// A material that has this property is a colour mask.
constexpr std::string_view kMaskRemap = "_MaskRemap";

struct MaskPair {
    std::string_view light;
    std::string_view shade;
};

constexpr MaskPair kMaskPairs[] = {
    {"_Color_A_2", "_Color_A_1"},
    {"_Color_B_2", "_Color_B_1"},
    {"_Color_C_2", "_Color_C_1"},
};

}  // namespace

void UICustomizationDemo::OnCreate() {
    m_CategoryItemPrefab->GetObject().SetActive(false);
    m_MaterialItemPrefab->GetObject().SetActive(false);
    m_SwapperItem->OnClickLeft = {this, &UICustomizationDemo::_OnSwapPrevious};
    m_SwapperItem->OnClickRight = {this, &UICustomizationDemo::_OnSwapNext};
}

void UICustomizationDemo::OnStart() {
    ShowCustomization(false);
}

bool UICustomizationDemo::IsCustomizationOpen() const {
    return m_CustomizationPanel->GetObject().IsActiveSelf();
}

void UICustomizationDemo::SetCategories(std::span<const std::string> categories) {
    for (std::size_t i = 0; i < categories.size(); ++i) {
        UICategoryItem& button = ShowPooled(m_CategoryItems, i, *m_CategoryItemPrefab, m_CategoryPanel->GetObject());
        button.GetObject().SetName(categories[i]);
        button.SetTitle(categories[i]);
        // The name is captured by value, because the span need not outlive this call.
        button.OnClick = {this, [this, category = categories[i]] { OnClickCategory(category); }};
    }
    HidePooledFrom(m_CategoryItems, categories.size());
}

void UICustomizationDemo::SetCategoryValue(int index, std::string value) {
    At(m_CategoryItems, index)->SetValue(std::move(value));
}

void UICustomizationDemo::ShowCustomization(bool value) {
    m_CustomizationPanel->GetObject().SetActive(value);
    if (value) return;
    currentCategory.clear();
    // This also drops the picker's callback, so it cannot go on reporting for a closed panel.
    m_ColorPicker->Close();
}

void UICustomizationDemo::SetCustomizationOptions(std::string category, std::vector<std::string> items,
                                                  const std::string& currentItem) {
    currentCategory = std::move(category);
    m_ItemOptions = std::move(items);
    const auto current = std::ranges::find(m_ItemOptions, currentItem);
    // An item that is not in the list puts the chooser on the first one without raising
    // OnChangeItem.
    m_CurrentItemIndex = current == m_ItemOptions.end() ? 0 : static_cast<int>(current - m_ItemOptions.begin());
    m_CustomizationTitle->text = currentCategory;
    if (!m_ItemOptions.empty()) m_SwapperItem->SetText(m_ItemOptions[m_CurrentItemIndex]);
    m_SwapperItem->GetObject().SetActive(!m_ItemOptions.empty());
}

void UICustomizationDemo::Swap(int step) {
    const auto count = static_cast<int>(m_ItemOptions.size());
    if (count == 0) return;
    // Adding count keeps the sum from going negative: with three items, a step of -1 from 0 gives
    // (0 - 1 + 3) % 3 = 2, the last one.
    m_CurrentItemIndex = (m_CurrentItemIndex + step + count) % count;
    m_SwapperItem->SetText(m_ItemOptions[m_CurrentItemIndex]);
    OnChangeItem(currentCategory, m_ItemOptions[m_CurrentItemIndex]);
}

void UICustomizationDemo::SetCustomizationMaterials(std::span<const Ref<Renderer>> renderers) {
    Materials listed;
    for (const Ref<Renderer>& renderer : renderers) {
        for (int slot = 0; slot < std::ssize(renderer->SharedMaterials()); ++slot) {
            const std::shared_ptr<Material> material = renderer->SharedMaterial(slot);
            // Materials are compared by pointer. Two renderers that share one get a single row,
            // tied to the first renderer and slot that had it.
            if (!material || std::ranges::count(listed, material) > 0) continue;
            FillRow(
                ShowPooled(m_MaterialItems, listed.size(), *m_MaterialItemPrefab, m_CustomizationPanel->GetObject()),
                renderer, slot);
            listed.push_back(material);
        }
    }
    HidePooledFrom(m_MaterialItems, listed.size());
    // The picker may still be bound to a row that now stands for another material.
    m_ColorPicker->Close();
}

void UICustomizationDemo::FillRow(UIMaterialItem& row, const Ref<Renderer>& renderer, int slot) {
    const Material& material = *renderer->SharedMaterial(slot);
    const auto colorOf = [&](std::string_view property) {
        // A colour in the slot's property block goes before the material's own, which serves as
        // the fallback.
        return renderer->PropertyBlock(slot).GetColor(property, material.GetColor(property));
    };
    // The callback keeps only a view of the name, so the text must outlive the row, as the
    // literals in kMaskPairs do.
    const auto reporting = [&](std::string_view property) {
        return Callback<Color>(this, [this, renderer, slot, property](Color color) {
            OnChangeColor(renderer, slot, std::string(property), color);
        });
    };

    row.ColorPicker = m_ColorPicker;
    row.GetObject().SetName(material.name);
    row.SetTitle(material.name);
    // Frees the swatches of the row's earlier material, which the calls below take up again.
    row.ResetColors();
    // The mask is tested first, so a material with both properties gets the pairs. One with
    // neither gets a row with just its name.
    if (material.Has(kMaskRemap)) {
        for (const auto& [light, shade] : kMaskPairs)
            row.AddDoubleColor(colorOf(light), colorOf(shade), reporting(light), reporting(shade));
    } else if (material.Has(kMainColor)) {
        row.SetupSingleColor(colorOf(kMainColor), reporting(kMainColor));
    }
}

}  // namespace Ostrel::Lumaform::Customization::UI
