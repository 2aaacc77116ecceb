/*
 * Builds flat shapes as distance functions and paints them into a grid of pixels. A combined
 * stencil wraps the functions of those it was made from and works them out anew for each point
 * asked, while its bounds limit the pixels visited. Fill and Erase both go through Cover, which
 * turns distance into coverage, row by row in parallel, so stencils and brushes must bear being
 * called from several threads at once. Rows stay bottom up until EncodePng reverses them.
 */
#include "art/kit/canvas.h"

#include <stb/stb_image_write.h>

#include <algorithm>

#include "art/kit/parallel.h"

namespace art {
namespace {

/// Ems by which painted letters may stray from the font's curves.
constexpr float kFineTolerance = 0.0007f;

Rect Around(Vec2 center, Vec2 halfSize) {
    return {center - halfSize, center + halfSize};
}

Rect Union(Rect a, Rect b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

Rect Padded(Rect rect, float margin) {
    return {rect.min - margin, rect.max + margin};
}

/// The union of many stencils, which asks only those that could be the nearest.
Stencil Together(std::vector<Stencil> stencils) {
    Rect bounds = stencils.empty() ? Rect() : stencils.front().bounds;
    for (const Stencil& stencil : stencils) bounds = Union(bounds, stencil.bounds);
    const auto distance = [stencils = std::move(stencils)](Vec2 point) {
        // The distance to a stencil's rectangle is zero inside it and otherwise no more than the
        // distance to the shape it holds, so it can rule stencils out cheaply.
        const auto gap = [point](const Stencil& stencil) {
            return glm::distance(point, glm::clamp(point, stencil.bounds.min, stencil.bounds.max));
        };
        // An empty list would leave min_element nothing to point at; infinity makes Cover skip
        // every pixel.
        if (stencils.empty()) return engine::kInfinity;
        const Stencil& likeliest = *std::ranges::min_element(stencils, {}, gap);
        float nearest = likeliest.distance(point);
        for (const Stencil& stencil : stencils) {
            // With a nearest of 5, a stencil whose rectangle is 7 away is not asked. Once the
            // point is inside a shape, only rectangles that contain it can still lower the result.
            if (&stencil != &likeliest && gap(stencil) <= std::max(nearest, 0.0f)) {
                nearest = std::min(nearest, stencil.distance(point));
            }
        }
        return nearest;
    };
    return {distance, bounds};
}

Vec2 Rotated(Vec2 point, float degrees, Vec2 pivot) {
    const Vec2 right = OnCircle(degrees / 360);
    const Vec2 offset = point - pivot;
    return pivot + right * offset.x + Vec2(-right.y, right.x) * offset.y;
}

/// Where nothing shows, the colour is the paint's, so that filtering finds no dark fringe there.
Color Over(Color paint, Color ground) {
    // For half-opaque paint on half-opaque ground, the ground keeps 0.5 * 0.5 = 0.25 and the
    // opacity is 0.75; dividing by that makes the mixed colour straight again.
    const float groundShare = ground.a * (1 - paint.a);
    const float opacity = paint.a + groundShare;
    return opacity > 0 ? Color((Vec3(paint) * paint.a + Vec3(ground) * groundShare) / opacity, opacity) : paint;
}

}  // namespace

Stencil Stencil::Circle(Vec2 center, float radius) {
    return {[=](Vec2 point) { return glm::distance(point, center) - radius; }, Around(center, Vec2(radius))};
}

Stencil Stencil::Ellipse(Vec2 center, Vec2 radii) {
    const auto distance = [=](Vec2 point) {
        // The reach is 1 on the edge, and dividing by its slope turns it into pixels. This is
        // exact on the axes and an estimate elsewhere: radii (4, 2) and a point 6 to the right
        // give 1.5 * 0.5 / 0.375 = 2. The centre would divide zero by zero, so it gets the smaller
        // radius.
        const Vec2 scaled = (point - center) / radii;
        const float reach = glm::length(scaled);
        return reach > 0 ? reach * (reach - 1) / glm::length(scaled / radii) : -std::min(radii.x, radii.y);
    };
    return {distance, Around(center, radii)};
}

Stencil Stencil::Box(Vec2 center, Vec2 halfSize, float cornerRadius) {
    const float radius = std::min({cornerRadius, halfSize.x, halfSize.y});
    const auto distance = [=](Vec2 point) {
        // Measures to a box shrunk by the radius, then takes the radius off again, which rounds
        // the corners without moving the sides. The radius may not exceed either half size, or the
        // shrunk box would turn inside out.
        const Vec2 beyond = glm::abs(point - center) - halfSize + radius;
        return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
    };
    return {distance, Around(center, halfSize)};
}

Stencil Stencil::Line(Vec2 from, Vec2 to, float width) {
    // Two points enclose no area, so the outline's edge is the segment itself, and Edge spreads it
    // by half the width to both sides.
    return Polygon({{from, to}}).Edge(width);
}

Stencil Stencil::Stroke(const std::function<Vec2(float)>& curve, float width, int steps) {
    std::vector<Stencil> lines;
    // Each piece starts where the one before it ended, and their round ends overlap there, so
    // bends show no gaps.
    for (int k = 0; k < steps; ++k) lines.push_back(Line(curve(1.0f * k / steps), curve((k + 1.0f) / steps), width));
    return Together(std::move(lines));
}

Stencil Stencil::Polygon(Outline outline) {
    const Rect bounds = Extent(outline);
    return {[outline = std::move(outline)](Vec2 point) { return Distance(outline, point); }, bounds};
}

Stencil Stencil::Text(std::string_view text, Vec2 at, float size, Align align) {
    std::vector<Stencil> glyphs;
    for (Outline& glyph : TextOutlines(text, size, align, kFineTolerance)) glyphs.push_back(Polygon(std::move(glyph)));
    return Together(std::move(glyphs)).Moved(at);
}

Stencil Stencil::Moved(Vec2 offset) const {
    return {[inner = distance, offset](Vec2 point) { return inner(point - offset); },
            {bounds.min + offset, bounds.max + offset}};
}

Stencil Stencil::Turned(float degrees, Vec2 pivot) const {
    // Half the diagonal reaches every corner at any angle: a 6 by 8 rectangle gets a square
    // reaching 5 each way from its turned centre.
    return {[inner = distance, degrees, pivot](Vec2 point) { return inner(Rotated(point, -degrees, pivot)); },
            Around(Rotated(bounds.Center(), degrees, pivot), Vec2(glm::length(bounds.Size()) / 2))};
}

Stencil Stencil::Grown(float pixels) const {
    return {[inner = distance, pixels](Vec2 point) { return inner(point) - pixels; },
            Padded(bounds, std::max(pixels, 0.0f))};
}

Stencil Stencil::Edge(float width) const {
    return {[inner = distance, width](Vec2 point) { return std::abs(inner(point)) - width / 2; },
            Padded(bounds, width / 2)};
}

Stencil operator|(const Stencil& a, const Stencil& b) {
    return {[a, b](Vec2 point) { return std::min(a.distance(point), b.distance(point)); }, Union(a.bounds, b.bounds)};
}

Stencil operator&(const Stencil& a, const Stencil& b) {
    // What lies in both shapes cannot leave the first, so its bounds are enough.
    return {[a, b](Vec2 point) { return std::max(a.distance(point), b.distance(point)); }, a.bounds};
}

Stencil operator-(const Stencil& a, const Stencil& b) {
    return {[a, b](Vec2 point) { return std::max(a.distance(point), -b.distance(point)); }, a.bounds};
}

Brush LinearGradient(Vec2 from, Color fromColor, Vec2 to, Color toColor) {
    return [=](Vec2 point) {
        const Vec2 axis = to - from;
        // Projects the point onto the axis: from (0, 0) to (10, 0), the point (5, 3) gives 50 of
        // 100, the middle colour.
        return Lerp(fromColor, toColor, InverseLerp(0, glm::dot(axis, axis), glm::dot(point - from, axis)));
    };
}

Brush RadialGradient(Vec2 center, float radius, Color inner, Color outer) {
    return [=](Vec2 point) { return Lerp(inner, outer, InverseLerp(0, radius, glm::distance(point, center))); };
}

Canvas::Canvas(int width, int height, Color background) : size_(width, height) {
    Expect(width > 0 && height > 0, "a canvas needs at least one pixel");
    pixels_.assign(static_cast<std::size_t>(width) * height, background);
}

Color& Canvas::Pixel(int x, int y) {
    // A column outside the row must become -1, since it would otherwise land on a neighbouring
    // row: with a width of 10, x = 10 and y = 0 would reach the first pixel of row 1. A bad y
    // leaves the array by itself.
    return engine::At(pixels_, x >= 0 && x < size_.x ? y * size_.x + x : -1);
}

Color Canvas::Pixel(int x, int y) const {
    return engine::At(pixels_, x >= 0 && x < size_.x ? y * size_.x + x : -1);
}

Canvas& Canvas::Set(const Brush& brush) {
    ParallelFor(size_.y, [&](int y) {
        for (int x = 0; x < size_.x; ++x) Pixel(x, y) = brush(Vec2(x, y) + 0.5f);
    });
    return *this;
}

Canvas& Canvas::Fill(const Stencil& stencil, Color color, float feather) {
    return Fill(stencil, Brush([color](Vec2) { return color; }), feather);
}

Canvas& Canvas::Fill(const Stencil& stencil, const Brush& brush, float feather) {
    Cover(stencil, feather, [&](Color& pixel, Vec2 point, float coverage) {
        const Color paint = brush(point);
        // Pixels with no coverage are still passed through Over: a clear one takes the paint's
        // colour, and one with any opacity comes out as it was.
        pixel = Over(WithAlpha(paint, paint.a * coverage), pixel);
    });
    return *this;
}

Canvas& Canvas::Erase(const Stencil& stencil, float feather) {
    Cover(stencil, feather, [](Color& pixel, Vec2, float coverage) { pixel.a *= 1 - coverage; });
    return *this;
}

Canvas& Canvas::Draw(const Canvas& picture, Int2 corner) {
    // Only the overlap of the two pictures is walked, so a corner may be negative and a picture
    // wholly outside paints nothing.
    const Int2 first = glm::max(corner, 0);
    const Int2 end = glm::min(corner + picture.size_, size_);
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x)
            Pixel(x, y) = Over(picture.Pixel(x - corner.x, y - corner.y), Pixel(x, y));
    }
    return *this;
}

