/*
 * Finds states and parameters by name with a linear search, returning the index of the first match
 * or -1.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>

namespace engine {

int AnimatorController::StateIndex(std::string_view name) const {
    constexpr std::string_view kLayer = "Base Layer.";
    // "Base Layer.Walk" is looked up as "Walk", and a plain "Walk" stays as it is.
    if (name.starts_with(kLayer)) name.remove_prefix(kLayer.size());
    const auto found = std::ranges::find(states, name, &State::name);
    return found == states.end() ? -1 : static_cast<int>(found - states.begin());
}

int AnimatorController::ParameterIndex(std::string_view name, ParameterType type) const {
    // The type must match too, so a trigger's name asked for as a bool gives -1.
    const auto found = std::ranges::find_if(
        parameters, [&](const Parameter& parameter) { return parameter.type == type && parameter.name == name; });
    return found == parameters.end() ? -1 : static_cast<int>(found - parameters.begin());
}

}  // namespace engine
