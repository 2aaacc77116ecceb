/*
 * Keeps buffers and textures of OpenGL in step with the engine's meshes, morphs, patches and
 * textures. Each source carries a slot that holds its copy and the revision last uploaded; a bind
 * finds the copy with CopyIn(), asks TakeUpload() whether it is out of date, fills it if so and
 * leaves it bound. A mesh is split into a shape buffer and an attribute buffer, so that a morph
 * replaces the first and shares the second. Index buffers are bound last, because that binding is
 * stored in the vertex array bound at the time.
 */
#include "engine/render/gl/uploads.h"

#include <cstddef>

#include "engine/assets/texture.h"
#include "engine/render/gl/shader_source.h"

namespace engine::gl {
namespace {

/// All that blend shapes leave alone. Every mesh has the same layout, since drivers compile a shader anew for each.
struct Attributes {
    Vec2 uv;
    Vec4 color;
    Vec4 weights;
    Vec3 smoothNormal;
    glm::u8vec4 surface;
    glm::u8vec4 joints;
};

struct PatchCopy final : GpuCopy {
    BufferHandle indices;
};

/// With a vertex array of its own: drivers recompile shaders for an array that keeps being re-pointed.
struct MorphCopy final : GpuCopy {
    VertexArrayHandle array;
    BufferHandle shape;
};

struct MeshCopy final : GpuCopy {
    VertexArrayHandle array;
    BufferHandle shape;
    BufferHandle attributes;
    BufferHandle indices;
};

struct TextureCopy final : GpuCopy {
    TextureHandle texture;
    Target target;
};

// The cast is unchecked: a slot must be used with one type of copy for as long as it lives.
template <class Copy>
Copy& CopyIn(GpuSlot& slot) {
    if (!slot.copy) slot.copy = std::make_unique<Copy>();
    return static_cast<Copy&>(*slot.copy);
}

/// Whether the copy has to be uploaded, which the caller then does.
template <class Handle>
bool TakeUpload(GpuSlot& slot, std::uint32_t revision, const Handle& handle) {
    // Stores the new revision even when the handle is what is missing, so a caller that ignores a
    // true answer would leave stale data behind. With 3 in the slot and 4 in the source, the first
    // call returns true and the next one false, once the handle exists.
    return std::exchange(slot.revision, revision) != revision || !handle.Exists();
}

// Leaves the buffer bound. For indices the right vertex array must be bound beforehand, since it
// records the binding.
template <class T>
void Fill(GLenum target, BufferHandle& buffer, const std::vector<T>& values, GLenum usage) {
    glBindBuffer(target, buffer.Name());
    glBufferData(target, static_cast<GLsizeiptr>(values.size() * sizeof(T)), values.data(), usage);
}

/// Bytes are fractions of 255, except for joints.
template <class Vertex>
void Point(Attribute attribute, int components, GLenum type, std::size_t offset) {
    // A colour byte of 255 reaches the shader as 1.0, while joint 7 stays 7.0 and can serve as an
    // index.
    const bool normalized = type == GL_UNSIGNED_BYTE && attribute != kJoints;
    glEnableVertexAttribArray(attribute);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes offsets as pointers
    glVertexAttribPointer(attribute, components, type, normalized, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

/// Sets up the bound vertex array.
void PointAt(BufferHandle& shape, BufferHandle& attributes) {
    // Each pointer remembers the buffer bound when it is set, so the two groups must stay below
    // their own binding.
    glBindBuffer(GL_ARRAY_BUFFER, shape.Name());
    Point<Morph::Vertex>(kPosition, 3, GL_FLOAT, offsetof(Morph::Vertex, position));
    Point<Morph::Vertex>(kNormal, 3, GL_FLOAT, offsetof(Morph::Vertex, normal));
    glBindBuffer(GL_ARRAY_BUFFER, attributes.Name());
    Point<Attributes>(kUv, 2, GL_FLOAT, offsetof(Attributes, uv));
    Point<Attributes>(kColor, 4, GL_FLOAT, offsetof(Attributes, color));
    Point<Attributes>(kWeights, 4, GL_FLOAT, offsetof(Attributes, weights));
    Point<Attributes>(kSmoothNormal, 3, GL_FLOAT, offsetof(Attributes, smoothNormal));
    Point<Attributes>(kSurface, 4, GL_UNSIGNED_BYTE, offsetof(Attributes, surface));
    Point<Attributes>(kJoints, 4, GL_UNSIGNED_BYTE, offsetof(Attributes, joints));
}

std::vector<Attributes> AttributesOf(const Mesh& mesh) {
    std::vector<Attributes> all(mesh.positions.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        // A list that is missing or shorter than the positions is filled up with zeros, or white
        // for colours, which leaves a tint unchanged when multiplied.
        const auto read = [i]<class T>(const std::vector<T>& values, T fallback = {}) {
            return i < values.size() ? values[i] : fallback;
        };
        all[i] = {read(mesh.uvs), read(mesh.colors, kWhite), read(mesh.weights),
                  read(mesh.uv3), Pack(read(mesh.surfaces)), read(mesh.joints)};
    }
    return all;
}

void Upload(const Mesh& mesh, MeshCopy& copy) {
    // The mesh at rest takes the form of a morph too, so that PointAt() fits both shape buffers.
    Morph rest;
    rest.Reset(mesh);
    glBindVertexArray(copy.array.Name());
    Fill(GL_ARRAY_BUFFER, copy.shape, rest.vertices, GL_STATIC_DRAW);
    Fill(GL_ARRAY_BUFFER, copy.attributes, AttributesOf(mesh), GL_STATIC_DRAW);
    // Both levels of detail share one buffer. With 300 fine and 60 coarse indices, the coarse ones
    // take places 300 to 359.
    std::vector<std::uint32_t> indices = mesh.indices;
    indices.insert(indices.end(), mesh.coarseIndices.begin(), mesh.coarseIndices.end());
    Fill(GL_ELEMENT_ARRAY_BUFFER, copy.indices, indices, GL_STATIC_DRAW);
    PointAt(copy.shape, copy.attributes);
}

void BindMorph(const Morph& morph, MeshCopy& mesh) {
    auto& copy = CopyIn<MorphCopy>(morph.gpu);
    // Must be read before Name(), after which the array exists.
    const bool isNew = !copy.array.Exists();
    glBindVertexArray(copy.array.Name());
    if (TakeUpload(morph.gpu, morph.revision, copy.shape))
        Fill(GL_ARRAY_BUFFER, copy.shape, morph.vertices, GL_DYNAMIC_DRAW);
    // Once is enough: later uploads refill the same buffers under the same names. It also ties the
    // morph to the mesh it was first bound with.
    if (isNew) PointAt(copy.shape, mesh.attributes);
}

// Puts its indices into whichever vertex array is bound, so the mesh or morph has to be bound
// first.
void BindPatch(const Patch& patch) {
    BufferHandle& indices = CopyIn<PatchCopy>(patch.gpu).indices;
    if (TakeUpload(patch.gpu, patch.revision, indices))
        Fill(GL_ELEMENT_ARRAY_BUFFER, indices, patch.indices, GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.Name());
}

GLint WrapMode(TextureWrap wrap) {
    switch (wrap) {
        case TextureWrap::Clamp: return GL_CLAMP_TO_EDGE;
        case TextureWrap::Mirror: return GL_MIRRORED_REPEAT;
        default: return GL_REPEAT;
    }
}

void Upload(const Texture& texture, TextureCopy& copy) {
    // A render target gets storage but no pixels, and no mipmaps, which would go stale with each
    // picture drawn into it.
    const bool drawn = texture.IsRenderTarget();
    const bool mipmaps = texture.mipmaps && !drawn;
    const GLint filter = texture.filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
    glBindTexture(GL_TEXTURE_2D, copy.texture.Name());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 drawn ? nullptr : texture.image.Pixels().data());
    if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    // Without mipmaps the filter must not ask for them, or the texture is incomplete and samples
    // as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, WrapMode(texture.wrap));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, WrapMode(texture.wrap));
    // Whatever drawing leaves in the alpha channel, shaders read the target as opaque.
    if (drawn) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_ONE);
}

}  // namespace

void BindMesh(const Mesh& mesh, const Morph* morph, const Patch* patch) {
    auto& copy = CopyIn<MeshCopy>(mesh.Gpu());
    if (TakeUpload(mesh.Gpu(), mesh.Revision(), copy.array)) Upload(mesh, copy);
    morph ? BindMorph(*morph, copy) : glBindVertexArray(copy.array.Name());
    // Needed on each call, as an earlier draw may have left a patch's indices in this vertex
    // array, and a new morph's array has none.
    patch ? BindPatch(*patch) : glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.indices.Name());
}

