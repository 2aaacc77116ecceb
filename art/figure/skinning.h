// Binding meshes to the skeleton. Every layer of the figure takes its weights from here, so all of them bend alike.
#pragma once

#include <map>
#include <string_view>

#include "art/kit/model.h"

namespace art::figure {

/// How much a vertex follows each bone.
class Influences {
public:
    void Add(std::string_view bone, float weight);
    /// Adds a share of whatever `vertex` follows.
    void Add(const Vertex& vertex, float share);
    /// Gives `vertex` the four strongest, scaled to a sum of 1.
    void ApplyTo(Vertex& vertex) const;

private:
    std::map<int, float> weights_;
};

/// Binds each vertex of a body or of clothing by where it lies. Within `legBlend` metres of the middle both legs pull:
/// little for trousers, more for a skirt.
void BindToBody(Mesh& mesh, float legBlend = 0.03f);

/// A skinned mesh of the right side together with its twin on the left.
Mesh BothSides(const Mesh& right);

/// A model whose first node is `skinned`, followed by the skeleton that moves it.
Model SkinnedModel(Node skinned);

/// From the figure's space at rest to that of a bone.
Mat4 FigureToBone(std::string_view bone);

}  // namespace art::figure
