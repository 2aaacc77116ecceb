// Each figure is one function, listed in main.cpp. It throws if what it measured went wrong.
#pragma once

namespace bench {

/// Milliseconds a frame, without drawing, with so many ragdolls in a walled room, all kicked every second.
double RagdollsMs(int count);

}  // namespace bench
