/*
 * Picks the animation of a traveller left alone: one greeting during the intro, then a seated
 * state that depends on whether the door is open during play. OnUpdate compares the wanted state
 * with the current one each frame and cross-fades only on a difference.
 */
#include "scenes/aircraft/temperament.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "game/gameplay/flow/game_manager.h"
#include "game/gameplay/passenger/ai_character.h"
#include "scenes/aircraft/intro.h"
#include "scenes/passenger/passenger_controller.h"

namespace scenes {
namespace {

constexpr float kFadeSeconds = 0.35f;
constexpr float kGreetingStagger = 0.09f;  ///< seconds from one traveller to the next
constexpr float kSeatedGaze = 0.8f;

}  // namespace

void Temperament::OnStart() {
    const auto place = static_cast<float>(GetObject().Get<AiCharacter>()->ID);
    // Traveller 3 greets exactly at the cut, 6.4 seconds in; traveller 0 is 0.27 seconds earlier.
    CallAfter(kIntroMeetsTravellers + (place - 3) * kGreetingStagger, &Temperament::Greet);
}

void Temperament::Greet() {
    Animator& animator = *GetObject().Get<AiCharacter>()->animator;
    if (animator.CurrentState().starts_with("Idle")) animator.CrossFade(ways_.greeting, kFadeSeconds);
}

void Temperament::OnUpdate() {
    AiCharacter& passenger = *GetObject().Get<AiCharacter>();
    Animator& animator = *passenger.animator;
    const bool playing = GameManager::Instance()->isGamePlaying;
    const std::string_view wanted = playing && door_->IsOpen() ? ways_.inDraught : ways_.atEase;
    // Only someone already in a seated state is redirected, so other animations are left to
    // finish.
    const bool settled = std::ranges::count(seated::kAll, animator.CurrentState()) > 0;
    if (settled && !animator.IsInState(wanted)) animator.CrossFade(wanted, kFadeSeconds);

    const bool watching = playing && settled && wanted != seated::kSnoozing;
    passenger.LookatHeadWeight(watching ? kSeatedGaze : 0);
}

}  // namespace scenes
