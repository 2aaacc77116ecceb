// Cutting, hemming and dyeing. Colours change along cuts, so their borders are crisp without any texture.
#pragma once

#include <array>

#include "art/kit/field.h"
#include "art/kit/model.h"
#include "art/kit/outline.h"

namespace art::doll {

/// A place in the colour mask.
struct Ink {
    int pair;    ///< 0 to 2 for A to C; 3 keeps the vertices' own paint
    float tone;  ///< 0 is the pair's shade colour, 1 its light one
};

inline constexpr Ink kLightA{0, 1}, kShadeA{0, 0};
inline constexpr Ink kLightB{1, 1}, kShadeB{1, 0};
inline constexpr Ink kLightC{2, 1}, kShadeC{2, 0};
inline constexpr Ink kUndyed{3, 1};

Mesh Dyed(Mesh mesh, Ink ink, float gloss = 0.1f);

/// The light and the shade of A, then those of B and of C, as 0xRRGGBB.
using Swatches = std::array<std::uint32_t, 6>;
Material MaskMaterial(std::string name, const Swatches& swatches);

/// Takes what lies where `region` is positive out of `mesh`, cutting triangles along its border.
Mesh Take(Mesh& mesh, const Field& region);

/// A roll of cloth along an edge, in metres.
struct Piping {
    float width = 0.01f;  ///< to each side of the edge
    float rise = 0.005f;  ///< above the surface
    float depth = 0;      ///< below it
};

/// The piping along the border of `region` on `mesh`.
Mesh Pipe(Mesh mesh, const Field& region, Piping piping);

Contour Oval(Vec2 radii, int sides = 16);
/// `shape`, which must be star-like round its origin, laid on the front of `surface` with its origin at `center`.
/// Its edge is `edgeLift` metres proud, and its middle `lift`.
Mesh Patch(const Field& surface, Vec2 center, const Contour& shape, float edgeLift, float lift);
/// The point of `surface` that lies at `front` seen from the front, `lift` metres nearer.
Vec3 OnFront(const Field& surface, Vec2 front, float lift = 0);

/// A garment in the making: an even shell round a body, which is cut first and dyed afterwards.
class Cloth {
public:
    /// Stands `gap` metres off `body`.
    Cloth(const Field& body, float gap);

    /// Cuts `region` away, and closes the gap to the skin with a hem.
    Cloth& Cut(const Field& region, Ink hem, float width = 0.011f);
    /// Dyes what has no colour yet within `region`.
    Cloth& Dye(const Field& region, Ink ink);
    Cloth& Stripe(float bottom, float top, Ink ink);
    /// Sews a piping along the border of `region`, where the cloth has no colour yet.
    Cloth& Trim(const Field& region, Ink ink, Piping piping = {});
    /// Sews a patch on the front, over so many others.
    Cloth& Sew(Vec2 center, const Contour& shape, Ink ink, int layer = 0);
    Cloth& Add(const Mesh& extra, Ink ink, float gloss = 0.1f);
    /// Dyes the rest.
    Mesh Finish(Ink ink);

    const Field& Surface() const { return surface_; }

private:
    Field surface_;
    float gap_;
    Mesh plain_;
    Mesh dyed_;
};

}  // namespace art::doll
