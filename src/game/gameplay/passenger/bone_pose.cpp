/*
 * Stores bones' local poses by list position and writes a mix of two stored poses back to the
 * bones.
 */
#include "game/gameplay/passenger/bone_pose.h"

#include <algorithm>

namespace game::Vellmar {

void BonePose::Capture(Bones bones) {
    // A lost bone keeps the pose stored for it earlier, so later entries still match their bones.
    for (std::size_t i = 0; i < std::min(bones.size(), entries.size()); ++i)
        if (bones[i]) entries[i] = {bones[i]->LocalPosition(), bones[i]->LocalRotation()};
}

void BonePose::BlendTo(const BonePose& other, float t, Bones bones) const {
    for (std::size_t i = 0; i < std::min({bones.size(), entries.size(), other.entries.size()}); ++i) {
        if (!bones[i]) continue;
        const Pose& from = entries[i];
        const Pose& to = other.entries[i];
        bones[i]->SetLocalPose({Lerp(from.position, to.position, t), Slerp(from.rotation, to.rotation, t)});
    }
}

}  // namespace game::Vellmar
