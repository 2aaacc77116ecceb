#include "art/posing/limb.h"

#include <algorithm>

namespace art::posing {
namespace {

constexpr float kSoftness = 0.008f;  ///< metres before full length at which a limb starts to fall short
constexpr float kShortestReach = 0.08f;

float Softened(float distance, float length) {
    const float beyond = distance - (length - kSoftness);
    return beyond <= 0 ? std::max(distance, kShortestReach) : length - kSoftness * std::exp(-beyond / kSoftness);
}

/// Degrees of a triangle's corner between sides `a` and `b`.
float Corner(float a, float b, float opposite) {
    return Degrees(std::acos(std::clamp((a * a + b * b - opposite * opposite) / (2 * a * b), -1.0f, 1.0f)));
}

}  // namespace

Limb::Turns Limb::Reach(Vec3 reach, Vec3 pole) const {
    const float distance = Softened(glm::length(reach), upperLength + lowerLength);
    const Vec3 along = Normalized(reach);
    const Vec3 hinge = Normalized(glm::cross(pole, along));
    const Quat straight = glm::quat_cast(Mat3(hinge, along, glm::cross(hinge, along)));
    return {straight * AngleAxis(-Corner(upperLength, distance, lowerLength), kRight),
            straight * AngleAxis(Corner(lowerLength, distance, upperLength), kRight)};
}

}  // namespace art::posing
