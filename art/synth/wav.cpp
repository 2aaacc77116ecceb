#include "art/synth/wav.h"

#include <cmath>
#include <string_view>

#include "engine/core/fault.h"

namespace art::synth {

std::vector<std::uint8_t> EncodeWav(const Signal& signal) {
    constexpr std::uint32_t kSampleBytes = 2;
    constexpr std::uint32_t kFormatBytes = 16;
    constexpr std::uint32_t kHeaderBytes = 36;  // after the first tag and size
    constexpr std::uint32_t kPcm = 1;
    constexpr std::uint32_t kChannels = 1;
    const auto rate = static_cast<std::uint32_t>(signal.rate);
    const auto dataBytes = static_cast<std::uint32_t>(signal.samples.size()) * kSampleBytes;

    std::vector<std::uint8_t> bytes;
    const auto tag = [&](std::string_view text) {
        for (const char letter : text) bytes.push_back(static_cast<std::uint8_t>(letter));
    };
    const auto number = [&](std::uint32_t value, std::uint32_t size) {
        for (std::uint32_t i = 0; i < size; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    };

    tag("RIFF");
    number(kHeaderBytes + dataBytes, 4);
    tag("WAVEfmt ");
    number(kFormatBytes, 4);
    number(kPcm, 2);
    number(kChannels, 2);
    number(rate, 4);
    number(rate * kSampleBytes, 4);
    number(kSampleBytes, 2);
    number(kSampleBytes * 8, 2);
    tag("data");
    number(dataBytes, 4);
    for (const float sample : signal.samples) {
        if (std::isnan(sample) || std::abs(sample) > 1) throw engine::FatalError("a sound is out of range");
        number(static_cast<std::uint32_t>(std::lround(sample * INT16_MAX)), kSampleBytes);
    }
    return bytes;
}

}  // namespace art::synth
