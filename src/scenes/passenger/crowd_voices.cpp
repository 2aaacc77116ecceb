/*
 * Gives an object a voice source and a crowd manager, then fills the manager's voice lists from
 * two scripts, one for passengers and one for robots. Each table pairs the name of a list in its
 * script with the member that receives it, and one loop assigns through those member pointers. The
 * source goes on the object before the manager does.
 */
#include "scenes/passenger/crowd_voices.h"

#include "scenes/common/voices.h"

namespace scenes {
namespace {

using NamedList = std::pair<std::string_view, VoiceList CrowdManager::*>;

// The strings are the keys looked up in the script, so a key renamed there must be renamed here
// too. A new list takes one more row and no further code.
constexpr NamedList kPassengerLists[] = {
    {"accept", &CrowdManager::acceptVoiceOvers},
    {"reject", &CrowdManager::rejectVoiceOvers},
    {"friendly", &CrowdManager::friendlyVoiceOvers},
    {"punch", &CrowdManager::punchVoiceOvers},
    {"grabTop", &CrowdManager::grabTopVoiceOvers},
    {"wearTop", &CrowdManager::wearTopVoiceOvers},
    {"grabBottom", &CrowdManager::grabBottomVoiceOvers},
    {"wearBottom", &CrowdManager::wearBottomVoiceOvers},
    {"grabHat", &CrowdManager::grabHatVoiceOvers},
    {"wearHat", &CrowdManager::wearHatVoiceOvers},
    {"grabFace", &CrowdManager::grabFaceVoiceOvers},
    {"wearFace", &CrowdManager::wearFaceVoiceOvers},
    {"grabFeet", &CrowdManager::grabFeetVoiceOvers},
    {"wearFeet", &CrowdManager::wearFeetVoiceOvers},
    {"grabHairs", &CrowdManager::grabHairsVoiceOvers},
    {"wearHairs", &CrowdManager::wearHairsVoiceOvers},
    {"noise", &CrowdManager::noiseVoiceOvers},
    {"missileSit", &CrowdManager::missileSitVoiceOver},
    {"missileLaunch", &CrowdManager::missileLaunchVoiceOver},
    {"missileLand", &CrowdManager::missileLandVoiceOver},
};

constexpr NamedList kRobotLists[] = {
    {"noiseRobot", &CrowdManager::noiseRobotVoiceOvers},
    {"missileLandRobot", &CrowdManager::missileLandRobotVoiceOver},
};

void LoadLines(CrowdManager& crowd, const VoiceScript& script, std::span<const NamedList> lists) {
    // Assigns rather than appends: of two rows that pointed to one member, the later would win.
    for (const auto& [name, list] : lists) crowd.*list = script.Lines<VoiceOverInfo>(name);
}

}  // namespace

CrowdManager& AddCrowdVoices(Object& object) {
    AddVoiceSource(object);
    auto& crowd = object.Add<CrowdManager>();
    LoadLines(crowd, VoiceScript("passenger"), kPassengerLists);
    LoadLines(crowd, VoiceScript("robot"), kRobotLists);
    return crowd;
}

}  // namespace scenes
