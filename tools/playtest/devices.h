#pragma once

#include "engine/input/key.h"
#include "playtest/session.h"

namespace playtest {

/// One frame down, one frame up.
void Press(Session& session, Key key);

}  // namespace playtest
