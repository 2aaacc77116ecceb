/*
 * Records the acts of six repertoires, in the order listed, onto one empty figure and writes them
 * as a single file.
 */
#include "art/kit/output.h"
#include "art/motion/repertoire.h"

void art::Bake(Output& out) {
    using namespace motion;
    Model model = EmptyFigure();
    for (const auto& acts : {Manners(), Walks(), Scuffles(), Antics(), Sittings(), Introductions()}) {
        for (const Act& act : acts) model.clips.push_back(act.Record());
    }
    out.Write("models/passenger_clips.glb", model);
}
