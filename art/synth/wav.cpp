/*
 * Turns a signal into the bytes of a mono WAV file: the header, then the samples in order, as
 * 16-bit integers or 8-bit mu-law codes. The sizes in the header come from the sample count, so
 * everything can be appended in a single pass. A NaN or a sample beyond full scale throws midway,
 * and the caller gets no bytes at all.
 */
#include "art/synth/wav.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string_view>

#include "engine/core/fault.h"

namespace art::synth {
namespace {

/// A sign, three bits of exponent and four of mantissa, all inverted.
std::uint32_t ToMuLaw(long sample) {
    // The bias keeps bit 7 or a higher one set, so the exponent is the top bit's position less 7,
    // from 0 to 7. For 1000 the size is 1132, the exponent 3 and the mantissa 1: 0x31, whose
    // inverse ends in 0xCE.
    constexpr long kBias = 0x84;
    const auto size = static_cast<std::uint32_t>(std::min<long>(std::abs(sample) + kBias, INT16_MAX));
    const auto exponent = static_cast<std::uint32_t>(std::bit_width(size >> 8U));
    return ~((sample < 0 ? 0x80U : 0U) | exponent << 4U | (size >> (exponent + 3) & 0xFU));
}

}  // namespace

std::vector<std::uint8_t> EncodeWav(const Signal& signal, WavEncoding encoding) {
    constexpr std::uint32_t kFormatBytes = 16;
    constexpr std::uint32_t kHeaderBytes = 36;  // after the first tag and size
    constexpr std::uint32_t kChannels = 1;
    const std::uint32_t sampleBytes = encoding == WavEncoding::Linear ? 2 : 1;
    const auto rate = static_cast<std::uint32_t>(signal.rate);
    const auto dataBytes = static_cast<std::uint32_t>(signal.samples.size()) * sampleBytes;

    std::vector<std::uint8_t> bytes;
    const auto tag = [&](std::string_view text) {
        for (const char letter : text) bytes.push_back(static_cast<std::uint8_t>(letter));
    };
    const auto number = [&](std::uint32_t value, std::uint32_t size) {
        // Lowest byte first. The higher bytes are dropped, which leaves a negative level in two's
        // complement.
        for (std::uint32_t i = 0; i < size; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    };

    tag("RIFF");
    // The padding byte after odd data counts here, but not in the data chunk's own size.
    number(kHeaderBytes + dataBytes + dataBytes % 2, 4);
    tag("WAVEfmt ");
    number(kFormatBytes, 4);
    number(static_cast<std::uint32_t>(encoding), 2);
    number(kChannels, 2);
    number(rate, 4);
    number(rate * sampleBytes, 4);
    number(sampleBytes, 2);
    number(sampleBytes * 8, 2);
    tag("data");
    number(dataBytes, 4);
    for (const float sample : signal.samples) {
        if (std::isnan(sample) || std::abs(sample) > 1) throw engine::FatalError("a sound is out of range");
        const long level = std::lround(sample * INT16_MAX);
        number(encoding == WavEncoding::Linear ? static_cast<std::uint32_t>(level) : ToMuLaw(level), sampleBytes);
    }
    number(0, dataBytes % 2);  // chunks have even lengths
    return bytes;
}

}  // namespace art::synth
