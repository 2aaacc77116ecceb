#pragma once

#include <array>
#include <memory>
#include <string_view>

namespace engine {
struct AnimatorController;
}

namespace scenes {

/// Metres a second at which a walking passenger's feet don't slide.
inline constexpr float kPassengerWalkSpeed = 1.5f;

/// The state of someone who has finished sitting down.
inline constexpr const char* kSeated = "Seated";
/// A bool of the scene's own: the feet step while the body turns on the spot.
inline constexpr const char* kSteppingRound = "Stepping Round";
/// With it, the right foot takes the first of those steps.
inline constexpr const char* kRightFootFirst = "Right Foot First";
/// Bools of the scene's own: that hand holds something, and a clip that would have it grip the handlebar does not.
inline constexpr const char* kLeftHandFull = "Left Hand Full";
inline constexpr const char* kRightHandFull = "Right Hand Full";
/// A state that only its name leads into or out of, for someone who is being carried.
inline constexpr const char* kFlail = "Flail";

/// Other ways of sitting, which only their names lead into. They loop, and give way as `kSeated` does.
namespace seated {

inline constexpr std::string_view kSnoozing = "Seated Snoozing";
inline constexpr std::string_view kFretting = "Seated Fretting";
inline constexpr std::string_view kBeckoning = "Seated Beckoning";
inline constexpr std::string_view kDrumming = "Seated Drumming";
inline constexpr std::string_view kShrieking = "Seated Shrieking";
inline constexpr std::string_view kBracing = "Seated Bracing";
inline constexpr std::string_view kWhooping = "Seated Whooping";

inline constexpr auto kAll = std::to_array<std::string_view>(
    {kSeated, kSnoozing, kFretting, kBeckoning, kDrumming, kShrieking, kBracing, kWhooping});

}  // namespace seated

/// States for a cut-scene to play by name. Each ends by itself.
namespace party_piece {

inline constexpr const char* kWave = "Wave";
inline constexpr const char* kHousewife = "Pose Housewife";
inline constexpr const char* kModel = "Pose Model";
inline constexpr const char* kCricketer = "Pose Cricketer";
inline constexpr const char* kChef = "Pose Chef";
inline constexpr const char* kScientist = "Pose Scientist";

inline constexpr float kSeconds = 3;

}  // namespace party_piece

/// The state machine that every passenger of this world shares: at the checkpoint, in the cabin and in the creator.
/// A trigger that comes at the wrong moment, as in the middle of a get-up, is dropped.
std::shared_ptr<const engine::AnimatorController> PassengerController();

}  // namespace scenes
