#include "engine/assets/image.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr int kMaxSide = 1024;  // as for a downloaded icon
    engine::DecodeImage({data, size}, kMaxSide);
    return 0;
}
