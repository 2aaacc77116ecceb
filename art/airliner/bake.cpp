/*
 * Builds the airliner's models and writes each to its own file under models/airliner: first the
 * fixed set, then one file per loose thing, whose mesh becomes a single "Body" node with the
 * "Figure" shader.
 */
#include <fmt/core.h>

#include "art/airliner/airliner.h"
#include "art/kit/output.h"

namespace art {

void Bake(Output& out) {
    const auto write = [&](std::string_view file, const Model& model) {
        out.Write(fmt::format("models/airliner/{}.glb", file), model);
    };
    write("cabin", Cabin());
    write("door", BackDoor());
    write("airframe", Airframe());
    write("airport", Airport());
    write("runway", Runway());

    write("sky", OpenSky());
    write("flight", ViewInFlight());
    for (const LooseThing& thing : LooseThings()) {
        Model model;
        model.Add("Body", thing.mesh, {.shader = "Figure"});
        write(thing.file, model);
    }
}

}  // namespace art
