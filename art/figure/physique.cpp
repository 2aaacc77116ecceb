/*
 * Models a build as distance fields, negative inside, put together from ellipsoids and tapered
 * limbs whose sizes change linearly with `fullness` and `feminine`. The trunk, arm and leg are
 * described for the right side only; `Whole` folds a point over to that side and melts the three
 * together. Joints come from the skeleton's rest pose, so the flesh follows the rig. The free
 * functions turn two builds into a morph and measure along the arm or out of a field.
 */
#include "art/figure/physique.h"

#include "art/figure/skeleton.h"

namespace art::figure {
namespace {

using namespace sdf;

/// Looked up once: fields are sampled millions of times.
struct Joints {
    Vec3 shoulder = Joint("RightUpperArm");
    Vec3 elbow = Joint("RightLowerArm");
    Vec3 wrist = Joint("RightHand");
    Vec3 hip = Joint("RightUpperLeg");
    Vec3 knee = Joint("RightLowerLeg");
    Vec3 ankle = Joint("RightFoot");
};

const Joints& RightSide() {
    static const Joints joints;
    return joints;
}

}  // namespace

float Physique::Ribcage(Vec3 point) const {
    const Vec3 radii{0.158f - 0.03f * feminine + 0.025f * fullness, 0.16f,
                     0.115f - 0.018f * feminine + 0.04f * fullness};
    return Ellipsoid(point, {0, 1.18f, 0.012f * fullness}, radii);
}

float Physique::Trunk(Vec3 point) const {
    // The yoke reaches only the right shoulder, so a point on the left has to be mirrored before
    // it gets here.
    const float yoke = RoundCone(point, {0, 1.295f, -0.016f}, RightSide().shoulder - Vec3(0.025f, 0.006f, 0),
                                 0.048f + 0.014f * fullness, 0.041f + 0.02f * fullness);
    const float belly = Ellipsoid(point, {0, 1.02f, 0.005f + 0.045f * fullness},
                                  {0.135f - 0.03f * feminine + 0.078f * fullness, 0.16f + 0.02f * fullness,
                                   0.105f - 0.018f * feminine + 0.092f * fullness});
    const float pelvis = Ellipsoid(point, {0, 0.875f, -0.008f},
                                   {0.15f + 0.008f * feminine + 0.035f * fullness, 0.115f, 0.108f + 0.035f * fullness});
    const float neckRadius = 0.052f - 0.01f * feminine + 0.016f * fullness;
    const float neck = RoundCone(point, {0, 1.3f, -0.015f}, {0, 1.47f, -0.008f}, neckRadius + 0.003f, neckRadius);
    const float chest = SmoothMin(Ribcage(point), yoke, 0.04f);
    return SmoothMin(SmoothMin(chest, SmoothMin(belly, pelvis, 0.04f), 0.05f), neck, 0.02f);
}

float Physique::Arm(Vec3 point) const {
    const Joints& joints = RightSide();
    const float girth = 1.04f - 0.13f * feminine + 0.24f * fullness;
    const Vec3 top = joints.shoulder - Vec3(0.012f * feminine - 0.008f * fullness, 0.012f, 0);
    // At the elbow the radii are 0.044 and 0.045 of the girth, so a plain minimum leaves hardly a
    // step.
    return std::min(RoundCone(point, top, joints.elbow, 0.051f * girth, 0.044f * girth),
                    RoundCone(point, joints.elbow, joints.wrist, 0.045f * girth, 0.028f + 0.006f * fullness));
}

float Physique::Leg(Vec3 point) const {
    const Joints& joints = RightSide();
    const float girth = 0.98f + 0.2f * fullness;
    const Vec3 top = joints.hip + Vec3(0.016f * fullness - 0.006f, 0, 0);
    const float thigh = RoundCone(point, top, joints.knee, 0.08f * girth, 0.054f * girth);
    const float shin = RoundCone(point, joints.knee, joints.ankle, 0.052f * girth, 0.031f + 0.004f * fullness);
    const float calf = Ellipsoid(point, Lerp(joints.knee, joints.ankle, 0.32f) - Vec3(0, 0, 0.01f),
                                 {0.05f * girth, 0.11f, 0.052f * girth});
    return std::min(thigh, SmoothMin(shin, calf, 0.015f));
}

float Physique::Whole(Vec3 point) const {
    point = Mirrored(point);
    // Arm and trunk blend over 25 mm up to a height of 1.22, but over only 4 mm from 1.29 upwards,
    // which rounds the armpit without swelling the top of the shoulder.
    return SmoothMin(SmoothMin(Trunk(point), Arm(point), Lerp(0.025f, 0.004f, SmoothStep(1.22f, 1.29f, point.y))),
                     Leg(point), 0.025f);
}

Mesh& AddGenderShape(Mesh& slim, const Mesh& stout) {
    constexpr float kShareAtFullWeight = 0.5f;
    Morph& morph = slim.AddMorph(kGenderShape, stout).morphs.back();
    // Where the stout mesh lies 4 cm further out, a weight of 100 moves the vertex 2 cm and 200
    // all 4.
    for (Vec3& delta : morph.positions) delta *= kShareAtFullWeight;
    for (Vec3& delta : morph.normals) delta *= kShareAtFullWeight;
    return slim;
}

float AlongArm(Vec3 point) {
    // A projection onto a unit vector: the elbow comes out at 0.255, and points above the joint
    // are negative.
    return glm::dot(Mirrored(point) - RightSide().shoulder, ArmDirection());
}

Vec3 CastOutwards(const Field& field, Vec3 origin, Vec3 direction) {
    // The result overshoots the surface by up to this much. The ray must reach a value of zero or
    // more, as nothing else ends the loop.
    constexpr float kStep = 0.0005f;
    while (field(origin) < 0) origin += direction * kStep;
    return origin;
}

}  // namespace art::figure
