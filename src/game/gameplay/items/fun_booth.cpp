/*
 * Runs the shop's racks, price tags and purchases. `OpenShop` picks a rack, and
 * `UpdateItemAndPrice` shows it, reads from the preferences which of its items are owned and
 * prices the rest. `EquipItemFromShop` then works on that rack through `currentRackIndex` and
 * `lockValues`, so a rack has to be filled before an item is taken.
 */
#include "game/gameplay/items/fun_booth.h"

#include <fmt/core.h>

#include "engine/ui/label.h"
#include "game/ads/ads_manager.h"
#include "game/gameplay/flow/game_manager.h"
#include "game/gameplay/flow/player_pref_strings.h"
#include "game/gameplay/items/interactable_item.h"
#include "game/ui/hud/ui_manager.h"
#include "platform/preferences.h"

namespace game {
namespace {

// In the order of `shopRacksObjects`; a rack beyond these is reported as "INVALID".
constexpr std::string_view kRackNames[] = {"BAT", "SHIRT", "PANT", "HAT", "GLASSES", "SHOES", "FRUITS"};
constexpr int kOwned = 1;

bool CanAfford(int price) {
    return Service<platform::Preferences>().GetInt(PlayerPrefStrings::PlayerCash) >= price;
}

}  // namespace

void FunBooth::OpenShop(int index) {
    const bool wasOpen = rack->IsActiveSelf();
    if (index != 0) {
        // Asking again for the rack that is already open changes nothing and makes no sound.
        if (wasOpen && index == currrentIndex) return;
        currrentIndex = index;
        UpdateItemAndPrice(index);
    }
    // Closing a shop that is already closed is silent.
    if (index != 0 || wasOpen) PlaySound(SoundEffect::ShopRack);
    ShopState(index != 0);
}

void FunBooth::ShopState(bool state) const {
    rack->SetActive(state);
    table->SetActive(!state);
}

void FunBooth::UpdateItemAndPrice(int rackNumber) {
    // Rack numbers count from 1 and the list from 0, so rack 3 shows entry 2 and hides the others.
    for (int index = 0; index < std::ssize(shopRacksObjects); ++index)
        At(shopRacksObjects, index)->SetActive(index == rackNumber - 1);
    if (rackNumber < 1 || rackNumber > std::ssize(shopRacksObjects)) return;

    currentRackIndex = rackNumber - 1;
    const auto itemCount = std::ssize(At(shopRacksObjects, currentRackIndex)->Children());
    for (int slot = 0; slot < std::ssize(priceTags); ++slot) {
        At(priceTags, slot)->SetActive(false);
        // Tags beyond the rack's last item stay hidden.
        if (slot >= itemCount) continue;
        // Gives the item its slot number, the same one that `EquipItemFromShop` takes.
        ItemIn(slot).GetOrAdd<ShopItemIndex>().shopIndex = slot;
        At(lockValues, slot) = Service<platform::Preferences>().GetInt(OwnershipKey(slot)) == kOwned;
        if (!At(lockValues, slot)) ShowPrice(slot);
    }
}

void FunBooth::ShowPrice(int slot) const {
    Object& tag = *At(priceTags, slot);
    Object& label = tag.Child(0).Child(0);
    Object& videoSign = tag.Child(0).Child(1);
    const int price = PriceOf(slot);
    label.Get<Label>()->text = fmt::format("$ {}", price);
    // One of the two signs shows: the price if the cash covers it, else the video.
    label.SetActive(CanAfford(price));
    videoSign.SetActive(!CanAfford(price));
    tag.SetActive(true);
}

bool FunBooth::EquipItemFromShop(int index) {
    // True here means owned, so an item already bought costs nothing more.
    if (At(lockValues, index)) return true;
    if (const int price = PriceOf(index); CanAfford(price)) {
        Hud()->UpdateCash(-price);
        Unlock(index);
        PlaySound(SoundEffect::Cash);
        UpdateItemAndPrice(currrentIndex);  // the other prices may be out of reach now
        return true;
    }
    const Ref<Ads_Manager> ads = Ads_Manager::Instance();
    // With no ads manager the item stays locked and the player goes without it.
    if (!ads) return false;
    ads->ShowInterstitial();
    Unlock(index);  // whether or not there was one to show
    return true;
}

void FunBooth::Unlock(int slot) {
    At(lockValues, slot) = true;
    At(priceTags, slot)->SetActive(false);
    // Saved at once, so ownership outlasts the session.
    Service<platform::Preferences>().SetInt(OwnershipKey(slot), kOwned);
}

Object& FunBooth::ItemIn(int slot) const {
    return At(shopRacksObjects, currentRackIndex)->Child(slot);
}

int FunBooth::PriceOf(int slot) const {
    return ItemIn(slot).Get<InteractableItem>()->GetPrice();
}

std::string FunBooth::OwnershipKey(int slot) const {
    // Rack index 2 and slot 4 give "ItemLock0204". The key is made of positions, so reordering
    // racks or items would hand saved ownership to other things.
    return fmt::format("ItemLock{:02}{:02}", currentRackIndex, slot);
}

std::string FunBooth::GetCurrentRackName() const {
    return std::string(currentRackIndex < std::ssize(kRackNames) ? At(kRackNames, currentRackIndex) : "INVALID");
}

}  // namespace game
