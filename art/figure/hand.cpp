/*
 * Shapes the right hand as a distance field, turns it into a mesh and ties it to the bones. The
 * palm and the nearest digit are blended into one field, and the same two distances later tell
 * Bind which bone a vertex follows. Bind measures in the hand's own space, where the fingers point
 * along +X, so it must run before the hand is moved to the figure.
 */
#include <array>

#include "art/figure/physique.h"
#include "art/figure/skeleton.h"
#include "art/figure/skinning.h"

namespace art::figure {
namespace {

using namespace sdf;

// Two tapered pieces that meet at `middle` with one radius. The bone's name gets a "1" for the
// piece at the knuckle and a "2" for the tip.
struct Digit {
    const char* bone;
    Vec3 knuckle;
    Vec3 middle;
    Vec3 tip;
    float baseRadius = 0.0125f;
    float radius = 0.0115f;

    float Distance(Vec3 point) const {
        return std::min(RoundCone(point, knuckle, middle, baseRadius, radius),
                        RoundCone(point, middle, tip, radius, radius * 0.94f));
    }
};

constexpr std::array<Digit, 5> kDigits{{
    {"RightThumb", {0.025f, -0.006f, 0.022f}, {0.055f, -0.016f, 0.062f}, {0.083f, -0.02f, 0.08f}, 0.021f, 0.0142f},
    {"RightIndex", {0.086f, 0, 0.033f}, {0.124f, -0.008f, 0.042f}, {0.152f, -0.02f, 0.049f}},
    {"RightFingers", {0.088f, 0, 0.011f}, {0.128f, -0.008f, 0.013f}, {0.16f, -0.022f, 0.015f}},
    {"RightFingers", {0.086f, 0, -0.012f}, {0.123f, -0.009f, -0.016f}, {0.152f, -0.023f, -0.019f}},
    {"RightFingers", {0.08f, 0, -0.033f}, {0.112f, -0.008f, -0.043f}, {0.134f, -0.019f, -0.05f}},
}};

float Palm(Vec3 point) {
    return SmoothMin(RoundBox(point - Vec3(0.056f, 0, 0), {0.042f, 0.018f, 0.043f}, 0.017f),
                     RoundCone(point, {-0.004f, 0, 0}, {0.035f, 0, 0}, 0.0255f, 0.021f), 0.02f);
}

const Digit& NearestDigit(Vec3 point) {
    return *std::ranges::min_element(kDigits, {}, [point](const Digit& digit) { return digit.Distance(point); });
}

void Bind(Vertex& vertex) {
    const Vec3 point = vertex.position;
    const Digit& digit = NearestDigit(point);
    const Vec3 along = Normalized(digit.middle - digit.knuckle);
    // A vertex follows the digit only if it is past the knuckle and also not much nearer to the
    // palm: the second factor is 1 up to 4 mm and 0 from 12 mm.
    const float onDigit = SmoothStep(-0.012f, 0.014f, glm::dot(point - digit.knuckle, along)) *
                          SmoothStep(0.012f, 0.004f, digit.Distance(point) - Palm(point));
    // A part of onDigit, so onDigit - onTip below can't fall under 0.
    const float onTip = onDigit * SmoothStep(-0.012f, 0.012f, glm::dot(point - digit.middle, along));
    const float onArm = SmoothStep(0.018f, -0.022f, point.x);
    Influences influences;
    influences.Add("RightLowerArm", onArm);
    // The four weights add up to 1. With onDigit 0.8, onTip 0.3 and onArm 0 they are 0, 0.2, 0.5
    // and 0.3.
    influences.Add("RightHand", 1 - onDigit - onArm);
    influences.Add(std::string(digit.bone) + "1", onDigit - onTip);
    influences.Add(std::string(digit.bone) + "2", onTip);
    influences.ApplyTo(vertex);
}

}  // namespace

Mesh Hand(float padding) {
    constexpr int kTriangles = 340;
    const Field field = [](Vec3 p) { return SmoothMin(Palm(p), NearestDigit(p).Distance(p), 0.01f); };
    Mesh hand = MeshField(field, {{-0.05f, -0.06f, -0.08f}, {0.2f, 0.05f, 0.12f}}, 0.003f, kTriangles);
    hand.Edit(Bind).Transform(HandToFigure());
    Mesh stout = hand;
    stout.Edit([](Vertex& vertex) {
        // Swells by 6 mm up to 0.49 m along the arm and by 2.5 mm from 0.57 m on.
        vertex.position += vertex.normal * Lerp(0.006f, 0.0025f, SmoothStep(0.49f, 0.57f, AlongArm(vertex.position)));
    });
    return AddGenderShape(hand, stout).Edit([padding](Vertex& vertex) { vertex.position += vertex.normal * padding; });
}

}  // namespace art::figure
