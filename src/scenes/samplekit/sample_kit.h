#pragma once

#include "scenes/common/prelude.h"

namespace scenes {

/// "SampleKit": a doll on a turntable, and the screen that dresses it.
void BuildSampleKit(World& world);

}  // namespace scenes
