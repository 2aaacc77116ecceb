// The skeleton that both dolls and all their clothes share. At rest a doll stands on the origin, faces +Z and holds its
// arms out and down, and every bone is square to the world.
#pragma once

#include <string_view>

#include "art/kit/model.h"
#include "art/samplekit/physique.h"

namespace art::doll {

// The joints of the right side, on the form (see stature.h).
inline constexpr Vec3 kArmDirection{0.766f, -0.643f, 0};
inline constexpr float kElbowAlong = 0.17f;  ///< metres from the shoulder, as is the next
inline constexpr float kWristAlong = 0.32f;
inline constexpr Vec3 kShoulder{0.122f, 0.895f, 0};
inline constexpr Vec3 kHip{0.074f, 0.55f, 0};
inline constexpr Vec3 kKnee{0.086f, 0.32f, 0.004f};
inline constexpr Vec3 kAnkle{0.094f, 0.075f, -0.005f};
inline constexpr Vec3 kEye{0.098f, 1.235f, 0.21f};

/// The point of the right arm's axis so many metres from the shoulder.
inline Vec3 OnArm(float along) {
    return kShoulder + kArmDirection * along;
}

/// A fault when there is no such bone.
int BoneIndex(std::string_view name);

/// Binds each vertex by where it lies, so that skin and clothes bend alike. Both legs pull at whatever lies within
/// `legBlend` metres of the middle: little for trousers, more for a skirt.
Mesh& BindToBody(Mesh& mesh, float legBlend = 0.02f);

/// A model of the bones alone: each one's node is its index.
Model Skeleton(const Physique& physique);
/// Draws the parts out from the form to the figure.
void AddSkinned(Model& skeleton, const Physique& physique, std::string name, std::vector<Part> parts);

/// Breathes, sways, blinks, looks about and waves.
Clip Idle(const Physique& physique);

}  // namespace art::doll
