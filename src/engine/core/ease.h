#pragma once

namespace engine {

/// How a value arrives at a key from the one before.
enum class Ease {
    Linear,
    In,          ///< starts slowly
    Out,         ///< ends slowly
    InOut,       ///< both
    Anticipate,  ///< draws back before it goes
    Overshoot,   ///< goes too far and returns
    Elastic,     ///< wobbles round its end
    Bounce,      ///< drops on its end
    Hold,        ///< stays, and jumps at the end
};

/// 0 at `t` = 0 and 1 at `t` = 1; `t` is limited to that range.
float Eased(Ease ease, float t);

}  // namespace engine
