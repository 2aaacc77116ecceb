/*
 * Gives the head as distance fields and the offsets that make one head differ from another. Skull
 * is the bare form; Head adds the nose and the ears, and OnFace lays things on the bare form. The
 * warp also asks Skull how far a point stands out, so that the nose and ear tips can be moved
 * without the skin beneath. Its offsets are worked out for the +X side only and given their side
 * back at the end.
 */
#include "art/figure/head.h"

namespace art::figure {
namespace {

using namespace sdf;

constexpr Vec3 kNoseTip{0, 1.549f, 0.159f};
constexpr Vec3 kNoseRoot{0, 1.548f, 0.128f};
constexpr Vec3 kCheek{0.085f, 1.51f, 0.085f};

/// 1 within `inner` metres of `center`, fading to 0 at `outer`.
float Near(Vec3 point, Vec3 center, float inner, float outer) {
    return SmoothStep(outer, inner, glm::distance(point, center));
}

Vec3 JawOffset(const HeadShape& shape, Vec3 p) {
    // The three bands reach down one after another, so the widening grows towards the jaw. At y =
    // 1.42 all are 1, and a stout of 1 moves x = 0.1 out by 0.1 * 0.34 = 34 mm.
    const float lower = SmoothStep(1.585f, 1.47f, p.y);
    const float corner = SmoothStep(1.54f, 1.43f, p.y);
    const float chin = SmoothStep(1.49f, 1.42f, p.y);
    const float front = SmoothStep(-0.05f, 0.08f, p.z);
    Vec3 offset{p.x * (shape.stout * (0.14f * lower + 0.2f * corner) + 0.3f * shape.squareJaw * corner), 0, 0};
    offset.y -= chin * (0.008f * shape.stout + 0.008f * shape.squareJaw);
    offset.z += chin * front * 0.012f * shape.squareJaw;
    offset.y -= SmoothStep(1.51f, 1.44f, p.y) * front * 0.017f * shape.jawDrop;
    return offset + Vec3(0.02f, 0.003f, 0.012f) * shape.cheeks * Near(p, kCheek, 0.01f, 0.075f);
}

Vec3 NoseOffset(const HeadShape& shape, Vec3 p) {
    // The second factor is 0 for points deeper than 4 mm in the skull and 1 from 20 mm outside it,
    // which spares the face round the nose.
    const float nose = Near(p, kNoseTip, 0.02f, 0.052f) * SmoothStep(-0.004f, 0.02f, Skull(p));
    Vec3 offset = (p - kNoseRoot) * nose * (0.4f * shape.stout + Vec3(0.6f, 0.25f, 0.15f) * shape.noseWidth);
    // Only what lies before z = 0.135 is lifted, and more towards the tip: there it is 0.024 at
    // most.
    const float jut = nose * std::max(p.z - 0.135f, 0.0f);
    // The forward part uses the size of the lift alone, so a nose turned down is drawn out as much
    // as one turned up.
    offset += Vec3(0, 0.45f * shape.noseLift, 0.3f * std::abs(shape.noseLift)) * jut;
    offset.z +=
        0.016f * shape.noseBridge * Near(p, {0, 1.577f, 0.152f}, 0.006f, 0.036f) * SmoothStep(0.022f, 0.006f, p.x);
    return offset;
}

}  // namespace

float Skull(Vec3 point) {
    float distance = SmoothMin(Ellipsoid(point, kCraniumCenter, kCraniumRadii),
                               Ellipsoid(point, {0, 1.513f, 0.022f}, {0.1f, 0.094f, 0.112f}), 0.05f);
    const float cheeks = SmoothMin(Sphere(point, {0.055f, 1.525f, 0.06f}, 0.054f),
                                   Sphere(point, {-0.055f, 1.525f, 0.06f}, 0.054f), 0.06f);
    distance = SmoothMin(distance, cheeks, 0.03f);
    return SmoothMin(distance, Ellipsoid(point, {0, 1.458f, 0.072f}, {0.04f, 0.03f, 0.04f}), 0.035f);
}

float Head(Vec3 point) {
    const Vec3 side = Mirrored(point);
    const float nose = SmoothMin(RoundCone(point, {0, 1.585f, 0.128f}, kNoseTip, 0.008f, 0.0175f),
                                 Sphere(side, {0.0145f, 1.543f, 0.147f}, 0.011f), 0.006f);
    // The larger of a shape and a negated one cuts the second out of the first, which hollows the
    // ear.
    const float ear = SmoothMax(Ellipsoid(side, {0.142f, 1.562f, -0.002f}, {0.025f, 0.036f, 0.021f}),
                                -Ellipsoid(side, {0.151f, 1.563f, 0.017f}, {0.012f, 0.021f, 0.014f}), 0.008f);
    return SmoothMin(SmoothMin(Skull(point), nose, 0.008f), ear, 0.01f);
}

Vertex OnFace(Vec2 front, float lift) {
    Vertex vertex = CastOnto(Skull, {front, 0.25f}, -kForward, 0.25f);
    // Moving along z by lift / normal.z raises the point by `lift` from a sloping surface. The
    // limit of 0.6 holds this in check on the steep sides: 3 mm becomes at most 5 mm.
    vertex.position.z += lift / std::max(vertex.normal.z, 0.6f);
    return vertex;
}

Vec3 HeadShape::Warp(Vec3 point) const {
    const Vec3 p = Mirrored(point);
    Vec3 offset = JawOffset(*this, p) + NoseOffset(*this, p);
    offset += Vec3(0.035f, 0.045f, -0.015f) * earTip * Square(Near(p, {0.162f, 1.595f, -0.004f}, 0, 0.06f)) *
              SmoothStep(0.001f, 0.012f, Skull(p));
    // Gives x its side back. The sign runs from -1 to 1 over the 8 mm round the middle and is 0 at
    // x = 0, so the surface is not torn there.
    offset.x *= SmoothStep(-0.004f, 0.004f, point.x) * 2 - 1;
    return point + offset;
}

}  // namespace art::figure
