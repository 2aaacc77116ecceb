#pragma once

#include <string_view>

#include "playtest/session.h"

namespace playtest {

/// Touches the middle of the visible element of that name for a frame. A `Failure` if there is none or it is covered.
void Click(Session& session, std::string_view name);

}  // namespace playtest
