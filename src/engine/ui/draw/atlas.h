#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/assets/texture.h"
#include "engine/ui/text/font.h"

namespace engine {

/// One texture that gathers the glyphs and sprites in use, so that a whole screen of them is one draw call.
/// Its colours are multiplied by their opacity.
/// What does not fit gets an empty place and marks the atlas as full: call `MakeRoom` and draw everything again.
class Atlas {
public:
    struct Place {
        Rect uv;
        Vec2 size;    ///< pixels
        Vec2 offset;  ///< of a glyph: pixels from the pen to its bottom-left corner
    };

    Atlas();

    /// False for pictures that are better drawn from their own texture: big ones, and those that cameras draw.
    static bool Takes(const Texture& picture);

    /// Plain white.
    const Place& White() const { return white_; }
    const Place& Glyph(const Font& font, GlyphKey key);
    /// A copy of `picture` with each side halved so many times.
    const Place& Picture(const std::shared_ptr<Texture>& picture, int halvings);

    bool IsFull() const { return full_; }
    /// Forgets everything. With `grow`, also doubles in size, up to a limit.
    void MakeRoom(bool grow);
    const std::shared_ptr<Texture>& Sheet() const { return sheet_; }

private:
    struct StoredPicture {
        Place place;
        std::weak_ptr<Texture> source;
        std::uint32_t revision = 0;
    };

    void Reset(int side);
    std::optional<Int2> Reserve(Int2 size);
    Place Add(const Image& image);

    std::shared_ptr<Texture> sheet_;
    std::map<GlyphKey, Place> glyphs_;
    std::map<std::pair<const Texture*, int>, StoredPicture> pictures_;  ///< looked up, never walked
    std::vector<Int2> shelves_;                                         ///< width in use and height, bottom-up
    GlyphBitmap bitmap_;
    Place white_;
    bool full_ = false;
};

}  // namespace engine
