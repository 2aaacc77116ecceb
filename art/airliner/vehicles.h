// What works on the apron. Each stands on the origin and drives towards -X.
#pragma once

#include "art/furniture/assembly.h"

namespace art {

/// A tug with two loaded carts, 9 m long.
Assembly BaggageTrain();
Assembly FuelTruck();
Assembly ApronBus();

}  // namespace art
