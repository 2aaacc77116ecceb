#pragma once

#include "engine/core/math.h"

namespace engine {

/// The light that falls on every lit surface. Amounts are linear; the defaults are a bright, warm afternoon.
struct Lighting {
    Vec3 toSun{-0.55f, 0.74f, -0.52f};
    Vec3 sun{0.54f, 0.47f, 0.34f};
    Vec3 sky{0.53f, 0.57f, 0.70f};      ///< on what faces up
    Vec3 ground{0.46f, 0.36f, 0.37f};   ///< on what faces down
    Vec3 haze{0.006f, 0.018f, 0.048f};  ///< added to vertex-lit surfaces, growing from 4 m away to 11.5 m
};

}  // namespace engine
