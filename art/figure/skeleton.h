// The one rig that every passenger, garment and clip shares.
//
// At rest the figure stands on the origin, faces +Z and holds its arms out and down, palms towards the thighs.
// Limb bones run along their local Y, and elbows and knees bend by a positive turn about their local X.
// The hips are upside down (Y down, Z backwards): a figure that lies on its face then has a pitch above 180 degrees,
// and the hips' Y points at its feet, which is how the game chooses a get-up and the way to face for it.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace art::figure {

struct Bone {
    std::string name;
    int parent = -1;    ///< index of an earlier bone; -1 for the hips
    engine::Pose rest;  ///< in the figure's space
};

/// Every bone, parents before their children, the hips first.
std::span<const Bone> Bones();
/// Throws when there is no such bone.
int BoneIndex(std::string_view name);
/// The bone of the same name on the other side; a bone of the middle is its own twin.
int TwinBone(int bone);
/// A bone's rest pose relative to its parent.
engine::Pose LocalRest(int bone);
/// Where a bone starts at rest, in the figure's space.
engine::Vec3 Joint(std::string_view name);

/// The direction of the right arm at rest.
engine::Vec3 ArmDirection();

/// Heads and what they wear are drawn life-size, then enlarged to cartoon proportions by this.
engine::Mat4 HeadToFigure();
/// Hands are drawn with the wrist on the origin, the fingers along +X, the palm down and the thumb towards +Z.
/// This puts such a hand on the right arm.
engine::Mat4 HandToFigure();

/// The middle of the right eye, as the head is drawn.
inline constexpr engine::Vec3 kEyeCenter{0.057f, 1.598f, 0.127f};

}  // namespace art::figure
