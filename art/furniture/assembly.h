// Scenery is put together from assemblies, and finished in one go: see "art/furniture/room.h".
#pragma once

#include <string_view>
#include <vector>

#include "art/kit/lettering.h"
#include "art/kit/palette.h"
#include "art/kit/shapes.h"

namespace art {

/// A rounded box that stands in for something more detailed.
struct Solid {
    Mat4 placement;
    Vec3 halfSize;
    float bevel = 0;
    bool blocksSun = true;  ///< walls do not, or a room would lie in their shadow
};

/// A piece of furniture, or a whole room of them. Each stands on the origin with its front towards -Z.
struct Assembly {
    Mesh mesh;
    Mesh veil;                     ///< what is blended over the rest: blob shadows, glints on glass
    std::vector<Solid> shading;    ///< what darkens its neighbours and the floor
    std::vector<Solid> obstacles;  ///< what the game collides with

    void Add(const Assembly& other, const Mat4& placement = {});
    void Add(Mesh shape, Color color, Finish finish = {}, const Mat4& placement = {});

    /// A bevelled box, which also shades its neighbours unless it is thin.
    void Block(Vec3 center, Vec3 halfSize, float bevel, Color color, const Mat4& turn = {}, Finish finish = {});
    /// A flat patch with round corners, facing -Z.
    void Patch(Vec3 center, Vec2 halfSize, float cornerRadius, Color color, float glow = 1);
    /// Text or icons that read as well in the shade as in the sun.
    void Label(Vec3 at, std::string_view text, float size, Color color, Align align = Align::Center);
    /// A blob shadow on whatever surface lies at the height of `at`.
    void Ground(Vec3 at, Vec2 radii, float opacity = 0.5f);

    void Shade(Vec3 center, Vec3 halfSize, float bevel);
    void Obstruct(Vec3 center, Vec3 halfSize);
};

}  // namespace art
