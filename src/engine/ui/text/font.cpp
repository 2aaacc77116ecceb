/*
 * Two outline fonts, one for text and one for icons, are read through FreeType to give metrics in
 * ems and glyph bitmaps in pixels. A character's code picks its face, for measuring and drawing
 * alike. `Draw` takes a glyph from outline through shift and swelling to bitmap. It changes the
 * face's size and glyph slot and the shared stroker, so although it is const, calls on one font
 * must not overlap.
 */
#include "engine/ui/text/font.h"

#include <fmt/core.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/fault.h"

namespace engine {
namespace {

constexpr FT_Pos kPixel = 64;  // FreeType counts in 64ths of a pixel
constexpr FT_Pos kQuarterPixel = kPixel / 4;

/// Owns a FreeType handle that `Done` frees.
template <class Handle, auto Done>
struct Owned {
    Owned() = default;
    // A copy would free the same handle twice.
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    ~Owned() {
        if (handle) Done(handle);
    }

    Handle handle = nullptr;
};

/// FreeType reads from `file` for as long as the face lives.
void Open(FT_Library library, const Font::File& file, FT_Face& face) {
    const auto size = static_cast<FT_Long>(file.bytes.size());
    // Bitmap-only fonts are refused too, since glyphs are drawn from outlines at any size.
    if (FT_New_Memory_Face(library, file.bytes.data(), size, 0, &face) != 0 || !FT_IS_SCALABLE(face)) {
        throw FatalError(fmt::format("{}: not an outline font", file.name));
    }
}

// Font units depend on the face: 1434 units of 2048 to the em are about 0.7.
float ToEms(FT_Face face, FT_Pos units) {
    return static_cast<float>(units) / static_cast<float>(face->units_per_EM);
}

void CopyBottomUp(const FT_BitmapGlyphRec& glyph, GlyphBitmap& bitmap) {
    const FT_Bitmap& source = glyph.bitmap;
    bitmap.size = {source.width, source.rows};
    // FreeType gives the top edge above the baseline, and the offset wants the bottom: a top of 10
    // with 13 rows gives -3.
    bitmap.offset = {glyph.left, glyph.top - bitmap.size.y};
    for (int row = bitmap.size.y - 1; row >= 0; --row) {
        // Rows may be padded, so the step is `pitch` while only `width` bytes are copied.
        const std::uint8_t* first = source.buffer + static_cast<std::ptrdiff_t>(row) * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), first, first + source.width);
    }
}

}  // namespace

struct Font::Faces {
    FT_Face For(char32_t code) const { return IsIcon(code) ? icons.handle : text.handle; }

    File textFile;  // declared before the faces, which read from these until they are done
    File iconFile;
    // Members are destroyed in reverse, so the stroker and faces go before the library they belong
    // to.
    Owned<FT_Library, FT_Done_FreeType> library;
    Owned<FT_Face, FT_Done_Face> text;
    Owned<FT_Face, FT_Done_Face> icons;
    Owned<FT_Stroker, FT_Stroker_Done> stroker;
    float capHeight = 0;
    float iconLift = 0;  ///< brings an icon's middle level with a capital's
};

Font::Font(File textFile, File iconFile) : faces_(std::make_unique<Faces>()) {
    faces_->textFile = std::move(textFile);
    faces_->iconFile = std::move(iconFile);
    if (FT_Init_FreeType(&faces_->library.handle) != 0) throw FatalError("FreeType does not start");
    Open(faces_->library.handle, faces_->textFile, faces_->text.handle);
    Open(faces_->library.handle, faces_->iconFile, faces_->icons.handle);
    FT_Stroker_New(faces_->library.handle, &faces_->stroker.handle);

    FT_Face text = faces_->text.handle;
    FT_Face icons = faces_->icons.handle;
    if (FT_Load_Char(text, 'H', FT_LOAD_NO_SCALE) != 0)
        throw FatalError(fmt::format("{}: has no letters", faces_->textFile.name));
    faces_->capHeight = ToEms(text, text->glyph->metrics.horiBearingY);
    // With capitals 0.7 high and icons from -0.1 to 0.9, the middles are 0.35 and 0.4, so icons
    // move down by 0.05 em.
    faces_->iconLift = (faces_->capHeight - ToEms(icons, icons->ascender + icons->descender)) / 2;
}

Font::~Font() = default;

float Font::Advance(char32_t code) const {
    FT_Face face = faces_->For(code);
    FT_Fixed advance = 0;
    // Unscaled, so the advance is the same at every pixel size. A character the face lacks gets
    // the advance of its missing-glyph shape.
    FT_Get_Advance(face, FT_Get_Char_Index(face, code), FT_LOAD_NO_SCALE, &advance);
    return ToEms(face, advance);
}

float Font::CapHeight() const {
    return faces_->capHeight;
}

void Font::Draw(GlyphKey key, GlyphBitmap& bitmap) const {
    // Emptied first, so that each early return below leaves an empty bitmap and nothing of the
    // previous glyph.
    bitmap.size = bitmap.offset = {};
    bitmap.coverage.clear();

    FT_Face face = faces_->For(key.code);
    const FT_Int32 hinting = IsIcon(key.code) ? FT_LOAD_NO_HINTING : FT_LOAD_TARGET_LIGHT;
    if (FT_Set_Pixel_Sizes(face, 0, key.pixels) != 0) return;
    // A space has no outline points and ends here, with an empty bitmap.
    if (FT_Load_Char(face, key.code, hinting | FT_LOAD_NO_BITMAP) != 0 || face->glyph->outline.n_points == 0) return;
    const FT_Pos lift = IsIcon(key.code) ? std::lround(faces_->iconLift * static_cast<float>(key.pixels * kPixel)) : 0;
    // The shift must come before rasterising to move the shape by part of a pixel: 2 quarters are
    // 32 of 64.
    FT_Outline_Translate(&face->glyph->outline, key.shift * kQuarterPixel, lift);

    Owned<FT_Glyph, FT_Done_Glyph> glyph;
    if (FT_Get_Glyph(face->glyph, &glyph.handle) != 0) return;
    if (key.swell > 0) {
        FT_Stroker stroker = faces_->stroker.handle;
        FT_Stroker_Set(stroker, key.swell * kQuarterPixel, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Replaces the glyph with its outer border, a fuller shape rather than a hollow ring. A
        // swell of 5 quarters widens it by 1.25 pixels all round.
        FT_Glyph_StrokeBorder(&glyph.handle, stroker, /*inside=*/0, /*destroy=*/1);
    }
    // The bitmap takes the outline's place in the handle, so `glyph` frees whichever it holds, and
    // the cast below is valid only after this succeeds.
    if (FT_Glyph_To_Bitmap(&glyph.handle, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/1) != 0) return;
    CopyBottomUp(*reinterpret_cast<FT_BitmapGlyph>(glyph.handle), bitmap);
}

}  // namespace engine
