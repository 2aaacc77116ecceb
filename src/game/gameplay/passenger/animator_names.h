// What a passenger's animator must offer. A parameter that it lacks is skipped.
#pragma once

#include <string_view>

namespace game::Vellmar::passenger_anim {

// Bools
inline constexpr std::string_view kWalking = "Walking";
inline constexpr std::string_view kTalking = "Talking";
inline constexpr std::string_view kSad = "Sad";
inline constexpr std::string_view kHappy = "Happy";
inline constexpr std::string_view kIsMale = "IsMale";
inline constexpr std::string_view kIsTurning = "IsTurning";
inline constexpr std::string_view kCombatState = "CombatState";
inline constexpr std::string_view kHit = "Hit";

// Triggers
inline constexpr std::string_view kPunchTrigger = "PunchTrigger";
inline constexpr std::string_view kHitTrigger = "HitTrigger";
inline constexpr std::string_view kMissileSit = "MissileSit";

// States; the two get-ups are the names of their clips too
inline constexpr std::string_view kIdle = "Idle";
inline constexpr std::string_view kGettingUpFront = "Getting Up Front";
inline constexpr std::string_view kGettingUpBack = "Getting Up Back";
inline constexpr std::string_view kSpinInPlace = "Spin In Place";
inline constexpr std::string_view kAgony = "Agony";

// Events
inline constexpr std::string_view kPunchEvent = "AnimationEvent_OnPunch";

}  // namespace game::Vellmar::passenger_anim
