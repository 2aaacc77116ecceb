/*
 * Models the body and the skull as distance fields in metres, negative inside, from ellipsoids and
 * round cones melted together. `feminine` blends between a male and a female build, while the
 * skull takes no physique and so is the same for both. Trunk, limbs and feet are separate fields,
 * which Upper, Lower and Whole join with blends of their own. The functions at the end select
 * regions instead, and are positive where their condition holds.
 */
#include "art/samplekit/physique.h"

#include "art/samplekit/rig.h"

namespace art::doll {

using namespace sdf;

float Physique::Trunk(Vec3 point) const {
    point = Mirrored(point);
    const auto radii = [this](Vec3 male, Vec3 female) { return Lerp(male, female, feminine); };
    // His chest is broad and deep, his waist hardly narrower and his hips narrower still; her waist is drawn in
    // between the bust and the hips.
    const float chest = Ellipsoid(point, {0, 0.82f, Lerp(0.008f, 0.004f, feminine)},
                                  radii({0.13f, 0.12f, 0.104f}, {0.1f, 0.115f, 0.082f}));
    // An added distance shrinks a shape: at feminine 0 the bust loses 3 cm and sinks into the
    // chest.
    const float bust = Ellipsoid(point, {0, 0.815f, 0.036f}, {0.094f, 0.052f, 0.074f}) + 0.03f * (1 - feminine);
    const float belly = Ellipsoid(point, {0, 0.7f, 0.004f}, radii({0.118f, 0.12f, 0.097f}, {0.086f, 0.12f, 0.076f}));
    const float pelvis = Ellipsoid(point, {0, 0.575f, Lerp(-0.002f, -0.008f, feminine)},
                                   radii({0.106f, 0.08f, 0.088f}, {0.13f, 0.09f, 0.1f}));
    const float yoke = RoundCone(point, {0, 0.9f, -0.005f}, kShoulder - Vec3(0.02f, 0.004f, 0), 0.045f, 0.04f);
    const float neck = RoundCone(point, {0, 0.92f, -0.005f}, {0, 1.04f, 0}, 0.05f, 0.05f) + 0.007f * feminine;
    const float torso = SmoothMin(SmoothMin(SmoothMin(chest, bust, 0.02f), belly, 0.035f), pelvis, 0.04f);
    return SmoothMin(torso, SmoothMin(yoke, neck, 0.025f), 0.025f);
}

float Physique::Arms(Vec3 point) const {
    return RoundCone(Mirrored(point), OnArm(0), OnArm(kWristAlong), Lerp(0.049f, 0.041f, feminine),
                     Lerp(0.033f, 0.029f, feminine));
}

float Physique::Legs(Vec3 point) const {
    point = Mirrored(point);
    const float knee = Lerp(0.051f, 0.046f, feminine);
    const float calf = Ellipsoid(point, Lerp(kKnee, kAnkle, 0.3f) - kForward * 0.005f, {knee, 0.09f, knee});
    const float shin = SmoothMin(RoundCone(point, kKnee, kAnkle, knee, 0.034f), calf + 0.002f, 0.01f);
    const Vec3 thighTop = kHip - kRight * Lerp(0.008f, 0.0f, feminine);
    // Thigh and shin have the same radius at the knee, so a plain minimum joins them there.
    return std::min(RoundCone(point, thighTop, kKnee, Lerp(0.06f, 0.068f, feminine), knee), shin);
}

float Physique::Feet(Vec3 point) const {
    point = Mirrored(point);
    const Vec3 heel{kAnkle.x, 0.036f, -0.012f};
    const Vec3 toes{kAnkle.x + 0.012f, 0.026f, 0.085f};
    // At feminine 0 the heel ball reaches 4 mm below the floor (0.036 - 0.04); the cut at y = 0
    // makes a flat sole.
    return SmoothMax(RoundCone(point, heel, toes, 0.04f, 0.043f) + 0.003f * feminine, -point.y, 0.015f);
}

float Physique::Upper(Vec3 point) const {
    return SmoothMin(Trunk(point), Arms(point), 0.014f);
}

float Physique::Lower(Vec3 point) const {
    return SmoothMin(Trunk(point), Legs(point), 0.02f);
}

float Physique::Whole(Vec3 point) const {
    return SmoothMin(SmoothMin(Upper(point), Legs(point), 0.02f), Feet(point), 0.03f);
}

float Skull(Vec3 point) {
    const float cheeks = Ellipsoid(point, {0, 1.15f, 0.025f}, {0.195f, 0.135f, 0.185f});
    const float jaw = RoundCone(Mirrored(point), {0.125f, 1.095f, 0}, {0.025f, 1.048f, 0.118f}, 0.06f, 0.064f);
    return SmoothMin(Ellipsoid(point, kSkullCenter, kSkullRadii), SmoothMin(cheeks, jaw, 0.04f), 0.03f);
}

float AlongArm(Vec3 point) {
    return glm::dot(Mirrored(point) - kShoulder, kArmDirection);
}

float NearerToArm(Vec3 point) {
    constexpr Physique kAverage{0.5f};
    // Positive where the arm is nearer than the trunk and legs. A fixed average build keeps the
    // border the same for every physique.
    return kAverage.Lower(point) - kAverage.Arms(point);
}

Field ArmsBeyond(float along) {
    // The smaller of the two is positive only where both conditions hold: 0.05 past `along` but
    // 0.02 nearer to the trunk gives -0.02.
    return [along](Vec3 point) { return std::min(AlongArm(point) - along, NearerToArm(point)); };
}

Field Above(float height) {
    return [height](Vec3 point) { return point.y - height; };
}

Field Below(float height) {
    return [height](Vec3 point) { return height - point.y; };
}

}  // namespace art::doll
