// The copies of meshes and textures on the graphics card. Each is made when first bound, and again after a change.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/gl/target.h"

namespace engine::gl {

/// Binds the mesh's vertices, deformed by `morph` if there is one, and its indices or those of `patch`.
void BindMesh(const Mesh& mesh, const Morph* morph, const Patch* patch);
/// To the active texture unit.
void BindTexture(const Texture& texture);
/// For a camera to draw into a render target.
Framebuffer FramebufferOf(const Texture& texture);

/// Buffers for triangles that change with every picture.
class Stream {
public:
    void Upload(const Triangles& triangles);
    void Bind() { glBindVertexArray(array_.Name()); }

private:
    VertexArrayHandle array_;
    BufferHandle vertices_;
    BufferHandle indices_;
};

}  // namespace engine::gl
