/*
 * Packs glyphs and small pictures into one square texture and remembers where each went. Glyph and
 * Picture add an entry on first use, through Add, which copies the pixels to a spot that Reserve
 * finds on a shelf. When nothing fits, full_ is set and the place is empty; MakeRoom then starts a
 * new sheet, which voids all earlier places.
 */
#include "engine/ui/draw/atlas.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kFirstSide = 1024;
constexpr int kLargestSide = 4096;
constexpr int kLargestPicture = 384;
constexpr int kShelfStep = 8;  ///< shelves come in multiples of this height, so that like sizes share one

// Adding half the divisor rounds to nearest: 200 at alpha 200 becomes 157, where plain division
// would give 156.
Image Premultiplied(Image image) {
    for (Pixel& pixel : image.Pixels()) {
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
            *channel = static_cast<std::uint8_t>((*channel * pixel.a + UINT8_MAX / 2) / UINT8_MAX);
        }
    }
    return image;
}

/// An odd last row or column is averaged with itself.
Image Halved(const Image& image) {
    // Rounds up, so a width of 5 becomes 3 and a single pixel stays one.
    Image half((image.Width() + 1) / 2, (image.Height() + 1) / 2);
    for (int y = 0; y < half.Height(); ++y) {
        const std::span<const Pixel> low = image.Row(2 * y);
        const std::span<const Pixel> high = image.Row(std::min(2 * y + 1, image.Height() - 1));
        std::size_t left = 0;
        for (Pixel& pixel : half.Row(y)) {
            const std::size_t right = std::min(left + 1, low.size() - 1);
            for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b, &Pixel::a}) {
                const int sum = low[left].*channel + low[right].*channel + high[left].*channel + high[right].*channel;
                pixel.*channel = static_cast<std::uint8_t>((sum + 2) / 4);
            }
            left += 2;
        }
    }
    return half;
}

/// White ink, with a clear pixel all round for its edges to fade into.
Image Inked(const GlyphBitmap& bitmap) {
    Image image(bitmap.size.x + 2, bitmap.size.y + 2);
    auto coverage = bitmap.coverage.begin();
    for (int y = 1; y <= bitmap.size.y; ++y) {
        for (Pixel& pixel : image.Row(y).subspan(1, static_cast<std::size_t>(bitmap.size.x))) {
            // Coverage in all four channels is white already multiplied by its alpha, matching
            // what Premultiplied makes of pictures.
            pixel = {*coverage, *coverage, *coverage, *coverage};
            ++coverage;
        }
    }
    return image;
}

}  // namespace

Atlas::Atlas() {
    Reset(kFirstSide);
}

bool Atlas::Takes(const Texture& picture) {
    return !picture.image.IsEmpty() && std::max(picture.Width(), picture.Height()) <= kLargestPicture;
}

const Atlas::Place& Atlas::Glyph(const Font& font, GlyphKey key) {
    const auto [entry, isNew] = glyphs_.try_emplace(key);
    if (isNew) {
        font.Draw(key, bitmap_);
        entry->second = Add(Inked(bitmap_));
        // One less, because Inked put a clear pixel before the glyph on both axes.
        entry->second.offset = bitmap_.offset - 1;
    }
    return entry->second;
}

const Atlas::Place& Atlas::Picture(const std::shared_ptr<Texture>& picture, int halvings) {
    StoredPicture& stored = pictures_[{picture.get(), halvings}];
    // The key holds a bare address, which a new texture may reuse after the old one is gone; the
    // expired source reveals that. A fresh entry has no source and so is filled here too. An
    // outdated picture's old spot stays taken until the next Reset.
    if (stored.source.expired() || stored.revision != picture->Revision()) {
        // Multiplied before halving, so that the hidden colour of clear pixels does not bleed into
        // the averages.
        Image image = Premultiplied(picture->image);
        for (int i = 0; i < halvings; ++i) image = Halved(image);
        stored = {Add(image), picture, picture->Revision()};
    }
    return stored.place;
}

void Atlas::MakeRoom(bool grow) {
    // Without grow the sheet keeps its size and is merely emptied, as it also is once it has
    // reached the largest side.
    Reset(std::min(sheet_->Width() * (grow ? 2 : 1), kLargestSide));
}

void Atlas::Reset(int side) {
    sheet_ = std::make_shared<Texture>(side, side);
    sheet_->name = "UI atlas";
    sheet_->wrap = TextureWrap::Clamp;
    sheet_->mipmaps = false;
    glyphs_.clear();
    pictures_.clear();
    shelves_.clear();
    full_ = false;
    // Must follow the clearing, since Add needs the new sheet and takes the first shelf.
    white_ = Add(Image(1, 1, kWhite));
}

// A shelf's x is the width already used and its y the height. Returns the corner of the reserved
// area, or nothing when the sheet is full.
std::optional<Int2> Atlas::Reserve(Int2 size) {
    const int side = sheet_->Width();
    // A height of 13 becomes 16, and 16 stays 16.
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    int bottom = 0;
    for (Int2& shelf : shelves_) {
        // A shelf up to half as tall again is accepted, to limit waste: 16 goes on a shelf of 16
        // or 24, but not of 32.
        if (shelf.y >= height && shelf.y <= height + height / 2 && shelf.x + size.x <= side) {
            shelf.x += size.x;
            return Int2(shelf.x - size.x, bottom);
        }
        bottom += shelf.y;
    }
    if (bottom + height > side || size.x > side) return std::nullopt;
    shelves_.emplace_back(size.x, height);
    return Int2(0, bottom);
}

// The edge pixels are repeated all round, so that filtering never reaches a neighbour.
Atlas::Place Atlas::Add(const Image& image) {
    // Two more each way for the border. The image needs at least one pixel, as the ends of its
    // rows are read; Inked's margin sees to that for blank glyphs, and Takes turns down empty
    // pictures.
    const std::optional<Int2> corner = Reserve(image.Size() + 2);
    if (!corner) {
        full_ = true;
        return {};
    }
    for (int y = -1; y <= image.Height(); ++y) {
        const std::span<const Pixel> source = image.Row(std::clamp(y, 0, image.Height() - 1));
        const auto target = sheet_->image.Row(corner->y + 1 + y).begin() + corner->x;
        *target = source.front();
        *std::ranges::copy(source, target + 1).out = source.back();
    }
    sheet_->Apply();
    // Skips the border, so the place covers the image's own pixels, as fractions of the sheet.
    const Vec2 min = *corner + 1;
    const Vec2 size = image.Size();
    const Vec2 sheet = sheet_->Size();
    return {{min / sheet, (min + size) / sheet}, size};
}

}  // namespace engine
