/*
 * Finds files under one root folder and turns them into shared assets. The four Load methods go
 * through one template that looks in a cache, reads the bytes, decodes them and stores the result;
 * they differ in decoder, cache and added extension. Failures to read or decode end in Refuse,
 * which puts the file's path into the error.
 */
#include "engine/assets/assets.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <utility>

#include "engine/assets/decoders.h"
#include "engine/assets/material.h"
#include "engine/assets/model.h"
#include "engine/assets/sound.h"
#include "engine/assets/texture.h"
#include "engine/core/fault.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Refuse(const Assets& assets, std::string_view path, std::string_view reason) {
    throw FatalError(fmt::format("cannot load {}: {}", assets.PathOf(path), reason));
}

/// The cached asset; or else what `decode` makes of the file `path + extension`, given its bytes and its bare name.
template <class Cache, class Decode>
auto Load(const Assets& assets, Cache& cache, std::string_view path, std::string_view extension, Decode decode) {
    // The key is the path as given, without the extension. Two spellings of one file are therefore
    // loaded twice.
    if (const auto found = cache.find(path); found != cache.end()) return found->second;
    const std::string file = std::string(path).append(extension);
    try {
        auto asset = decode(assets.ReadBytes(file), fs::path(file).stem().string());
        // Stored only after decoding has succeeded, so a failed load leaves no entry and a later
        // call tries again.
        return cache.emplace(path, std::make_shared<decltype(asset)>(std::move(asset))).first->second;
    } catch (const Malformed& reason) {
        // Refusals from ReadBytes, and from textures loaded while a model is decoded, are not
        // caught here and keep the path of the file at fault.
        Refuse(assets, file, reason.what());
    }
}

template <class Asset>
Asset Named(Asset asset, const std::string& name) {
    asset.name = name;
    return asset;
}

}  // namespace

Assets::Assets(std::string root) : root_(std::move(root)) {}

std::shared_ptr<const Model> Assets::LoadModel(std::string_view path) {
    return Load(*this, models_, path, "",
                [this](Bytes bytes, const std::string& name) { return Named(DecodeModel(bytes, *this), name); });
}

std::shared_ptr<Texture> Assets::LoadTexture(std::string_view path) {
    return Load(*this, textures_, path, "",
                [](Bytes bytes, const std::string& name) { return Named(Texture(DecodePicture(bytes)), name); });
}

std::shared_ptr<Material> Assets::LoadMaterial(std::string_view path) {
    return Load(*this, materials_, path, ".json", [this](Bytes bytes, const std::string& name) {
        // Starts from the default material, since the JSON changes just what it mentions.
        Material material = Named(Material(), name);
        ApplyMaterialJson(std::string(bytes.begin(), bytes.end()), material, *this);
        return material;
    });
}

std::shared_ptr<const Sound> Assets::LoadSound(std::string_view path) {
    return Load(*this, sounds_, path, "",
                [](Bytes bytes, const std::string& name) { return Named(DecodeSound(bytes), name); });
}

std::string Assets::ReadText(std::string_view path) const {
    const std::vector<std::uint8_t> bytes = ReadBytes(path);
    return {bytes.begin(), bytes.end()};
}

std::vector<std::uint8_t> Assets::ReadBytes(std::string_view path) const {
    const fs::path file = fs::path(root_) / path;
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error) Refuse(*this, path, error.message());

    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    std::ifstream stream(file, std::ios::binary);
    stream.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A short read sets the fail bit, as does a file that did not open. An empty file passes and
    // gives an empty result.
    if (!stream) Refuse(*this, path, "the file cannot be read");
    return bytes;
}

std::string Assets::PathOf(std::string_view path) const {
    return (fs::path(root_) / path).string();
}

bool Assets::Exists(std::string_view path) const {
    std::error_code ignored;
    return fs::is_regular_file(fs::path(root_) / path, ignored);
}

std::vector<std::string> Assets::List(std::string_view folder) const {
    std::vector<std::string> paths;
    std::error_code ignored;
    // With an error code instead of an exception, a missing folder gives an iterator already at
    // its end, hence an empty list.
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(root_) / folder, ignored)) {
        if (entry.is_regular_file(ignored)) paths.push_back((folder / entry.path().filename()).generic_string());
    }
    // Directory order is unspecified, so sorting makes the result repeatable.
    std::ranges::sort(paths);
    return paths;
}

}  // namespace engine
