// The inside of the .glb writer. glTF is right-handed: X is negated on the way out.
#pragma once

#include <tiny_gltf.h>

#include <span>

#include "art/kit/model.h"

namespace art::gltf {

inline Vec3 Mirrored(Vec3 v) {
    return {-v.x, v.y, v.z};
}

/// As x, y, z, w.
inline Vec4 Mirrored(Quat rotation) {
    const Quat unit = glm::normalize(rotation);
    return {unit.x, -unit.y, -unit.z, unit.w};
}

/// How the values of an accessor are stored.
struct Layout {
    int type;
    int component = TINYGLTF_COMPONENT_TYPE_FLOAT;
    bool normalized = false;
    int target = 0;
};

/// A glTF model with one buffer. Whatever adds something returns its index.
class Document {
public:
    Document() { file.buffers.emplace_back(); }

    template <class T>
    int AddView(const std::vector<T>& values, int target = 0) {
        return AddBytes(std::as_bytes(std::span(values)), target);
    }

    template <class T>
    int AddAccessor(const std::vector<T>& values, Layout layout) {
        return AddAccessor(AddView(values, layout.target), values.size(), layout);
    }

    /// With no view (-1) the values are all zero.
    int AddAccessor(int view, std::size_t count, Layout layout);
    /// Adds the material unless one of its name is there.
    int AddMaterial(const Material& material);
    /// The node's parts as one mesh with these morphs; -1 if it has no triangles.
    int AddMesh(const Node& node, const std::vector<std::string>& morphNames);
    void UseExtension(const std::string& name);

    tinygltf::Model file;

private:
    int AddBytes(std::span<const std::byte> bytes, int target);
    int AddTexture(const Canvas& picture);

    std::map<const Canvas*, int> textures_;
};

}  // namespace art::gltf
