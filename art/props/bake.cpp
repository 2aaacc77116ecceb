/*
 * Writes the prop models and the dirt texture to the output, with two models for each breakable:
 * whole and in pieces.
 */
#include <fmt/core.h>

#include "art/kit/output.h"
#include "art/props/props.h"

namespace art {

void Bake(Output& out) {
    // The panel's reference and the written texture must share this path.
    constexpr std::string_view kDirtPath = "textures/dirt.png";
    out.Write("models/props/room.glb", LostPropertyOffice());
    out.Write("models/props/spiked_bat.glb", SpikedBat());
    out.Write("models/props/rocket.glb", ToyRocket());
    out.Write("models/props/dirty_panel.glb", DirtyPanel(kDirtPath));
    out.Write(kDirtPath, Dirt());
    for (const Breakable& breakable : Breakables()) {
        out.Write(fmt::format("models/props/{}.glb", breakable.file), Whole(breakable));
        out.Write(fmt::format("models/props/{}_pieces.glb", breakable.file), InPieces(breakable));
    }
}

}  // namespace art
