/*
 * Answers list and fetch requests from a map that is built out of the two item groups when the
 * component is created. A body has a key such as "m/body", an item one such as "m/top/" plus its
 * name. KeyOf makes the item keys both for the map and for ItemKeys, so a listed key can be
 * fetched. Each delay is drawn on its own, so requests may finish in another order than they were
 * made.
 */
#include "game/outfits/samplekit/fake_loader.h"

#include <algorithm>

#include "engine/core/log.h"

namespace Ostrel::Lumaform::Customization {
namespace {

std::string KeyOf(std::string_view prefix, std::string_view category, const CustomizationItemAsset& item) {
    return fmt::format("{}/{}/{}", prefix, category, item.name);
}

}  // namespace

void FakeLoader::OnCreate() {
    m_AssetMap.clear();
    std::string listing = AddAssets("m", m_MaleItems);
    listing += AddAssets("f", m_FemaleItems);
    LogInfo("fake asset loader initialized{}", listing);
}

std::string FakeLoader::AddAssets(std::string_view prefix, const ItemGroup& group) {
    std::string listing;
    const auto add = [&](const std::string& key, Asset asset, const std::string& description) {
        if (m_AssetMap.emplace(key, std::move(asset)).second) {
            listing += fmt::format("\n{}\t{}", key, description);
        } else {
            LogWarning("two assets have the key \"{}\"; the first is kept", key);
        }
    };
    const Ref<Object>& body = group.m_BaseBody;
    // A missing body is still stored, as an empty reference, though BodyKeys leaves it out.
    add(fmt::format("{}/body", prefix), body, body ? body->Name() + " (Object)" : "");
    for (const auto& [word, items] : kCategories) {
        for (const ItemAssetPtr& item : group.*items) {
            if (item) add(KeyOf(prefix, word, *item), item, item->name + " (CustomizationItemAsset)");
        }
    }
    return listing;
}

Sequence FakeLoader::LoadAssetList(std::string path, Callback<Keys> onLoaded) {
    const bool ofBodies = path == "body";
    const Keys keys = ofBodies ? BodyKeys() : ItemKeys(path);
    if (!ofBodies && m_FakeLoadTime > 0) co_await Delay();
    onLoaded(keys);
}

Sequence FakeLoader::Fetch(std::string path, std::function<void(const Asset&)> onLoaded) {
    const auto found = m_AssetMap.find(path);
    // The asset is copied before the wait, so the answer does not depend on the map afterwards. An
    // unknown path still gets its callback, with a default Asset.
    Asset asset;
    if (found != m_AssetMap.end()) asset = found->second;
    if (m_FakeLoadTime > 0) co_await Delay();
    onLoaded(asset);
}

Keys FakeLoader::BodyKeys() const {
    Keys keys;
    if (m_MaleItems.m_BaseBody) keys.emplace_back("m/body");
    if (m_FemaleItems.m_BaseBody) keys.emplace_back("f/body");
    return keys;
}

Keys FakeLoader::ItemKeys(std::string_view path) const {
    const bool male = path.starts_with("m/");
    if (!male && !path.starts_with("f/")) return {};
    Keys keys;
    for (const auto& [word, items] : kCategories) {
        // The slash keeps "m/acc_head" from matching "head", since it contains "_head" but not
        // "/head".
        if (path.find(fmt::format("/{}", word)) == std::string_view::npos) continue;
        for (const ItemAssetPtr& item : (male ? m_MaleItems : m_FemaleItems).*items) {
            if (!item) continue;
            std::string key = KeyOf(male ? "m" : "f", word, *item);
            // A shared name is listed once, as the map holds one asset for it.
            if (std::ranges::count(keys, key) == 0) keys.push_back(std::move(key));
        }
    }
    return keys;
}

Wait FakeLoader::Delay() const {
    return WaitSeconds(Dice().Range(0.0f, m_FakeLoadTime));
}

}  // namespace Ostrel::Lumaform::Customization
