// Everything is modelled on a compact form, whose head is a roomy ball to draw on. As a model is written, its bones and
// meshes are all drawn out alike to the build of an adult of 1.78 m, so whatever fitted the form fits the figure.
#pragma once

#include "art/kit/model.h"
#include "art/samplekit/physique.h"

namespace art::doll {

/// Where a point of the form lies on the figure: one from the neck down, and one of the head or of what it wears.
Vec3 OnBody(const Physique& physique, Vec3 point);
Vec3 OnHead(const Physique& physique, Vec3 point);

/// Draws out a mesh that is bound to the skeleton.
Mesh DrawnOut(const Physique& physique, const Mesh& mesh);

}  // namespace art::doll
