#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip_set.h"

namespace engine {

enum class ParameterType { Bool, Trigger };

/// A state machine over clips, which any number of animators share. `ControllerBuilder` makes one.
struct AnimatorController {
    struct Parameter {
        std::string name;
        ParameterType type = ParameterType::Bool;
    };

    struct Condition {
        int parameter = 0;
        bool value = true;
    };

    struct Transition {
        int to = 0;
        std::vector<Condition> conditions;  ///< all must hold
        std::optional<float> exitTime;      ///< in lengths of the clip that is left
        float fade = 0;                     ///< seconds
    };

    struct State {
        std::string name;
        int clip = -1;  ///< -1 shows the rest pose
        float speed = 1;
        bool loop = false;
        std::vector<Transition> transitions;  ///< the first that can be taken is
    };

    ClipSet clips;
    std::vector<Parameter> parameters;
    std::vector<State> states;   ///< an animator starts in the first
    bool triggersLapse = false;  ///< a step clears the triggers that it did not use

    /// These give -1 when there is none. A state also answers to "Base Layer." followed by its name.
    int StateIndex(std::string_view name) const;
    int ParameterIndex(std::string_view name, ParameterType type) const;
};

}  // namespace engine
