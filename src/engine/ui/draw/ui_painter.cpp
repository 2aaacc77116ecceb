/*
 * Sprites, sectors and text become triangles in one overlay, and the style set last decides which
 * texture they sample. Each drawing method therefore binds before it adds geometry: the atlas
 * sheet for glyphs, plain rectangles and small pictures, or a picture's own texture when the atlas
 * does not take it. Lengths stay in canvas units until `pixelsPerUnit_` turns them into pixels, to
 * pick a picture's halving or a glyph's size. Quads go through `AddQuad`, while a sector writes
 * its own vertices.
 */
#include "engine/ui/draw/ui_painter.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kMostTexelsPerPixel = 1.7f;  ///< beyond this, filtering skips texels and edges crawl
constexpr int kMostHalvings = 4;
constexpr float kLargestGlyph = 320;        ///< pixels; larger text is stretched from this
constexpr float kLargestShiftedGlyph = 32;  ///< up to this, spacing needs glyphs that start on half pixels too
// Glyph keys count both swell and shift in quarters of a pixel.
constexpr float kQuarters = 4;

// Callers apply one fraction to a rectangle and to its texture coordinates alike, so a partly
// filled sprite is cropped, not squeezed.
Vec2 Within(Rect rect, Vec2 fraction) {
    return rect.min + rect.Size() * fraction;
}

// A negative amount shrinks the rectangle, which is how the sliced sprite finds its inner edges.
Rect Grown(Rect rect, Vec2 amount) {
    return {rect.min - amount, rect.max + amount};
}

/// For a sprite that is stretched as a whole.
Vec2 UnitsPerTexel(const Sprite& sprite, Rect rect) {
    // The divisor is the texture's size in texels without its margin. A 64-texel side with margin
    // 4 leaves 56, so a rectangle 112 units wide gives 2 units per texel. An empty sprite gives
    // zero, which also cancels its margin.
    return sprite ? rect.Size() / (sprite.NativeSize() * sprite.density) : Vec2();
}

bool IsClippedAway(const UiState& state) {
    if (!state.clip) return false;
    const Rect extent = state.Extent();
    // Rectangles that merely touch the clip's edge still count as visible.
    return glm::any(glm::lessThan(extent.max, state.clip->min)) || glm::any(glm::lessThan(state.clip->max, extent.min));
}

}  // namespace

void UiPainter::BindAtlas(const UiState& state) {
    overlay_.SetStyle({atlas_.Sheet().get(), OverlayMode::Premultiplied, state.clip});
}

// Chooses the texture for what follows, and returns where the sprite lies in it.
Rect UiPainter::Bind(const UiState& state, const Sprite& sprite, float unitsPerTexel) {
    if (sprite && !Atlas::Takes(*sprite.texture)) {
        overlay_.SetStyle({sprite.texture.get(), OverlayMode::Picture, state.clip});
        return {{0, 0}, {1, 1}};
    }
    BindAtlas(state);
    // An empty sprite samples the white place, so the tint alone gives its colour and it shares
    // the atlas's texture.
    if (!sprite) return atlas_.White().uv;

    int halvings = 0;
    // At 0.25 pixels to a texel, 0.25 and then 0.5 times 1.7 are below 1, so the loop halves twice
    // and stops at 1. A scale of zero never grows by doubling; there the break ends the loop.
    for (float pixels = unitsPerTexel * pixelsPerUnit_; pixels * kMostTexelsPerPixel < 1; pixels *= 2) {
        if (++halvings == kMostHalvings) break;
    }
    return atlas_.Picture(sprite.texture, halvings).uv;
}

void UiPainter::DrawSprite(const UiState& state, const Sprite& sprite, Vec2 part) {
    if (IsClippedAway(state)) return;
    if (sprite && sprite.IsSliced()) return DrawSliced(state, sprite, part);
    const Vec2 scale = UnitsPerTexel(sprite, state.rect);
    // The axis that is shrunk less decides the halving, so that it keeps its detail.
    const Rect uv = Bind(state, sprite, std::max(scale.x, scale.y));
    const Rect rect = Grown(state.rect, scale * sprite.margin);
    AddQuad(state.matrix, {rect.min, Within(rect, part)}, {uv.min, Within(uv, part)}, state.tint);
}

void UiPainter::DrawSliced(const UiState& state, const Sprite& sprite, Vec2 part) {
    // The filled part is laid out as a smaller sliced sprite, so a half-full bar still shows both
    // of its ends whole.
    const Vec2 face = state.rect.Size() * part;
    // Compares the face with the two visible borders, in texels. The floor of 1 avoids dividing by
    // zero when the border is no wider than the margin.
    const Vec2 fit = face / glm::max(2.0f * (sprite.border - sprite.margin), 1.0f);
    // With density 1, border 20 and margin 4, the visible borders need 32 texels; a face 16 units
    // wide gives a scale of 0.5, and they just meet.
    const float scale = std::min({1 / sprite.density, fit.x, fit.y});
    const Rect outer = Grown({state.rect.min, state.rect.min + face}, Vec2(sprite.margin * scale));
    const Rect inner = Grown(outer, -sprite.border * scale);
    const Rect outerUv = Bind(state, sprite, scale);
    // The border is taken as a fraction of the texture first, because `outerUv` may be only a
    // small place in the atlas.
    const Rect innerUv = Grown(outerUv, -outerUv.Size() * sprite.border / Vec2(sprite.texture->Size()));

    const Vec2 stops[] = {outer.min, inner.min, inner.max, outer.max};
    const Vec2 uvStops[] = {outerUv.min, innerUv.min, innerUv.max, outerUv.max};
    const auto cell = [](const Vec2* at, int x, int y) { return Rect{{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}}; };
    // Cells without width or height, as when the borders meet, are dropped by `AddQuad`.
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) AddQuad(state.matrix, cell(stops, x, y), cell(uvStops, x, y), state.tint);
    }
}

