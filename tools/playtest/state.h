#pragma once

#include <string>

#include "playtest/vocabulary.h"

namespace playtest {

Json WholeState(Session& session);

/// What a JSON pointer leads to in the state; null when that is absent. Besides what `WholeState` holds,
/// `/object/TARGET/PROPERTY` asks about any object, active or not.
Json StateAt(Session& session, const std::string& pointer);

/// To a ten-thousandth, so that a script can compare it with a short decimal.
Json Rounded(double number);
Json Rounded(Vec3 vector);

std::string OneLine(const Json& value);

}  // namespace playtest
