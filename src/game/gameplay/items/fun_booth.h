#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/game.h"

namespace game {

/// On a rack item: its slot, counted from 0.
class ShopItemIndex final : public Component {
public:
    int shopIndex = 0;
};

/// The shop. Its buttons open one rack at a time, and taking an item from the rack buys it for good.
class FunBooth final : public Component {
public:
    Ref<Object> rack;   ///< the stand, shown while the shop is open
    Ref<Object> table;  ///< shown while it is closed
    /// One for each slot, nine at most. A tag's first child has two children: the price's label and the video sign.
    std::vector<Ref<Object>> priceTags;
    std::vector<Ref<Object>> shopRacksObjects;  ///< the children of each are its items, in slot order

    /// Opens the rack of that number, counted from 1; 0 closes the shop.
    void OpenShop(int index);
    /// Whether the player may have the item in that slot. One that the cash does not cover costs an ad instead.
    bool EquipItemFromShop(int index);
    /// As the analytics know it.
    std::string GetCurrentRackName() const;
    void ShopState(bool state) const;

private:
    static constexpr int kMostSlots = 9;

    void UpdateItemAndPrice(int rackNumber);
    void ShowPrice(int slot) const;
    Object& ItemIn(int slot) const;
    int PriceOf(int slot) const;
    std::string OwnershipKey(int slot) const;
    void Unlock(int slot);

    int currrentIndex = 0;                      ///< the number of the rack last opened
    int currentRackIndex = 0;                   ///< of the rack last filled, from 0
    std::array<bool, kMostSlots> lockValues{};  ///< which of its items are owned
};

}  // namespace game
