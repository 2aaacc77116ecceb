#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/color.h"

namespace engine {

/// A `Color` in four bytes.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// Rounds to the nearest byte; channels beyond 0..1 are limited to it.
Pixel ToPixel(Color color);
Color ToColor(Pixel pixel);

/// A picture in memory. Rows run from the bottom up.
class Image {
public:
    Image() = default;
    /// A fault when a side is negative.
    Image(int width, int height, Color fill = kClear);

    int Width() const { return size_.x; }
    int Height() const { return size_.y; }
    Int2 Size() const { return size_; }
    bool IsEmpty() const { return pixels_.empty(); }

    std::span<Pixel> Pixels() { return pixels_; }
    std::span<const Pixel> Pixels() const { return pixels_; }
    /// A fault when there is no such row.
    std::span<Pixel> Row(int y);
    std::span<const Pixel> Row(int y) const;

    /// Beyond an edge, the nearest pixel inside. Clear for an empty image.
    Color GetPixel(int x, int y) const;
    /// This and the block writes drop whatever falls beyond an edge. A block is placed by its bottom left corner.
    void SetPixel(int x, int y, Color color);
    void FillBlock(Int2 corner, Int2 size, Color color);
    void WriteBlock(Int2 corner, const Image& block);
    void Fill(Color color) { FillBlock({0, 0}, size_, color); }

    bool operator==(const Image&) const = default;

private:
    Int2 size_{0, 0};
    std::vector<Pixel> pixels_;
};

/// The longest side, in pixels, that `DecodeImage` accepts unless told otherwise.
inline constexpr int kMaxImageSide = 4096;

/// The picture in the bytes of a PNG or JPEG file, which may come from anywhere. Nothing when they are anything else,
/// are damaged, or claim a side longer than `maxSide`.
std::optional<Image> DecodeImage(std::span<const std::uint8_t> bytes, int maxSide = kMaxImageSide);

/// The bytes of a PNG file. A fault for an empty image.
std::vector<std::uint8_t> EncodePng(const Image& image);

}  // namespace engine
