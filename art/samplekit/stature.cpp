/*
 * Maps points of the compact form to the adult figure, with one mapping for the body and another
 * for the head. DrawnOut applies both to a whole mesh and picks one for each vertex by its
 * strongest bone, so the mesh must be bound beforehand.
 */
#include "art/samplekit/stature.h"

#include "art/samplekit/rig.h"

namespace art::doll {
namespace {

constexpr float kLegStretch = 1.66f;
constexpr float kTrunkStretch = 1.33f;
constexpr float kArmStretch = 0.17f;  ///< on top of the trunk's
constexpr float kDepthStretch = 1.25f;
constexpr float kShoulderSlope = 0.028f;  ///< metres
constexpr Vec3 kFormChin{0, 0.98f, 0};
constexpr Vec3 kChin{0, 1.44f, 0.005f};
constexpr Vec3 kHeadScale{0.54f, 0.7f, 0.6f};

/// The soles keep their thickness.
float Height(float y) {
    // Up to 0.04 a height stays as it is, from there to the hip it grows by 1.66, and above by
    // 1.33. The hip at 0.55 comes to 0.04 + 1.66 * 0.51 = 0.887, and the three pieces meet without
    // a step.
    constexpr float kInstep = 0.04f;
    return std::min(y, kInstep) + kLegStretch * (std::clamp(y, kInstep, kHip.y) - kInstep) +
           kTrunkStretch * std::max(y - kHip.y, 0.0f);
}

bool IsOfHead(int bone) {
    return bone == BoneIndex("Head") || bone == BoneIndex("LeftEye") || bone == BoneIndex("RightEye");
}

}  // namespace

Vec3 OnBody(const Physique& physique, Vec3 point) {
    const float side = point.x < 0 ? -1.0f : 1.0f;
    const float arm = SmoothStep(-0.04f, 0.04f, NearerToArm(point)) * SmoothStep(0.52f, 0.57f, point.y);
    // Full on the arms, and on the trunk rising with height. It fades to 0 at the middle, where
    // `side` flips, so that the two halves do not part.
    const float shoulders = Lerp(SmoothStep(0.6f, 0.86f, point.y), 1.0f, arm) * SmoothStep(0, 0.15f, std::abs(point.x));
    // Stops growing at the wrist, so the hand is carried outward whole: 0.17 * 0.32 * 1.33 = 0.072
    // m along the arm.
    const float reach = arm * kArmStretch * std::clamp(AlongArm(point), 0.0f, kWristAlong);

    Vec3 figure{point.x * Lerp(1.27f, 1.3f, physique.feminine), Height(point.y), point.z * kDepthStretch};
    figure.x += side * shoulders * Lerp(0.05f, 0.012f, physique.feminine);
    figure.y -= kShoulderSlope * shoulders * SmoothStep(0.04f, 0.16f, std::abs(point.x));
    return figure + kArmDirection * Vec3(side, 1, 1) * reach * kTrunkStretch;
}

Vec3 OnHead(const Physique& physique, Vec3 point) {
    // Only below 1.24 do the two heads differ in width. At 1.10, halfway down, the factor is 1.03
    // for a `feminine` of 0 and 0.9 for 1.
    const float jaw = Lerp(1.0f, Lerp(1.06f, 0.8f, physique.feminine), SmoothStep(1.24f, 0.96f, point.y));
    // The form's chin lands on the figure's. The skull's top at 1.465 comes to 1.44 + 0.485 * 0.7
    // = 1.78.
    return kChin + (point - kFormChin) * kHeadScale * Vec3(jaw, 1, 1);
}

Mesh DrawnOut(const Physique& physique, const Mesh& mesh) {
    Mesh body = mesh;
    Mesh head = mesh;
    body.Deform([&](Vec3 point) { return OnBody(physique, point); });
    head.Deform([&](Vec3 point) { return OnHead(physique, point); });
    for (std::size_t i = 0; i < body.vertices.size(); ++i) {
        // The same index must mean the same vertex in both copies. A vertex is wholly of the head
        // or wholly of the body, with no blend between.
        if (IsOfHead(body.vertices[i].joints[0])) body.vertices[i] = head.vertices[i];
    }
    return body;
}

}  // namespace art::doll
