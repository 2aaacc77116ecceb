#pragma once

#include <string_view>
#include <vector>

#include "art/kit/mesh.h"
#include "art/kit/output.h"

namespace art::wardrobe {

/// The five colours of a garment, by what they are mostly used for.
enum class Dye { Main, Trim, Accent, Detail, Print };

inline constexpr Finish kCloth{0.04f, 0};

/// The surface values that tell the outfit shader which colour a vertex takes, and whether the print lies over it.
constexpr Vec4 DyedSurface(Dye dye, Finish finish = kCloth, bool printed = false) {
    return {finish.gloss, finish.glow, static_cast<float>(dye) / static_cast<float>(Dye::Print), printed ? 1 : 0};
}

Mesh Dyed(Mesh mesh, Dye dye, Finish finish = kCloth);
/// In the main colour, with the garment's print over it.
Mesh Printed(Mesh mesh);
/// A darker shade of the colour that `mesh` has; 1 leaves it.
Mesh Darkened(Mesh mesh, float light);

/// In the figure's space if skinned; else as the head is drawn.
struct Garment {
    Mesh mesh;
    std::string_view print;  ///< the name of a print, or empty
    Mesh lenses;             ///< see-through
    Mesh underHat;           ///< what hair looks like when a hat has flattened it
};

struct Design {
    std::string_view name;  ///< as in wardrobe.json
    Garment (*make)();
};

std::vector<Design> Tops();
std::vector<Design> Bottoms();
std::vector<Design> Overalls();
std::vector<Design> ShoesAndGloves();
std::vector<Design> Hats();
std::vector<Design> Spectacles();
std::vector<Design> HairStyles();

/// Writes textures/print_NAME.png for every print: a tile that is white where the print colour goes.
void WritePrints(Output& out);

}  // namespace art::wardrobe
