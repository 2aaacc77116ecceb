// Painting textures. Places are in pixels from the bottom left corner; a pixel's middle is at +0.5.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "art/kit/lettering.h"

namespace art {

/// A flat shape, as the distance to its edge (negative inside) and a rectangle that holds it.
struct Stencil {
    std::function<float(Vec2)> distance;
    Rect bounds;

    static Stencil Circle(Vec2 center, float radius);
    static Stencil Ellipse(Vec2 center, Vec2 radii);
    static Stencil Box(Vec2 center, Vec2 halfSize, float cornerRadius = 0);
    /// A stroke with round ends.
    static Stencil Line(Vec2 from, Vec2 to, float width);
    /// A stroke along a curve, for `t` in 0..1.
    static Stencil Stroke(const std::function<Vec2(float t)>& curve, float width, int steps = 24);
    static Stencil Polygon(Outline outline);
    static Stencil Text(std::string_view text, Vec2 at, float size, Align align = Align::Center);

    Stencil Moved(Vec2 offset) const;
    /// Turned anticlockwise round `pivot`.
    Stencil Turned(float degrees, Vec2 pivot) const;
    /// Fatter all round, with rounded corners; thinner for a negative amount.
    Stencil Grown(float pixels) const;
    /// A line along the edge.
    Stencil Edge(float width) const;
};

Stencil operator|(const Stencil& a, const Stencil& b);  ///< either
Stencil operator&(const Stencil& a, const Stencil& b);  ///< both
Stencil operator-(const Stencil& a, const Stencil& b);  ///< the first without the second

/// A colour for each place.
using Brush = std::function<Color(Vec2)>;

Brush LinearGradient(Vec2 from, Color fromColor, Vec2 to, Color toColor);
Brush RadialGradient(Vec2 center, float radius, Color inner, Color outer);

/// A picture in sRGB with straight (not premultiplied) opacity.
class Canvas {
public:
    Canvas(int width, int height, Color background = engine::kClear);

    int Width() const { return size_.x; }
    int Height() const { return size_.y; }
    Vec2 Size() const { return size_; }
    Vec2 Center() const { return Size() / 2.0f; }
    /// A fault outside the picture.
    Color& Pixel(int x, int y);
    Color Pixel(int x, int y) const;

    /// Replaces every pixel, opacity included. The brush is called from several threads at once.
    Canvas& Set(const Brush& brush);
    /// Paints over what is there. The edge fades over `feather` pixels: 1 is crisp, more makes a glow or a shadow.
    Canvas& Fill(const Stencil& stencil, Color color, float feather = 1);
    Canvas& Fill(const Stencil& stencil, const Brush& brush, float feather = 1);
    Canvas& Erase(const Stencil& stencil, float feather = 1);
    /// Paints `picture` over this one, its bottom left corner at `corner`.
    Canvas& Draw(const Canvas& picture, Int2 corner);

    /// A PNG file, without an alpha channel if every pixel is opaque.
    std::vector<std::uint8_t> EncodePng() const;

private:
    void Cover(const Stencil& stencil, float feather, const std::function<void(Color&, Vec2, float)>& apply);

    Int2 size_;
    std::vector<Color> pixels_;  ///< rows from the bottom up
};

}  // namespace art
