/*
 * Helpers for tests that load files: bytes are put together in memory, written to a temporary
 * folder with Write and loaded through assets, whose root is that folder. Each test gets a new
 * folder, and TearDown deletes it with all its contents.
 */
#pragma once

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/fault.h"

namespace test {

using FileBytes = std::vector<std::uint8_t>;

template <class T>
void Append(FileBytes& file, const std::vector<T>& values) {
    // Copies the values as they lie in memory, in the machine's own byte order.
    for (const std::byte byte : std::as_bytes(std::span(values))) file.push_back(static_cast<std::uint8_t>(byte));
}

inline FileBytes ToBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

/// Assets in a folder of the test's own.
class AssetsTest : public testing::Test {
protected:
    void TearDown() override { std::filesystem::remove_all(assets.Root()); }

    void Write(const std::string& name, const FileBytes& bytes) const {
        std::ofstream(assets.Root() + "/" + name, std::ios::binary) << std::string(bytes.begin(), bytes.end());
    }

    static auto IsRefused(const std::string& file, const std::string& reason) {
        using testing::HasSubstr;
        return testing::ThrowsMessage<engine::FatalError>(testing::AllOf(HasSubstr(file), HasSubstr(reason)));
    }

    engine::Assets assets{NewFolder()};

private:
    static std::string NewFolder() {
        // mkdtemp writes the chosen name over the X's, so it needs a string it may change.
        std::string pattern = testing::TempDir() + "assets-XXXXXX";
        return mkdtemp(pattern.data());
    }
};

}  // namespace test
