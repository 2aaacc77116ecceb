#pragma once

#include <array>
#include <map>

#include "game/outfits/samplekit/asset_loader.h"

namespace Ostrel::Lumaform::Customization {

/// Serves the assets that the scene gave it, after a random delay, as a remote source would.
class FakeLoader final : public IAssetLoader {
public:
    using Items = std::vector<ItemAssetPtr>;

    /// Of items that share a name within a category, only the first is served.
    struct ItemGroup {
        Ref<Object> m_BaseBody;
        Items m_Heads;
        Items m_Hairstyles;
        Items m_HeadAccessories;
        Items m_Tops;
        Items m_Bottoms;
        Items m_Shoes;
        Items m_Outfits;
    };

    struct Category {
        std::string_view word;
        Items ItemGroup::*items;
    };

    static constexpr std::array<Category, 7> kCategories{{
        {"head", &ItemGroup::m_Heads},
        {"hairstyle", &ItemGroup::m_Hairstyles},
        {"acc_head", &ItemGroup::m_HeadAccessories},
        {"top", &ItemGroup::m_Tops},
        {"bottom", &ItemGroup::m_Bottoms},
        {"shoes", &ItemGroup::m_Shoes},
        {"outfit", &ItemGroup::m_Outfits},
    }};

    float m_FakeLoadTime = 1;  ///< seconds at most; at 0 every answer comes at once, as the list of bodies always does
    ItemGroup m_MaleItems;
    ItemGroup m_FemaleItems;

    Sequence LoadAssetList(std::string path, Callback<Keys> onLoaded) override;

private:
    void OnCreate() override;
    Sequence Fetch(std::string path, std::function<void(const Asset&)> onLoaded) override;
    /// Returns a line for the log about each.
    std::string AddAssets(std::string_view prefix, const ItemGroup& group);
    Keys BodyKeys() const;
    Keys ItemKeys(std::string_view path) const;
    Wait Delay() const;

    std::map<std::string, Asset> m_AssetMap;
};

}  // namespace Ostrel::Lumaform::Customization
