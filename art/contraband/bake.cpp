/*
 * Writes each smuggled thing as a trinket under its own file name, then the bomb, and then the
 * vase twice: whole and as shards.
 */
#include <fmt/core.h>

#include "art/contraband/contraband.h"
#include "art/kit/output.h"

namespace art {

void Bake(Output& out) {
    constexpr int kVasePieces = 10;
    for (const Smuggled& thing : Contraband())
        out.Write(fmt::format("models/contraband/{}.glb", thing.file), Trinket(thing.mesh));
    out.Write("models/contraband/bomb.glb", Bomb());
    out.Write("models/contraband/vase.glb", Trinket(Vase()));
    out.Write("models/contraband/vase_pieces.glb", Shards(Vase(), kVasePieces, kCream));
}

}  // namespace art
