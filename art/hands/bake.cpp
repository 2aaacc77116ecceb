/*
 * Pairs each hand's model with the gestures for the same side and writes them together.
 */
#include "art/hands/hand.h"
#include "art/kit/output.h"

void art::Bake(Output& out) {
    for (const float side : kSides) {
        Model model = hands::HandModel(side);
        model.clips = hands::Gestures(side);
        out.Write(side < 0 ? "models/hand_left.glb" : "models/hand_right.glb", model);
    }
}
