// What the vertices of the body tell the skin shader.
#pragma once

#include "art/kit/mesh.h"

namespace art::passenger {

/// Which of the material's colours a vertex takes; `None` shows its own.
enum class Pigment { Skin, Brow, Lash, None };

/// `flush` is how much of the undertone shows, 0..1.
constexpr Vec4 SkinSurface(Pigment pigment, float flush = 0, Finish finish = {0.13f, 0.2f}) {
    return {finish.gloss, finish.glow, static_cast<float>(pigment) / static_cast<float>(Pigment::None), flush};
}

/// An accessory picture shows this part of the head from the front, in the metres that the head is drawn in. The UVs of
/// the head are such metres too, and the opacity of its vertices says where the picture applies.
inline constexpr Rect kAccessoryArea{{-0.16f, 1.39f}, {0.16f, 1.71f}};

/// Lips and lids move about, so each takes its make-up from one spot in a corner of the picture.
inline constexpr Vec2 kLipSwatch{-0.148f, 1.402f};
inline constexpr Vec2 kLidSwatch{0.148f, 1.402f};

}  // namespace art::passenger
