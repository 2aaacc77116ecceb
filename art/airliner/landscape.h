// What lies far off. It is drawn with the "Landscape" shader, which fades it into the sky.
#pragma once

#include "art/kit/model.h"

namespace art {

/// About 5 m tall.
Mesh Tree(int seed);
/// Fields, woods, hills and clouds round an airfield whose ground lies at `height`. They leave a strip along Z clear.
void AddCountryside(Model& model, float height);

}  // namespace art
