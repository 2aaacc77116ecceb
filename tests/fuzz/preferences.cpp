/*
 * Feeds arbitrary bytes to the preferences parser and drops the result.
 */
#include <cstdint>

#include "platform/desktop/json_preferences.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::JsonPreferences::Parse({reinterpret_cast<const char*>(data), size});
    return 0;
}
