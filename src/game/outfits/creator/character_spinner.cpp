#include "game/outfits/creator/character_spinner.h"

#include "engine/animation/animator.h"
#include "engine/input/touch_controls.h"

namespace game::Halvard::Garmentry {
namespace {

constexpr float kDegreesPerLook = -5;
constexpr float kDizzySpin = 5;      ///< degrees a frame
constexpr float kDizzyDelay = 0.5f;  ///< seconds after the drag

}  // namespace

void CharacterSpinner::SetCharacter(Ref<Object> newCharacter) {
    character = newCharacter;
    anim = character ? character->GetInChildren<Animator>() : nullptr;
}

void CharacterSpinner::OnUpdate() {
    FollowDrag();
    if (!character) return;
    character->SetLocalRotation(glm::normalize(character->LocalRotation() * AngleAxis(spinDir, kUp)));
    spinDir = Lerp(spinDir, 0.0f, Time().delta);
    dizzyTimer -= Time().delta;
    if (dizzyTimer <= 0 && anim) anim->SetBool("Dizzy", std::abs(spinDir) >= kDizzySpin);
}

void CharacterSpinner::FollowDrag() {
    const auto& controls = Service<TouchControls>();
    const bool released = std::exchange(lifted, false) || controls.PrimaryReleased();
    if (!spinning) return;
    dizzyTimer = kDizzyDelay;
    // A lift often arrives in a frame of its own, with no movement: that must not stop a flick dead.
    const float look = controls.GetAxis(InputAxis::MouseX);
    if (look != 0 || !released) spinDir = kDegreesPerLook * look;
    spinning = !released;
}

}  // namespace game::Halvard::Garmentry
