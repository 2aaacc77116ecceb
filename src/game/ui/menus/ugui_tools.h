#pragma once

#include "game/game.h"

namespace game {

/// Holds nothing and does nothing: a mark for an interface's object.
class uGUITools final : public Component {};

}  // namespace game
