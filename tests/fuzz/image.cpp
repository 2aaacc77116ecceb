#include "engine/assets/image.h"

// The decoder is built in here, in place of the system's copy, so that the fuzzer can see inside it.
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr int kMaxSide = 1024;  // as for a downloaded icon
    engine::DecodeImage({data, size}, kMaxSide);
    return 0;
}
