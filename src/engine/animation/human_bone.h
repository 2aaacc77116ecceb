#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

/// The bones of a humanoid rig. Each is the object that bears its name.
enum class HumanBone {
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    LeftEye,
    RightEye,
    LeftShoulder,
    LeftUpperArm,
    LeftLowerArm,
    LeftHand,
    RightShoulder,
    RightUpperArm,
    RightLowerArm,
    RightHand,
    LeftUpperLeg,
    LeftLowerLeg,
    LeftFoot,
    RightUpperLeg,
    RightLowerLeg,
    RightFoot,
};

inline constexpr std::size_t kHumanBoneCount = static_cast<std::size_t>(HumanBone::RightFoot) + 1;

std::string_view BoneName(HumanBone bone);

}  // namespace engine
