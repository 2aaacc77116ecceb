#pragma once

#include "art/kit/model.h"
#include "art/kit/output.h"

namespace art::passenger {

/// The skinned body with its face, its skeleton and the anchors that the game hangs things on.
Model PassengerModel();

/// Make-up, freckles and whiskers for the skin material.
void WriteAccessories(Output& out);

/// What the X-ray sees.
void WriteXRay(Output& out);

}  // namespace art::passenger
