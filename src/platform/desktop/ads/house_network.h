// What the two house networks have in common.
#pragma once

#include <string_view>

#include "platform/ad_types.h"

namespace platform::house {

/// Long enough for a prompt remote config to have its say before the first ad is asked for.
inline constexpr float kStartSeconds = 1.25f;
inline constexpr float kLoadSeconds = 0.2f;
inline constexpr const char* kAdSource = "House Ads";

/// Why a request for that unit finds no ad just now; empty when it finds one.
std::string_view FillError(bool hasInventory, std::string_view unit);

/// The make-believe earnings of one impression, in millionths of a US dollar.
int PriceInMicros(AdFormat format);

}  // namespace platform::house
