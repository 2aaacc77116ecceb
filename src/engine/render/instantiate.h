// Turns models into objects: one for each node, with its name and pose, on the layer of the object above it. A node
// with a mesh gets a `SkinnedMeshRenderer` if it has bones or blend shapes, and a `MeshRenderer` otherwise.
#pragma once

#include <string_view>

#include "engine/scene/object.h"

namespace engine {

struct Model;

/// A new object, named after the model, whose children are the model's top nodes. No parent means the top level.
Object& Instantiate(const Model& model, Ref<Object> parent = {});
/// The same for a file among the world's `Assets`: "models/desk.glb".
Object& Instantiate(std::string_view path, Ref<Object> parent = {});
/// Makes the model's top nodes children of an object that exists already, such as a template.
void InstantiateInto(const Model& model, Object& root);
/// Only the node of that name and those below it, with its own local pose. A fault when there is none.
Object& InstantiateNode(const Model& model, std::string_view name, Ref<Object> parent = {});

}  // namespace engine
