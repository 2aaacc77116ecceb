/*
 * Writes the shop's models to the output: the fixed pieces first, then one for each ware, under
 * its own file name.
 */
#include <fmt/core.h>

#include "art/kit/output.h"
#include "art/shop/shop.h"

namespace art {

void Bake(Output& out) {
    constexpr int kMelonPieces = 8;
    out.Write("models/shop/booth.glb", Booth());
    out.Write("models/shop/till.glb", Till());
    out.Write("models/shop/hanger.glb", Hanger());
    out.Write("models/shop/plinth.glb", Plinth());
    for (const std::vector<Ware>& wares : {Bats(), Fruit()}) {
        for (const Ware& ware : wares) {
            out.Write(fmt::format("models/shop/{}.glb", ware.file), Trinket(ware.mesh));
            // The pieces are cut from the bare mesh, not from the finished trinket.
            if (ware.file == "melon")
                out.Write("models/shop/melon_pieces.glb", Shards(ware.mesh, kMelonPieces, kWatermelon));
        }
    }
}

}  // namespace art
