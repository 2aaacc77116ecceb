// Checked access to a parsed glTF file, and the way from its space into the engine's: X is mirrored.
#pragma once

#include <tiny_gltf.h>

#include <string>
#include <vector>

#include "engine/assets/decoders.h"
#include "engine/core/math.h"

namespace engine::gltf {

/// The entry that an index in the file refers to. `kind` names the list in the complaint.
template <class List>
auto& Lookup(List& list, int index, const char* kind) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        throw Malformed(std::string("there is no ") + kind + " " + std::to_string(index));
    }
    return list[index];
}

/// A member of a JSON object; the null value when there is none, or no object.
const tinygltf::Value& Member(const tinygltf::Value& object, const std::string& key);

class Document {
public:
    explicit Document(Bytes glb);

    const tinygltf::Model* operator->() const { return &file_; }

    /// An accessor's elements, finite and with normalised integers scaled. Each must have between `minWidth` and
    /// `maxWidth` components; those it lacks are 1.
    std::vector<Vec4> ReadVectors(int accessor, int minWidth, int maxWidth) const;
    std::vector<Vec4> ReadVectors(int accessor, int width) const { return ReadVectors(accessor, width, width); }
    std::vector<Mat4> ReadMatrices(int accessor) const;
    std::vector<std::uint32_t> ReadIndices(int accessor) const;
    /// The PNG or JPEG file that an image holds.
    Bytes ImageBytes(int image) const;

private:
    Bytes ViewBytes(int view, std::size_t offset) const;
    /// The elements without gaps between them, and with the sparse ones put in.
    std::vector<std::uint8_t> Gather(const tinygltf::Accessor& accessor) const;
    void PutSparse(const tinygltf::Accessor& accessor, std::vector<std::uint8_t>& elements) const;
    std::vector<float> ReadFloats(const tinygltf::Accessor& accessor) const;

    tinygltf::Model file_;
};

inline constexpr Vec4 kMirrorPoint{-1, 1, 1, 1};
inline constexpr Vec4 kMirrorRotation{1, -1, -1, 1};

inline Mat4 MirrorMatrix(const Mat4& matrix) {
    const Mat4 mirror = Compose({}, {}, Vec3(kMirrorPoint));
    return mirror * matrix * mirror;
}

}  // namespace engine::gltf
