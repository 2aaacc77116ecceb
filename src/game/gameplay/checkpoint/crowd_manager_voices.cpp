// Which list a line comes from, and whose turn it is.
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "game/gameplay/checkpoint/crowd_manager.h"
#include "game/gameplay/flow/game_manager.h"
#include "game/ui/hud/ui_manager.h"

namespace game::Vellmar {
namespace {

// Pairs a garment with its two lists through member pointers, so the table can be constant and
// `PlayOutfitLine` applies it to its own manager.
struct GarmentLines {
    OutfitType type;
    VoiceList CrowdManager::*takenOff;
    VoiceList CrowdManager::*putOn;
};

// Both hair types share one pair of lists, and so also each list's place in its lines.
constexpr GarmentLines kGarmentLines[] = {
    {OutfitType::Top, &CrowdManager::grabTopVoiceOvers, &CrowdManager::wearTopVoiceOvers},
    {OutfitType::Bottom, &CrowdManager::grabBottomVoiceOvers, &CrowdManager::wearBottomVoiceOvers},
    {OutfitType::Hat, &CrowdManager::grabHatVoiceOvers, &CrowdManager::wearHatVoiceOvers},
    {OutfitType::Face, &CrowdManager::grabFaceVoiceOvers, &CrowdManager::wearFaceVoiceOvers},
    {OutfitType::Feet, &CrowdManager::grabFeetVoiceOvers, &CrowdManager::wearFeetVoiceOvers},
    {OutfitType::HairFront, &CrowdManager::grabHairsVoiceOvers, &CrowdManager::wearHairsVoiceOvers},
    {OutfitType::HairBack, &CrowdManager::grabHairsVoiceOvers, &CrowdManager::wearHairsVoiceOvers},
};

}  // namespace

void CrowdManager::PlayPunchVoice(bool male) {
    // A line of 1.5 s begun at 10 s blocks further punches up to and including 11.5 s; they are
    // dropped, not queued.
    if (Time().now > punchSoundPlayTime) punchSoundPlayTime = Time().now + punchVoiceOvers.SpeakNext(male, audioSource);
}

float CrowdManager::PlayOutfitLine(bool male, OutfitType outfitType, bool wearing) {
    for (const GarmentLines& lines : kGarmentLines)
        if (lines.type == outfitType)
            return (this->*(wearing ? lines.putOn : lines.takenOff)).SpeakNext(male, audioSource);
    // A type that is not in the table leaves the current voice playing and reports a length of
    // zero.
    LogInfo("<color=red> Wrong Outfit type </color>");
    return 0;
}

float CrowdManager::PlayNoise(bool male, bool& isNPCTalk) {
    return TakeTurns(noiseVoiceOvers, noiseRobotVoiceOvers, robot_noise_Turn_Index, male, isNPCTalk);
}

float CrowdManager::PlayMissileLand(bool male, bool& isNPCTalk) {
    return TakeTurns(missileLandVoiceOver, missileLandRobotVoiceOver, robot_missileLnd_Turn_Index, male, isNPCTalk);
}

float CrowdManager::TakeTurns(VoiceList& passenger, VoiceList& robot, bool& robotsTurn, bool male, bool& isNPCTalk) {
    // `robotsTurn` refers to the caller's own flag, so noises and landings alternate
    // independently. Both flags start false: the passenger speaks first, then the robot. The
    // result is taken before the flag is flipped, since the choice below depends on it.
    isNPCTalk = !robotsTurn;
    robotsTurn = !robotsTurn;
    // The robot's lines are asked for as male whatever the passenger is.
    return isNPCTalk ? passenger.SpeakNext(male, audioSource) : robot.SpeakNext(/*male=*/true, audioSource);
}

void CrowdManager::StopVoiceOver() {
    if (audioSource) audioSource->Stop();
    if (Hud()) Hud()->HideSubtitle();
}

}  // namespace game::Vellmar
