#pragma once

#include <string_view>

#include "playtest/session.h"

namespace playtest {

/// Puts a finger down, moves it by `offset` pixels over so many frames, and lifts it.
void Stroke(Session& session, Vec2 from, Vec2 offset, std::int64_t frames);

/// Touches the middle of the visible element of that name for a frame. A `Failure` if there is none or it is covered.
void Click(Session& session, std::string_view name);
/// The same, but nothing happens where that would fail.
void ClickIfReachable(Session& session, std::string_view name);

}  // namespace playtest
