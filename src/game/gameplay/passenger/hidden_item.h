#pragma once

#include <cstdint>

#include "game/game.h"

namespace game::Vellmar {

enum class InteractableHideType : std::int32_t { Chest, Hands, LeftHand, RightHand, Pockets };

/// Something that a passenger is trying to get past security.
struct BodyHidenInteractable {
    InteractableHideType hideType = InteractableHideType::Chest;
    Ref<Object> interactable;
};

}  // namespace game::Vellmar