void BindTexture(const Texture& texture) {
    auto& copy = CopyIn<TextureCopy>(texture.Gpu());
    if (TakeUpload(texture.Gpu(), texture.Revision(), copy.texture)) Upload(texture, copy);
    glBindTexture(GL_TEXTURE_2D, copy.texture.Name());
}

Framebuffer FramebufferOf(const Texture& texture) {
    // The upload gives the texture its storage before it is attached. It is then unbound from the
    // active unit, since sampling a texture while drawing into it is undefined.
    BindTexture(texture);
    glBindTexture(GL_TEXTURE_2D, 0);
    auto& copy = CopyIn<TextureCopy>(texture.Gpu());
    return copy.target.PrepareTexture(copy.texture.Name(), texture.Size());
}

void Stream::Upload(const Triangles& triangles) {
    using Vertex = Triangles::Vertex;
    // The buffers keep their former contents here, so the caller must not draw an empty list from
    // them.
    if (triangles.indices.empty()) return;
    // Comes first so that the array records the pointers and the index buffer; afterwards Bind()
    // alone is enough to draw.
    Bind();
    Fill(GL_ARRAY_BUFFER, vertices_, triangles.vertices, GL_STREAM_DRAW);
    Point<Vertex>(kPosition, 3, GL_FLOAT, offsetof(Vertex, position));
    Point<Vertex>(kUv, 2, GL_FLOAT, offsetof(Vertex, uv));
    Point<Vertex>(kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    Fill(GL_ELEMENT_ARRAY_BUFFER, indices_, triangles.indices, GL_STREAM_DRAW);
}

}  // namespace engine::gl
