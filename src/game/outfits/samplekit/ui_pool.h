#pragma once

#include <vector>

#include "game/outfits/samplekit/kit.h"

namespace Ostrel::Lumaform::Customization::UI {

/// Shows element `index` of a pool that only ever grows, by copies of `prefab` below `parent`.
template <class Item>
Item& ShowPooled(std::vector<Ref<Item>>& pool, std::size_t index, const Item& prefab, Object& parent) {
    while (pool.size() <= index) pool.push_back(prefab.GetObject().Copy(parent).template Get<Item>());
    pool[index]->GetObject().SetActive(true);
    return *pool[index];
}

template <class Item>
void HidePooledFrom(const std::vector<Ref<Item>>& pool, std::size_t first) {
    for (std::size_t i = first; i < pool.size(); ++i) pool[i]->GetObject().SetActive(false);
}

}  // namespace Ostrel::Lumaform::Customization::UI
