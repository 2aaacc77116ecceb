#pragma once

#include <string>
#include <string_view>

#include "art/synth/signal.h"

namespace art::synth {

/// `text`, trimmed and levelled, as spoken by "male", "female", "robot" or "tannoy". Any other take is a fatal error.
Signal Speak(std::string_view take, const std::string& text);

}  // namespace art::synth
