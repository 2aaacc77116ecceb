#pragma once

#include <map>
#include <span>

#include "engine/assets/material.h"
#include "game/outfits/samplekit/asset_loader.h"

namespace engine {
class Animator;
class Renderer;
}  // namespace engine

namespace Ostrel::Lumaform::Customization {

namespace UI {
class UICustomizationDemo;
}

/// For a component on the character's own object that wants to know what was put on.
class EquipListener {
public:
    virtual void OnChangeEquip(const std::string& category, std::span<const Ref<Object>> createdObjects) = 0;

protected:
    ~EquipListener() = default;
};

/// Builds a character below its object from a base body and one item a category, as its screen asks.
/// It needs an `IAssetLoader` at or below its object.
class CustomizationDemo final : public Component {
public:
    struct EquipedItem {
        std::string path;
        std::vector<Ref<Object>> instantiatedObjects{};
        ItemAssetPtr assetReference{};  ///< none for the body
        std::vector<Ref<Renderer>> renderers{};
    };

    Ref<UI::UICustomizationDemo> m_UI;
    std::vector<std::string> m_Categories{"body", "head", "hairstyle", "acc_head", "top", "bottom", "shoes", "outfit"};

    /// An outfit and a top or a bottom push each other off. Without an item it logs a warning and changes nothing.
    void Equip(const std::string& cat, const std::string& path, const ItemAssetPtr& item);
    void Unequip(const std::string& category, bool updateRenderers);
    /// Hides what the worn items cover, and lifts the character onto its shoes.
    void UpdateBodyRenderers();

    static std::string GetAssetPath(std::string_view bodyType, std::string_view asset);
    static std::string GetAssetPath(std::string_view bodyType, std::string_view category, std::string_view asset);

private:
    using Choices = std::map<std::string, Keys>;

    void OnCreate() override;
    void OnStart() override;

    void OnSelectCategory(const std::string& cat);
    void OnSwapItem(const std::string& cat, const std::string& asset);
    void OnChangeColor(const Ref<Renderer>& renderer, int materialIndex, const std::string& property, Color color);

    void StartBodyBuild(std::string bodyType);
    Sequence Co_LoadAndInitBody(std::string bodyType);
    Sequence LoadChoices(std::string bodyType, std::shared_ptr<Choices> choices);
    Sequence Co_LoadAndEquip(std::string cat, std::string path);
    void RemoveCharacter();
    void InitBody(const std::string& path, const Object& prefab);
    Object& AddMesh(const SkinnedMeshRenderer& original);

    void InitRenderersForItem(EquipedItem& item);
    void SyncNewItemMaterials(Renderer& renderer) const;
    void SyncMaterialChange(const std::shared_ptr<Material>& sharedMaterial, const Properties& newProperties);

    void ShowValue(const std::string& cat, const std::string& path);
    void ShowWorn(const std::string& cat, const EquipedItem& item);
    void FillPanel(const std::string& cat);

    Ref<IAssetLoader> m_AssetLoader;
    Ref<Animator> m_Character;
    Ref<SkinnedMeshRenderer> m_ReferenceMesh;  ///< lends its bones and bounds to every item
    Choices m_CustomizationOptions;
    std::map<BodyPartType, Ref<BodyPartTag>> m_BodyParts;
    std::map<std::string, EquipedItem> m_Equiped;
    std::map<std::shared_ptr<Material>, Properties> m_MaterialProperties;  ///< outlives items and bodies
    SequenceId m_LoadingCoroutine{};
    SequenceId bodyBuild{};
};

}  // namespace Ostrel::Lumaform::Customization
