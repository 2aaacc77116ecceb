#pragma once

#include <cstdint>
#include <vector>

#include "art/synth/signal.h"

namespace art::synth {

/// The bytes of a 16-bit WAV file. A signal that clips or holds a NaN is a fatal error.
std::vector<std::uint8_t> EncodeWav(const Signal& signal);

}  // namespace art::synth
