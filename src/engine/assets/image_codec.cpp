#include <fmt/core.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <limits>
#include <memory>

#include "engine/assets/decoders.h"
#include "engine/core/fault.h"

namespace engine {
namespace {

constexpr int kChannels = sizeof(Pixel);
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";
constexpr std::string_view kJpegSignature = "\xFF\xD8\xFF";

void AppendBytes(void* file, void* bytes, int count) {
    auto& destination = *static_cast<std::vector<std::uint8_t>*>(file);
    const auto* first = static_cast<const std::uint8_t*>(bytes);
    destination.insert(destination.end(), first, first + count);
}

}  // namespace

Image DecodePicture(Bytes bytes, int maxSide) {
    Demand(StartsWith(bytes, kPngSignature) || StartsWith(bytes, kJpegSignature), "not a PNG or JPEG picture");
    Demand(bytes.size() <= std::size_t{std::numeric_limits<int>::max()}, "the picture's file is too long");
    const int length = static_cast<int>(bytes.size());

    Int2 size;
    int channels = 0;
    Demand(stbi_info_from_memory(bytes.data(), length, &size.x, &size.y, &channels) != 0,
           "the picture's header is damaged");
    if (size.x > maxSide || size.y > maxSide) {
        throw Malformed(fmt::format("the picture is {} x {}, more than {} a side", size.x, size.y, maxSide));
    }

    const std::unique_ptr<stbi_uc, void (*)(void*)> topDown(
        stbi_load_from_memory(bytes.data(), length, &size.x, &size.y, &channels, kChannels), stbi_image_free);
    Demand(topDown != nullptr, "the picture is truncated or damaged");

    Image image(size.x, size.y);
    const stbi_uc* source = topDown.get();
    for (int y = size.y - 1; y >= 0; --y) {
        const auto row = std::as_writable_bytes(image.Row(y));
        std::memcpy(row.data(), source, row.size());
        source += row.size();
    }
    return image;
}

std::optional<Image> DecodeImage(Bytes bytes, int maxSide) {
    try {
        return DecodePicture(bytes, maxSide);
    } catch (const Malformed&) {
        return std::nullopt;
    }
}

std::vector<std::uint8_t> EncodePng(const Image& image) {
    Expect(!image.IsEmpty(), "an empty image cannot be saved");
    std::vector<std::uint8_t> file;
    const Pixel* topRow = image.Row(image.Height() - 1).data();
    const int downwards = -image.Width() * kChannels;
    const bool encoded =
        stbi_write_png_to_func(AppendBytes, &file, image.Width(), image.Height(), kChannels, topRow, downwards) != 0;
    Expect(encoded, "no memory to encode a picture");
    return file;
}

}  // namespace engine