// A fan round the middle, with a triangle for each eighth of the turn: from an edge's middle to a corner, or back.
void UiPainter::DrawSector(const UiState& state, const Sprite& sprite, float turns) {
    constexpr float kEighth = 0.125f;
    const Vec2 scale = UnitsPerTexel(sprite, state.rect);
    const Rect uv = Bind(state, sprite, std::max(scale.x, scale.y));
    const Rect rect = Grown(state.rect, scale * sprite.margin);
    const auto addVertex = [&](Vec2 direction) {
        const Vec2 fraction = (direction + 1.0f) / 2.0f;
        const Vec3 position = TransformPoint(state.matrix, Vec3(Within(rect, fraction), 0));
        overlay_.indices.push_back(overlay_.VertexCount());
        overlay_.vertices.push_back({position, Within(uv, fraction), Pack(state.tint)});
    };
    // Dividing by the longer component pushes the direction out to the square's edge: a turn of 0
    // gives (0, 1), the top's middle, and 0.125 gives (1, 1), the corner.
    const auto onEdge = [](float turn) {
        const Vec2 direction(std::sin(turn * 2 * kPi), std::cos(turn * 2 * kPi));
        return direction / std::max(std::abs(direction.x), std::abs(direction.y));
    };
    // No triangle spans a corner, so its outer side follows the straight edge. For 0.3 turns there
    // are three, the last from 0.25 to 0.3; zero turns draw nothing.
    for (int eighth = 0; static_cast<float>(eighth) * kEighth < turns; ++eighth) {
        const float from = static_cast<float>(eighth) * kEighth;
        addVertex({});
        addVertex(onEdge(from));
        addVertex(onEdge(std::min(from + kEighth, turns)));
    }
}

void UiPainter::DrawText(const UiState& state, const TextLayout& layout, const Ink& ink) {
    if (layout.FontSize() <= 0 || IsClippedAway(state)) return;
    BindAtlas(state);
    const float wanted = layout.FontSize() * pixelsPerUnit_;
    // Text wanted at 400 pixels is rasterised at 320 and stretched by `unitsPerTexel`; it is then
    // not snapped.
    const float pixels = std::clamp(std::round(wanted), 1.0f, kLargestGlyph);
    const bool snap = wanted <= kLargestGlyph && LiesOnPixels(state.matrix);
    const float grid = pixels <= kLargestShiftedGlyph ? 2 : 1;
    const float unitsPerTexel = layout.FontSize() / pixels;

    for (const auto& [character, place] : layout.Glyphs()) {
        const float swell = ink.swell / unitsPerTexel + (character.bold ? TextLayout::kBoldSwell * pixels : 0);
        // Rounded to quarters and clamped to what a byte holds: 1.3 pixels become 5.
        GlyphKey key{character.code, static_cast<std::uint16_t>(pixels),
                     static_cast<std::uint8_t>(std::clamp(std::round(swell * kQuarters), 0.0f, 255.0f))};
        Vec2 pen = state.rect.min + place + ink.offset;
        if (snap) {
            const Vec2 exact = state.ToCanvas(pen);
            // On the half-pixel grid an x of 10.3 rounds to 10.5, which gives a pen at 10 and a
            // shift of 2 quarters.
            const float x = std::round(exact.x * grid) / grid;
            pen = {std::floor(x), std::round(exact.y)};
            key.shift = static_cast<std::uint8_t>((x - pen.x) * kQuarters);
        }
        const Atlas::Place& glyph = atlas_.Glyph(font_, key);
        const float scale = snap ? 1 : unitsPerTexel;
        const Vec2 corner = pen + glyph.offset * scale;
        const bool tagged = ink.obeysTags && character.color;
        const Color color = tagged ? *character.color * WithAlpha(kWhite, ink.color.w) : ink.color;
        // A snapped pen is already in screen pixels, so the state's matrix must not be applied to
        // it again.
        AddQuad(snap ? Mat4() : state.matrix, {corner, corner + glyph.size * scale}, glyph.uv, color * state.tint);
    }
}

// Upright and unscaled, so that a texel of a glyph can be exactly a pixel of the screen.
bool UiPainter::LiesOnPixels(const Mat4& matrix) const {
    constexpr float kTolerance = 0.002f;
    // The matrix's first two columns must be the axes scaled by exactly the pixels per unit;
    // rotation or any further scale fails the test.
    return onScreen_ && glm::distance(Vec2(matrix[0]), Vec2(pixelsPerUnit_, 0)) < kTolerance &&
           glm::distance(Vec2(matrix[1]), Vec2(0, pixelsPerUnit_)) < kTolerance;
}

void UiPainter::AddQuad(const Mat4& matrix, Rect rect, Rect uv, Color color) {
    // Empty and inverted rectangles add nothing.
    if (rect.max.x <= rect.min.x || rect.max.y <= rect.min.y) return;
    const PackedColor packed = Pack(color);
    const auto corner = [&](float x, float y, float u, float v) {
        Vec3 position = TransformPoint(matrix, {x, y, 0});
        if (onScreen_) position.z = 0;
        return Triangles::Vertex{position, {u, v}, packed};
    };
    // Corners go round from the bottom left by way of the top left, each with its matching texture
    // corner.
    overlay_.AddQuad(
        corner(rect.min.x, rect.min.y, uv.min.x, uv.min.y), corner(rect.min.x, rect.max.y, uv.min.x, uv.max.y),
        corner(rect.max.x, rect.max.y, uv.max.x, uv.max.y), corner(rect.max.x, rect.min.y, uv.max.x, uv.min.y));
}

}  // namespace engine
