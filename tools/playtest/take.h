#pragma once

#include <string_view>

#include "playtest/session.h"

namespace playtest {

/// Walks to where the target is in reach and in clear view, aims, grabs, and waits for the hand to settle. What is in
/// the hand already stays there. A `Failure` if it cannot be had: it never grabs something else instead.
void Take(Session& session, std::string_view target);

}  // namespace playtest
