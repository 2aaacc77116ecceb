#pragma once

#include <cstdint>

namespace engine {

/// The world's time, in seconds. Rules set `scale` and `fixedStep`; the world writes the rest.
struct Clock {
    float scale = 1;          ///< 0 pauses play; updates still run
    float fixedStep = 0.02f;  ///< scaled time between physics steps

    float delta = 0;  ///< scaled length of this frame; the fixed step during a physics step
    double now = 0;
    float unscaledDelta = 0;  ///< as `delta` at scale 1; stands still only while the world is suspended
    double unscaledNow = 0;
    float realDelta = 0;  ///< never stands still
    double realNow = 0;

    float sinceLastStep = 0;  ///< scaled time that physics has yet to simulate, less than `fixedStep`
    std::uint64_t frame = 0;
};

}  // namespace engine
