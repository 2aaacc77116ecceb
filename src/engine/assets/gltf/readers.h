// The parts of a glTF file, each turned into the engine's form.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/assets/animation_clip.h"
#include "engine/assets/gltf/document.h"
#include "engine/assets/material.h"
#include "engine/assets/mesh.h"
#include "engine/assets/model.h"

namespace engine::gltf {

/// Points and lines are not drawn, and make no sub-mesh.
bool HasTriangles(const tinygltf::Primitive& primitive);

/// Without bind poses, which belong to a skin in the file.
Mesh ReadMesh(const Document& document, const tinygltf::Mesh& source);

std::vector<std::shared_ptr<Material>> ReadMaterials(const Document& document, Assets& assets);

/// `placed` tells for each node of the file which of the model's nodes it became, or -1.
AnimationClip ReadClip(const Document& document, const tinygltf::Animation& source, const Model& model,
                       std::span<const int> placed);

}  // namespace engine::gltf
