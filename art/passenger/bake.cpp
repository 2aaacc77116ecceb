/*
 * Sends the passenger's model, accessory pictures and X-ray to one output.
 */
#include "art/passenger/passenger.h"

void art::Bake(Output& out) {
    out.Write("models/passenger.glb", passenger::PassengerModel());
    passenger::WriteAccessories(out);
    passenger::WriteXRay(out);
}
