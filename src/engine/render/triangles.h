#pragma once

#include <glm/ext/vector_uint4_sized.hpp>

#include <cstdint>
#include <vector>

#include "engine/core/color.h"

namespace engine {

/// An sRGB colour and its opacity, a byte each.
using PackedColor = glm::u8vec4;

inline PackedColor Pack(Color color) {
    return glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f;
}

/// Unlit, coloured and textured triangles that are made anew for each picture: interface, particles, lines, shadows.
struct Triangles {
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        PackedColor color;
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    std::uint32_t VertexCount() const { return static_cast<std::uint32_t>(vertices.size()); }
    std::uint32_t IndexCount() const { return static_cast<std::uint32_t>(indices.size()); }

    /// The corners go round the quad, either way.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
        const std::uint32_t first = VertexCount();
        vertices.insert(vertices.end(), {a, b, c, d});
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }

    /// A quad that shows a whole texture, from its middle and the vectors from there to its right and top edges.
    void AddSprite(Vec3 center, Vec3 right, Vec3 up, PackedColor color) {
        AddQuad({center - right - up, {0, 0}, color}, {center - right + up, {0, 1}, color},
                {center + right + up, {1, 1}, color}, {center + right - up, {1, 0}, color});
    }

    /// Keeps the memory.
    void Clear() {
        vertices.clear();
        indices.clear();
    }
};

}  // namespace engine