void Canvas::Cover(const Stencil& stencil, float feather, const std::function<void(Color&, Vec2, float)>& apply) {
    constexpr float kBleed = 3;  // pixels beyond the edge that take the colour, though not the opacity
    const float reach = feather / 2 + kBleed;
    const Rect area = Padded(stencil.bounds, reach);
    const Int2 first = glm::clamp(area.min, Vec2(0), Size());
    // The added 1 takes in the last partly covered pixel, as the end is exclusive: 12.3 becomes
    // 13, so pixel 12 is still visited.
    const Int2 end = glm::clamp(area.max + 1.0f, Vec2(0), Size());
    ParallelFor(end.y - first.y, [&](int row) {
        for (int x = first.x; x < end.x; ++x) {
            const Vec2 point = Vec2(x, first.y + row) + 0.5f;
            const float distance = stencil.distance(point);
            if (distance > reach) continue;
            // With a feather of 4, coverage falls from 1 at -2 through 0.5 on the edge to 0 at +2.
            // The lower limit keeps a feather of 0 from dividing by zero and gives a hard edge.
            const float ramp = Clamp01(0.5f - distance / std::max(feather, 1e-3f));
            apply(Pixel(x, first.y + row), point, feather > 1 ? SmoothStep(0, 1, ramp) : ramp);
        }
    });
}

std::vector<std::uint8_t> Canvas::EncodePng() const {
    constexpr float kFull = 255;
    // Opaque here means that the opacity would round to 255, so dropping the channel loses
    // nothing.
    const bool opaque = std::ranges::all_of(pixels_, [](Color pixel) { return pixel.a * kFull >= kFull - 0.5f; });
    const int channels = opaque ? 3 : 4;
    std::vector<std::uint8_t> rows;
    // PNG rows run from the top down, so the last row goes first.
    for (int y = size_.y - 1; y >= 0; --y) {
        for (int x = 0; x < size_.x; ++x) {
            const Color pixel = Pixel(x, y);
            for (int k = 0; k < channels; ++k) {
                rows.push_back(static_cast<std::uint8_t>(std::lround(Clamp01(pixel[k]) * kFull)));
            }
        }
    }

    std::vector<std::uint8_t> file;
    const auto append = [](void* context, void* data, int size) {
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        std::copy_n(bytes, size, std::back_inserter(*static_cast<std::vector<std::uint8_t>*>(context)));
    };
    const int written = stbi_write_png_to_func(append, &file, size_.x, size_.y, channels, rows.data(), 0);
    Expect(written != 0, "a picture could not be encoded");
    return file;
}

}  // namespace art
