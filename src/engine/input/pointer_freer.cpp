/*
 * Counts the enabled components in `Input`, so that overlapping ones do not cancel each other.
 */
#include "engine/input/pointer_freer.h"

#include "engine/input/input.h"
#include "engine/scene/world.h"

namespace engine {

void PointerFreer::OnEnable() {
    ++Service<Input>().freers_;
}

void PointerFreer::OnDisable() {
    --Service<Input>().freers_;
}

}  // namespace engine
