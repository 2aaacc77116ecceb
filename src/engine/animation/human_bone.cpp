/*
 * Finds a bone's object name by using the enum's value as an index, so the table must keep the
 * enum's order.
 */
#include "engine/animation/human_bone.h"

#include "engine/core/fault.h"

namespace engine {

std::string_view BoneName(HumanBone bone) {
    static constexpr std::string_view kNames[] = {
        "Hips",         "Spine",        "Chest",        "Neck",     "Head",          "LeftEye",       "RightEye",
        "LeftShoulder", "LeftUpperArm", "LeftLowerArm", "LeftHand", "RightShoulder", "RightUpperArm", "RightLowerArm",
        "RightHand",    "LeftUpperLeg", "LeftLowerLeg", "LeftFoot", "RightUpperLeg", "RightLowerLeg", "RightFoot",
    };
    // Catches a missing or surplus name, but not two that have changed places.
    static_assert(std::size(kNames) == kHumanBoneCount);
    return At(kNames, bone);
}

}  // namespace engine
