// The security robot: one skinned mesh that hovers over the origin and faces +Z.
#pragma once

#include "art/kit/model.h"

namespace art::robot {

/// Where its middle is at rest.
inline constexpr Vec3 kBodyMiddle{0, 0.68f, 0};

/// "Robot Left Arm" for a `side` of -1, the one at -X.
inline std::string Sided(float side, const std::string& part) {
    return (side < 0 ? "Robot Left " : "Robot Right ") + part;
}

/// Every bone is at rest unturned, and the arms hang straight down.
Model Figure();
/// "Hover", "Talk", "Wave" and "Present" move its body; "Smile" and "Chatter" only what is below "Robot Face".
std::vector<Clip> Clips();

}  // namespace art::robot
