/*
 * Keeps a picture as rows of 8-bit pixels, and reads and writes it in float colours. Fills and
 * block copies are first clipped by `Overlap`, so they may lie partly or wholly outside the image,
 * while `Row` demands a row that exists.
 */
#include "engine/assets/image.h"

#include <algorithm>

#include "engine/core/fault.h"

namespace engine {
namespace {

constexpr float kFullByte = 255;

/// The part of a run of pixels that lies between 0 and `limit`.
struct Overlap {
    // The sum is taken in 64 bits because it may exceed an int. A start of -2 and a length of 5
    // give 0 to 3; a run wholly outside comes out empty. `begin` must stay declared before `end`,
    // which is computed from it.
    Overlap(int start, int length, int limit)
        : begin(std::clamp(start, 0, limit)),
          end(static_cast<int>(std::clamp<std::int64_t>(std::int64_t{start} + length, begin, limit))) {}

    int Length() const { return end - begin; }

    int begin;
    int end;
};

// Rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128. NaN fails the comparison and becomes 0.
std::uint8_t ToByte(float channel) {
    return channel > 0 ? static_cast<std::uint8_t>(std::min(channel, 1.0f) * kFullByte + 0.5f) : 0;
}

}  // namespace

Pixel ToPixel(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Color ToColor(Pixel pixel) {
    return Color(pixel.r, pixel.g, pixel.b, pixel.a) / kFullByte;
}

Image::Image(int width, int height, Color fill) : size_(width, height) {
    Expect(width >= 0 && height >= 0, "an image cannot have a negative side");
    pixels_.assign(static_cast<std::size_t>(width) * height, ToPixel(fill));
}

std::span<Pixel> Image::Row(int y) {
    Expect(y >= 0 && y < size_.y, "the image has no such row");
    return Pixels().subspan(static_cast<std::size_t>(y) * size_.x, size_.x);
}

std::span<const Pixel> Image::Row(int y) const {
    Expect(y >= 0 && y < size_.y, "the image has no such row");
    return Pixels().subspan(static_cast<std::size_t>(y) * size_.x, size_.x);
}

Color Image::GetPixel(int x, int y) const {
    // An empty image has no edge pixel to clamp to.
    if (IsEmpty()) return kClear;
    return ToColor(Row(std::clamp(y, 0, size_.y - 1))[std::clamp(x, 0, size_.x - 1)]);
}

void Image::SetPixel(int x, int y, Color color) {
    FillBlock({x, y}, {1, 1}, color);
}

void Image::FillBlock(Int2 corner, Int2 size, Color color) {
    const Overlap columns(corner.x, size.x, size_.x);
    const Overlap rows(corner.y, size.y, size_.y);
    const Pixel pixel = ToPixel(color);
    for (int y = rows.begin; y < rows.end; ++y) {
        std::ranges::fill(Row(y).subspan(columns.begin, columns.Length()), pixel);
    }
}

void Image::WriteBlock(Int2 corner, const Image& block) {
    const Overlap columns(corner.x, block.Width(), size_.x);
    const Overlap rows(corner.y, block.Height(), size_.y);
    // For a block wholly outside, the offset into its row would be invalid: at column 12 of an
    // image 10 wide it would be 10 - 12.
    if (columns.Length() == 0) return;
    for (int y = rows.begin; y < rows.end; ++y) {
        const auto source = block.Row(y - corner.y).subspan(columns.begin - corner.x, columns.Length());
        std::ranges::copy(source, Row(y).begin() + columns.begin);
    }
}

}  // namespace engine
