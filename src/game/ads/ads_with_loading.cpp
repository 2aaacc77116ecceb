/*
 * Raises the loading overlay, waits 2 real seconds, asks for the slot's interstitial, waits 1.5
 * more and lowers the overlay.
 */
#include "game/ads/ads_with_loading.h"

#include "game/ads/ad_ids.h"
#include "game/ads/ads_manager.h"

namespace game {
namespace {

void ShowOverlay(bool shown) {
    const auto ads = Ads_Manager::Instance();
    if (ads && ads->Loading) ads->Loading->SetActive(shown);
}

}  // namespace

void AdsWithLoading::Show(Slot slot) {
    if (Ads_Manager::Instance()) StartSequence(Inter(slot));
}

Sequence AdsWithLoading::Inter(Slot slot) {
    const auto ads = Ads_Manager::Instance();
    const SlotSwitches& switches = At(kSlotSwitches, slot);
    if (!ads || !(Service<Zelkov_AdIDs>().*switches.show)) co_return;

    ++waiting;
    ShowOverlay(true);
    co_await WaitRealSeconds(kSecondsBeforeAd);
    // Read only after the wait, so a remote config that arrives meanwhile still picks the network.
    if (Service<Zelkov_AdIDs>().*switches.throughMax) {
        ads->ShowInterstitial();
    } else {
        ads->ShowAdmobInterstitial();
    }
    co_await WaitRealSeconds(kSecondsAfterAd);
    ShowOverlay(false);
    --waiting;
}

// The overlay outlives the scene, and the sequences do not.
void AdsWithLoading::OnDisable() {
    StopAllSequences();
    // A stopped sequence never reaches its own hide, so the overlay is lowered here.
    if (std::exchange(waiting, 0) > 0) ShowOverlay(false);
}

}  // namespace game
