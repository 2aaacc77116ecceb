/*
 * Decodes WAV and Ogg Vorbis files into 16-bit interleaved samples. `DecodeSound` chooses by the
 * first four bytes. The WAV path finds its chunks, settles the encoding from "fmt " and converts
 * sample by sample, while the Ogg path checks that the pages are complete before the library
 * decodes them in blocks. Both have `EmptySound` check the channels and the rate before any
 * samples are stored.
 */
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <memory>

#include "engine/assets/decoders.h"
#include "engine/assets/sound.h"

namespace engine {
namespace {

constexpr const char* kTruncated = "the sound is truncated";
constexpr int kMaxSampleRate = 384'000;

enum WavEncoding : std::uint32_t { kInteger = 1, kFloat = 3, kMuLaw = 7, kExtensible = 0xFFFE };

Sound EmptySound(std::uint32_t channels, std::uint32_t sampleRate) {
    Demand(channels == 1 || channels == 2, "the sound is neither mono nor stereo");
    Demand(sampleRate > 0 && sampleRate <= kMaxSampleRate, "the sound has an impossible sample rate");
    return {.sampleRate = static_cast<int>(sampleRate), .channels = static_cast<int>(channels)};
}

std::uint32_t Field(Bytes bytes, std::uint64_t offset, std::size_t width) {
    return LittleEndian(Slice(bytes, offset, width, kTruncated));
}

/// The contents of the first chunk of a RIFF file that has this tag.
Bytes FindChunk(Bytes file, std::string_view tag) {
    constexpr std::uint64_t kFileHeader = 12;
    constexpr std::uint64_t kChunkHeader = 8;
    // Has no end condition: it leaves by finding the tag, or by `Slice` refusing to read beyond
    // the file. The 64-bit offset cannot wrap when a 32-bit chunk size is added.
    for (std::uint64_t offset = kFileHeader;;) {
        const Bytes header = Slice(file, offset, kChunkHeader, kTruncated);
        const Bytes contents = Slice(file, offset + kChunkHeader, Field(header, tag.size(), 4), kTruncated);
        if (StartsWith(header, tag)) return contents;
        // Chunks are padded to an even length: one with 5 bytes of contents takes 8 + 5 + 1 = 14.
        offset += kChunkHeader + contents.size() + contents.size() % 2;
    }
}

/// From a sign, three bits of exponent and four of mantissa, all inverted.
std::int16_t FromMuLaw(std::uint8_t byte) {
    constexpr int kBias = 0x84;
    const int bits = ~byte;
    // The bias is added before the shift and taken off after it. Byte 0xFF inverts to all zeros
    // and gives (132 << 0) - 132 = 0; byte 0x00 inverts to all ones and gives (252 << 7) - 132 =
    // 32124, negated by its sign bit.
    const int size = (((bits & 0xF) * 8 + kBias) << (bits >> 4 & 7)) - kBias;
    return static_cast<std::int16_t>((bits & 0x80) != 0 ? -size : size);
}

std::int16_t ToSample(Bytes bytes, std::uint32_t encoding) {
    if (encoding == kMuLaw) return FromMuLaw(bytes[0]);
    if (encoding == kFloat) {
        const auto level = std::bit_cast<float>(LittleEndian(bytes));
        // Clamping lets a NaN through, and converting one to an integer is undefined.
        if (std::isnan(level)) return 0;
        // 1.0 becomes 32767 and -1.0 becomes -32767.
        return static_cast<std::int16_t>(std::clamp(level, -1.0f, 1.0f) * std::numeric_limits<std::int16_t>::max());
    }
    // 0 becomes -32768, 128 becomes 0 and 255 becomes 32512.
    if (bytes.size() == 1) return static_cast<std::int16_t>((bytes[0] - 128) * 256);  // eight bits have no sign
    // The last two bytes are the most significant, so wider samples lose their low bits: 56 34 12
    // in hex becomes 0x1234.
    return static_cast<std::int16_t>(LittleEndian(bytes.last(2)));
}

Sound DecodeWav(Bytes file) {
    const Bytes format = FindChunk(file, "fmt ");
    const std::uint32_t declared = Field(format, 0, 2);
    const std::uint32_t channels = Field(format, 2, 2);
    const std::uint32_t sampleRate = Field(format, 4, 4);
    const std::uint32_t bits = Field(format, 14, 2);
    // The extensible format keeps the real encoding in the first two bytes of its sub-format, at
    // offset 24.
    const std::uint32_t encoding = declared == kExtensible ? Field(format, 24, 2) : declared;
    const bool wholeBytes = bits >= 8 && bits <= 32 && bits % 8 == 0;
    Demand(
        (encoding == kInteger && wholeBytes) || (encoding == kFloat && bits == 32) || (encoding == kMuLaw && bits == 8),
        "the sound is not plain PCM");

    // Comes before the division below, which needs `channels` not to be zero.
    Sound sound = EmptySound(channels, sampleRate);
    const Bytes data = FindChunk(file, "data");
    const std::size_t width = bits / 8;
    // Only whole frames will do: for 16-bit stereo, a multiple of 4 bytes.
    Demand(data.size() % (width * channels) == 0, kTruncated);
    sound.samples.resize(data.size() / width);
    for (std::size_t i = 0; i < sound.samples.size(); ++i) {
        sound.samples[i] = ToSample(data.subspan(i * width, width), encoding);
    }
    return sound;
}

/// Whether the file is a run of whole pages, of which the last says that it is the last.
bool IsWholeOgg(Bytes file) {
    constexpr std::size_t kPageHeader = 27;
    constexpr std::size_t kFlags = 5;
    constexpr std::uint8_t kLastPage = 4;
    while (file.size() >= kPageHeader && StartsWith(file, "OggS")) {
        const Bytes segments = Slice(file, kPageHeader, file[kPageHeader - 1], kTruncated);
        std::size_t length = kPageHeader + segments.size();
        // A page is its header, one length byte for each segment, and the segments: lengths of 255
        // and 10 make 27 + 2 + 265 = 294 bytes.
        for (const std::uint8_t segment : segments) length += segment;
        if (length > file.size()) return false;
        if ((file[kFlags] & kLastPage) != 0) return true;
        file = file.subspan(length);
    }
    return false;
}

Sound DecodeOgg(Bytes file) {
    // Checked up front because the loop below ends at 0 frames, which does not tell a finished
    // stream from one cut short.
    Demand(IsWholeOgg(file), kTruncated);
    int error = 0;
    const std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> stream(
        stb_vorbis_open_memory(file.data(), static_cast<int>(file.size()), &error, nullptr), stb_vorbis_close);
    Demand(stream != nullptr, "the sound is damaged, or is not Vorbis");

    const stb_vorbis_info info = stb_vorbis_get_info(stream.get());
    Sound sound = EmptySound(info.channels, info.sample_rate);
    std::array<std::int16_t, 4096> block{};
    while (const int frames =
               stb_vorbis_get_samples_short_interleaved(stream.get(), sound.channels, block.data(), block.size())) {
        // The library is given the block's size in samples but returns frames for each channel, so
        // a full stereo block is 2048 frames and 4096 samples.
        sound.samples.insert(sound.samples.end(), block.begin(), block.begin() + frames * sound.channels);
    }
    sound.samples.shrink_to_fit();
    return sound;
}

}  // namespace

Sound DecodeSound(Bytes bytes) {
    if (StartsWith(bytes, "OggS")) return DecodeOgg(bytes);
    Demand(StartsWith(bytes, "RIFF"), "not a WAV or Ogg sound");
    return DecodeWav(bytes);
}

}  // namespace engine
