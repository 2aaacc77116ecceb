#pragma once

#include <cstdint>
#include <vector>

#include "art/synth/signal.h"

namespace art::synth {

/// As a WAV file numbers them.
enum class WavEncoding {
    Linear = 1,  ///< 16 bits a sample
    MuLaw = 7,   ///< 8 bits a sample, finer for quiet ones: for speech, which hides its noise
};

/// The bytes of a WAV file. A signal that clips or holds a NaN is a fatal error.
std::vector<std::uint8_t> EncodeWav(const Signal& signal, WavEncoding encoding = WavEncoding::Linear);

}  // namespace art::synth
