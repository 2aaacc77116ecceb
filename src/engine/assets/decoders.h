// From the bytes of a file to an asset. The decoders trust nothing in their input, and throw `Malformed`.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/assets/image.h"

namespace engine {

class Assets;
class Material;
struct Model;
struct Sound;

using Bytes = std::span<const std::uint8_t>;

/// Says what is wrong with a file's contents. `Assets` adds which file it is.
class Malformed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline void Demand(bool condition, const char* otherwise) {
    if (!condition) throw Malformed(otherwise);
}

/// `count` bytes from `offset` on; `otherwise` is the complaint when they are not all there.
inline Bytes Slice(Bytes bytes, std::uint64_t offset, std::uint64_t count, const char* otherwise) {
    Demand(offset <= bytes.size() && count <= bytes.size() - offset, otherwise);
    return bytes.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(count));
}

/// The little-endian number in at most four bytes.
inline std::uint32_t LittleEndian(Bytes bytes) {
    std::uint32_t number = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) number |= std::uint32_t{bytes[i]} << (8 * i);
    return number;
}

inline bool StartsWith(Bytes bytes, std::string_view signature) {
    return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()).starts_with(signature);
}

/// PNG or JPEG.
Image DecodePicture(Bytes bytes, int maxSide = kMaxImageSide);
/// WAV or Ogg Vorbis.
Sound DecodeSound(Bytes bytes);
/// Binary glTF 2.0. Textures that its materials name by path come from `assets`.
Model DecodeModel(Bytes bytes, Assets& assets);
/// Changes whatever a JSON object says about a material, and leaves the rest.
void ApplyMaterialJson(std::string_view json, Material& material, Assets& assets);

}  // namespace engine
