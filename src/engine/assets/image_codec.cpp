/*
 * Converts between PNG or JPEG bytes and an `Image`. Decoding goes by the leading bytes to one of
 * two decoders, which both read the header first, let `BlankPicture` check the sides and allocate,
 * and only then have the library write pixels straight into the image's rows. Trouble travels as
 * `Malformed` until `DecodeImage` turns it into an empty result. Files store the top row first and
 * `Image` the bottom row, so each path flips the rows as it goes.
 */
#include <fmt/core.h>
#include <png.h>
#include <stb_image_write.h>
#include <turbojpeg.h>

#include <memory>

#include "engine/assets/decoders.h"
#include "engine/core/fault.h"

namespace engine {
namespace {

constexpr int kChannels = sizeof(Pixel);
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";
constexpr std::string_view kJpegSignature = "\xFF\xD8\xFF";
constexpr const char* kBadHeader = "the picture's header is damaged";
constexpr const char* kBadPixels = "the picture is truncated or damaged";

void AppendBytes(void* file, void* bytes, int count) {
    auto& destination = *static_cast<std::vector<std::uint8_t>*>(file);
    const auto* first = static_cast<const std::uint8_t*>(bytes);
    destination.insert(destination.end(), first, first + count);
}

// The sides come as 64 bits so that a PNG's unsigned width, say 3,000,000,000, is compared as it
// is and does not turn negative. Once both are within `maxSide`, the casts to int lose nothing.
Image BlankPicture(std::int64_t width, std::int64_t height, int maxSide) {
    Demand(width > 0 && height > 0, kBadHeader);
    if (width > maxSide || height > maxSide) {
        throw Malformed(fmt::format("the picture is {} x {}, more than {} a side", width, height, maxSide));
    }
    return {static_cast<int>(width), static_cast<int>(height)};
}

Image DecodePng(Bytes bytes, int maxSide) {
    png_image png{.version = PNG_IMAGE_VERSION};
    // Frees what libpng holds when a check below throws. After a finished read there is nothing
    // left to free, and the call does nothing.
    const std::unique_ptr<png_image, void (*)(png_imagep)> closer(&png, png_image_free);
    Demand(png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()) != 0, kBadHeader);

    Image image = BlankPicture(png.width, png.height, maxSide);
    // Reading the header filled in the file's own format. Overwriting it asks libpng to convert to
    // four bytes a pixel, the layout of `Pixel`.
    png.format = PNG_FORMAT_RGBA;
    // Has 16-bit files that name no colour space taken as sRGB instead of linear.
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    // With a negative stride libpng still wants the start of the buffer, and puts the bottom row
    // there. A picture 3 pixels wide has a stride of -12.
    const int bottomUp = -image.Size().x * kChannels;
    Demand(png_image_finish_read(&png, nullptr, image.Row(0).data(), bottomUp, nullptr) != 0, kBadPixels);
    return image;
}

Image DecodeJpeg(Bytes bytes, int maxSide) {
    const std::unique_ptr<void, int (*)(tjhandle)> decoder(tjInitDecompress(), tjDestroy);
    Int2 size;
    // The header call insists on somewhere to put these two, though nothing here reads them.
    int subsampling = 0;
    int colorSpace = 0;
    Demand(decoder && tjDecompressHeader3(decoder.get(), bytes.data(), bytes.size(), &size.x, &size.y, &subsampling,
                                          &colorSpace) == 0,
           kBadHeader);

    Image image = BlankPicture(size.x, size.y, maxSide);
    auto* pixels = reinterpret_cast<unsigned char*>(image.Row(0).data());
    // Without the stop on warnings, a file that is cut short would still count as decoded, with
    // its missing part made up. The scan limit refuses progressive files that pile up scans to
    // cost time.
    constexpr int kFlags = TJFLAG_BOTTOMUP | TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS;
    // The pitch of 0 means rows without padding, as `Image` keeps them.
    Demand(tjDecompress2(decoder.get(), bytes.data(), bytes.size(), pixels, size.x, 0, size.y, TJPF_RGBA, kFlags) == 0,
           kBadPixels);
    return image;
}

}  // namespace

// Pictures also come from the network, so they are read by the two libraries that are built to be lied to.
Image DecodePicture(Bytes bytes, int maxSide) {
    if (StartsWith(bytes, kPngSignature)) return DecodePng(bytes, maxSide);
    Demand(StartsWith(bytes, kJpegSignature), "not a PNG or JPEG picture");
    return DecodeJpeg(bytes, maxSide);
}

std::optional<Image> DecodeImage(Bytes bytes, int maxSide) {
    try {
        return DecodePicture(bytes, maxSide);
    } catch (const Malformed&) {
        return std::nullopt;
    }
}

std::vector<std::uint8_t> EncodePng(const Image& image) {
    // Must come before the top row is taken, since an empty image has no row at `Height() - 1`.
    Expect(!image.IsEmpty(), "an empty image cannot be saved");
    std::vector<std::uint8_t> file;
    // Unlike libpng, this writer wants the address of the first row it is to write, and adds the
    // stride for each next one. For 2 x 3 pixels it starts at row 2 and steps by -8 bytes to rows
    // 1 and 0.
    const Pixel* topRow = image.Row(image.Height() - 1).data();
    const int downwards = -image.Width() * kChannels;
    const bool encoded =
        stbi_write_png_to_func(AppendBytes, &file, image.Width(), image.Height(), kChannels, topRow, downwards) != 0;
    Expect(encoded, "no memory to encode a picture");
    return file;
}

}  // namespace engine
