/*
 * Encodes models and pictures and writes them below the assets folder, and reads source files from
 * the data folder. The writing methods all end in `WriteText`, which makes missing folders first.
 * The object holds just the two folder names, and no method changes them.
 */
#include "art/kit/output.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "art/kit/canvas.h"
#include "art/kit/model.h"

namespace art {

Output::Output(std::string assetsFolder, std::string dataFolder)
    : assetsFolder_(std::move(assetsFolder)), dataFolder_(std::move(dataFolder)) {}

void Output::Write(std::string_view path, const Model& model) const {
    try {
        WriteBytes(path, EncodeGlb(model));
    } catch (const engine::Fault& fault) {
        // The encoder is given the model alone, so the path is put in front of its message here.
        throw engine::FatalError(std::string(path) + ": " + fault.what());
    }
}

void Output::Write(std::string_view path, const Canvas& picture) const {
    WriteBytes(path, picture.EncodePng());
}

void Output::WriteBytes(std::string_view path, std::span<const std::uint8_t> bytes) const {
    WriteText(path, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

void Output::WriteText(std::string_view path, std::string_view text) const {
    const std::filesystem::path place = std::filesystem::path(assetsFolder_) / path;
    std::error_code ignored;  // opening the file reports it
    std::filesystem::create_directories(place.parent_path(), ignored);

    std::ofstream file(place, std::ios::binary);
    file << text;
    // Closed before the check, because closing flushes the buffer and a full disk may show only
    // then.
    file.close();
    if (!file) throw engine::FatalError("cannot write " + place.string());
}

std::string Output::ReadData(std::string_view path) const {
    const std::filesystem::path place = std::filesystem::path(dataFolder_) / path;
    std::ifstream file(place, std::ios::binary);
    if (!file) throw engine::FatalError("cannot read " + place.string());
    return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace art
