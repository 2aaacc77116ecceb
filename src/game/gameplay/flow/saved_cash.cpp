/*
 * Adds an amount, which may be negative, to the cash in the preferences.
 */
#include "game/gameplay/flow/saved_cash.h"

#include <algorithm>
#include <limits>

#include "game/game.h"
#include "game/gameplay/flow/player_pref_strings.h"
#include "platform/preferences.h"

namespace game {

void AddToSavedCash(int amount) {
    using Limits = std::numeric_limits<int>;
    auto& saved = Service<platform::Preferences>();
    // Summed in a wider type, so that 2147483647 plus 1000 reaches the clamp instead of
    // overflowing.
    const long long total = static_cast<long long>(saved.GetInt(PlayerPrefStrings::PlayerCash)) + amount;
    saved.SetInt(PlayerPrefStrings::PlayerCash,
                 static_cast<int>(std::clamp<long long>(total, Limits::min(), Limits::max())));
}

}  // namespace game
