/*
 * Times a body's pass through the arch and picks voice lines so that recent ones are not repeated.
 * The enter handler notes a character, the part of it that came in and the time. The exit handler
 * waits for that same part, so the rest of the body sets nothing off. A stay that was long enough
 * ends in a greeting, preceded by a warning if the character hides something.
 */
#include "game/gameplay/checkpoint/robot.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "game/gameplay/checkpoint/collider_events.h"
#include "game/gameplay/flow/game_manager.h"
#include "game/gameplay/passenger/ai_character.h"
#include "game/gameplay/passenger/on_hit.h"
#include "game/ui/hud/ui_manager.h"

namespace game::Vellmar {
namespace {

constexpr float kShortestScan = 0.5f;  ///< seconds in the arch; whoever is quicker has flown through it

}  // namespace

void Robot::OnCreate() {
    audioSource = GetObject().Get<AudioSource>();
}

void Robot::OnStart() {
    if (!audioSource) audioSource = GetObject().Get<AudioSource>();
    if (!colliderEvents) return;
    colliderEvents->onTriggerEnter = {this, &Robot::OnScanMachineTriggerEnter};
    colliderEvents->onTriggerExit = {this, &Robot::OnScanMachineTriggerExit};
}

float Robot::PlayVoiceOver(const std::vector<VoiceOverInfo>& voiceOvers, History& history) {
    if (voiceOvers.empty()) return 0;
    if (!audioSource) audioSource = GetObject().Get<AudioSource>();
    const int index = GenerateAndGetNewIndex(history, static_cast<int>(voiceOvers.size()));
    return Speak(At(voiceOvers, index), /*male=*/true, audioSource, EmptySubtitle::Skip);
}

/// The first line that is not among the last few; when all are, it forgets them and says any.
int Robot::GenerateAndGetNewIndex(History& currentIndexArray, int voiceOversLength) {
    int index = 0;
    while (std::count(currentIndexArray.begin(), currentIndexArray.end(), index) > 0) ++index;
    // With three lines it gives 0, 1 and 2, then reaches 3, which is out of range. It clears the
    // history and draws one of the three.
    if (index >= voiceOversLength) {
        currentIndexArray = kNothingSaid;
        index = Dice().Range(0, voiceOversLength);
    }
    std::shift_left(currentIndexArray.begin(), currentIndexArray.end(), 1);
    currentIndexArray.back() = index;
    return index;
}

void Robot::OnScanMachineTriggerEnter(Collider& collider) {
    const Ref<OnHit> part = collider.GetObject().Get<OnHit>();
    if (character || !part || !part->AiCharacter() || part->AiCharacter()->inSearchState) return;
    onhit = part;
    character = part->AiCharacter();
    enterTime = Time().now;
}

void Robot::OnScanMachineTriggerExit(Collider& collider) {
    if (!character || collider.GetObject().Get<OnHit>() != onhit) return;
    // The character is released before the time check, so even a pass that was too quick leaves
    // the arch free for the next one.
    const bool smuggler = std::exchange(character, {})->hideinClothes;
    onhit = {};
    if (Time().now - enterTime <= kShortestScan) return;
    if (smuggler && Hud()) Hud()->ShowWarningMessage();
    PlayWelcomeText();
}

}  // namespace game::Vellmar
