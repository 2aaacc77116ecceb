// A shader asset is a GLSL snippet that paints a surface; docs/shaders.md describes its form.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/gl/state.h"

namespace engine::gl {

/// The numbers of the vertex attributes.
enum Attribute : unsigned { kPosition, kNormal, kUv, kColor, kSurface, kJoints, kWeights, kSmoothNormal };

/// Bits that select one of the programs that a snippet turns into.
enum Variant : unsigned { kSkinned = 1, kTextured = 2, kVariantCount = 4 };

struct ShaderSource {
    enum class Lighting { Vertex, Pixel, None, Encoded };

    struct Uniform {
        std::string name;
        int components = 0;  ///< 1 to 4; 0 for a texture
        Vec4 fallback;       ///< for a texture, the colour of all its pixels
    };

    /// A `FatalError` that names `path` when a pragma or a uniform cannot be understood.
    static ShaderSource Parse(std::string_view text, std::string_view path);

    std::string VertexStage(unsigned variant) const;
    std::string PixelStage(unsigned variant) const;

    std::string path;
    std::string body;  ///< line for line the asset, without pragmas and initialisers
    std::vector<Uniform> uniforms;
    State state;
    Lighting lighting = Lighting::Vertex;
    float rim = 0.25f;
    bool setsDepthWrite = false;
    bool moves = false;  ///< it has a `Move` function
};

}  // namespace engine::gl
