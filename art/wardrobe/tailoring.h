// Cutting and sewing. Whatever is made from a piece of cloth inherits its skin weights and blend shapes, so that it
// stays in place on every body and in every pose. Measures are those of the slim figure at rest.
#pragma once

#include <vector>

#include "art/kit/field.h"

namespace art::wardrobe {

/// Metres between skin and cloth for each layer of clothing.
inline constexpr float kBottomLayer = 0.009f;
inline constexpr float kTopLayer = 0.021f;
inline constexpr float kOuterLayer = 0.036f;

/// The whole surface of the body, each point moved outwards by the `gap` for its place.
Mesh Shell(const std::function<float(Vec3)>& gap);

/// Cloth that hangs round both legs from `waist` to `hem`, widening by `flare` metres for each metre of its fall.
Mesh Drape(float waist, float hem, float gap, float flare);

/// The part of `cloth` where `outside` is negative.
Mesh Cut(const Mesh& cloth, const Field& outside);

/// A piece sewn on the front of `cloth`, `lift` metres proud of it. `corners` are those of a convex figure, in order.
Mesh Panel(const Mesh& cloth, const std::vector<Vec2>& corners, float lift);

/// A rolled edge for the opening of `cloth` that is nearest to `near`. It turns `depth` metres in towards the skin.
Mesh Hem(const Mesh& cloth, Vec3 near, float radius, float depth);

/// Fixes `trinket`, made round the origin and facing +Z, to the front of `cloth`; or to its back if `side` is -1.
Mesh Pin(const Mesh& cloth, Vec2 at, Mesh trinket, float side = 1);

/// A shell of the trunk and arms, with sleeves so many metres long.
Mesh Bodice(float gap, float hem, float sleeve);

/// The middles of a bodice's openings, for `Hem`.
inline constexpr Vec3 kNeckOpening{0, 1.35f, 0};
inline constexpr Vec3 kWaistOpening{0, 0.92f, 0};
inline constexpr Vec3 kCuffOpening{0.6f, 1.1f, 0};

}  // namespace art::wardrobe
