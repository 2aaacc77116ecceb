#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// A recording, decoded whole.
struct Sound {
    std::string name;                   ///< the file's, without folder and extension
    int sampleRate = 44100;             ///< frames a second
    int channels = 1;                   ///< 1 or 2
    std::vector<std::int16_t> samples;  ///< the channels take turns

    std::size_t Frames() const { return samples.size() / static_cast<std::size_t>(channels); }
    /// Seconds.
    float Length() const { return static_cast<float>(Frames()) / static_cast<float>(sampleRate); }
};

}  // namespace engine
