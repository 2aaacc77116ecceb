// A cartoon skeleton and its veins, in one rigid piece for each bone of the rig, and the scan picture behind them.
#include "art/figure/head.h"
#include "art/figure/skeleton.h"
#include "art/figure/skinning.h"
#include "art/kit/canvas.h"
#include "art/kit/palette.h"
#include "art/kit/shapes.h"
#include "art/passenger/passenger.h"

namespace art::passenger {
namespace {

using namespace figure;
using namespace sdf;

constexpr Color kArtery = Rgb(0xFF4D6A);
constexpr Color kVein = Rgb(0x4F9BFF);

/// The bone of a dog's dreams, with two knobs at each end.
Mesh LongBone(Vec3 from, Vec3 to, float radius) {
    const Vec3 along = Normalized(to - from);
    // Square to both the bone and the view from the front, so the knobs of a pair show side by
    // side. A bone along kForward would have no such direction.
    const Vec3 aside = Normalized(glm::cross(along, kForward)) * radius * 0.95f;
    Mesh bone = Rod(from + along * radius * 2.0f, to - along * radius * 2.0f, radius, 6);
    // Knob centres lie 1.6 radii in and the knobs are 1.4 radii big, so a bone stops 0.2 radii
    // short of its joint: 3 mm for a radius of 0.015. The rod's ends, 2 radii in, are buried in
    // the knobs.
    for (const Vec3& end : {from + along * radius * 1.6f, to - along * radius * 1.6f}) {
        for (const float side : kSides) bone.Add(Ball(end + aside * side, radius * 1.4f, 6));
    }
    return bone;
}

Mesh Vertebrae(float from, float to, int count) {
    Mesh column;
    for (int i = 0; i < count; ++i) {
        // Half steps keep the balls off the ends of the range, so that columns which share an end
        // join without a doubled ball. Three from 1.32 to 1.42 stand at about 1.337, 1.37 and
        // 1.403.
        column.Add(Ball({0, Lerp(from, to, (i + 0.5f) / count), -0.025f}, {0.027f, 0.017f, 0.024f}, 6));
    }
    return column;
}

Mesh GrinningSkull() {
    const Field field = [](Vec3 p) {
        return SmoothMin(Ellipsoid(p, kCraniumCenter, kCraniumRadii - 0.012f),
                         RoundBox(p - Vec3(0, 1.485f, 0.05f), {0.066f, 0.05f, 0.06f}, 0.035f), 0.03f);
    };
    const auto mark = [&field](Vec2 at, Vec3 radii, Color color) {
        // Shoots back from in front of the face to find the surface. The flat ball is then turned
        // so that its thin z axis follows the normal, and it lies on the bone like a sticker.
        const Vertex spot = CastOnto(field, {at, 0.3f}, -kForward);
        return Ball({}, radii, 8).Paint(color).Transform(Compose(spot.position, LookRotation(spot.normal)));
    };
    Mesh half = mark({0.052f, 1.59f}, {0.036f, 0.04f, 0.008f}, kMidnight);
    half.Add(mark({0.007f, 1.535f}, {0.008f, 0.015f, 0.005f}, kMidnight));
    // These lines sit on the same parabola as the grin below, so a change to one needs the other:
    // at x = 0.049 both are 0.012 above the middle.
    for (const float x : {0.01f, 0.03f, 0.049f})
        half.Add(mark({x, 1.48f + 5 * x * x}, {0.003f, 0.019f, 0.004f}, kMidnight));
    const Path grin = [&field](float t) {
        const float x = 0.06f * t;
        return CastOnto(field, {x, 1.48f + 5 * x * x, 0.3f}, -kForward).position;
    };
    half.Add(Tube(grin, 0.003f, 4, 4).Paint(kMidnight));
    Mesh skull = MeshField(field, {{-0.16f, 1.4f, -0.17f}, {0.16f, 1.77f, 0.17f}}, 0.008f, 320);
    return skull.Add(Paired(half)).Transform(HeadToFigure());
}

Mesh Ribs() {
    Mesh half = LongBone({0.02f, 1.295f, 0.02f}, Joint("RightUpperArm"), 0.009f);
    for (const Vec2& rib : {Vec2(0.095f, 1.255f), Vec2(0.118f, 1.21f), Vec2(0.12f, 1.165f), Vec2(0.105f, 1.12f)}) {
        const Path arc = [rib](float t) {
            // Less than half a turn, from the spine at t = 0 round to about a quarter of rib.x at
            // t = 1, where the rib stops beside the breastbone. On the way it reaches out to
            // rib.x.
            const Vec2 around = OnCircle(0.46f * t);
            return Vec3(rib.x * around.y, rib.y - 0.02f * around.y, 0.025f - 0.062f * around.x);
        };
        half.Add(Tube(arc, 0.0105f, 7, 4));
    }
    return Paired(half).Add(Ball({0, 1.21f, 0.088f}, {0.02f, 0.075f, 0.01f}, 6)).Add(Vertebrae(1.12f, 1.32f, 5));
}

Mesh Pelvis() {
    const Mesh wing = Ball({}, {0.062f, 0.045f, 0.028f}, 8).Transform(Move({0.066f, 0.915f, -0.01f}) * TurnZ(35));
    return Paired(Mesh(wing).Add(Torus(0.024f, 0.011f, 8, 4), Move({0.035f, 0.845f, 0}) * TurnX(90)))
        .Add(Vertebrae(0.88f, 0.98f, 3));
}

Mesh HandBones() {
    Mesh hand = Ball({0.04f, 0, 0}, {0.036f, 0.012f, 0.032f}, 6);
    for (const Vec3& tip : {Vec3(0.08f, -0.02f, 0.078f), Vec3(0.15f, -0.015f, 0.047f), Vec3(0.158f, -0.015f, 0.015f),
                            Vec3(0.15f, -0.015f, -0.018f), Vec3(0.132f, -0.015f, -0.048f)}) {
        hand.Add(Capsule({0.05f, 0, tip.z * 0.4f}, tip, 0.007f, 4));
    }
    return hand.Transform(HandToFigure());
}

Mesh FootBones() {
    const Vec3 ankle = Joint("RightFoot");
    Mesh foot = Ball(ankle - Vec3(0, 0.04f, 0), 0.032f, 6);
    for (const float toe : {-0.028f, 0.0f, 0.028f}) {
        foot.Add(Capsule(ankle - Vec3(0, 0.035f, 0), {ankle.x + toe, 0.025f, 0.14f}, 0.011f, 4));
    }
    return foot;
}

/// An artery and a vein that run along a bone, one down either side of it, with a gentle wave. They leave its line at
/// one joint and come back to it at the next, so that they go on unbroken into the next bone however the joint bends.
Mesh Vessels(Vec3 from, Vec3 to, float spread) {
    const Vec3 aside = Normalized(glm::cross(to - from, kForward));
    Mesh vessels;
    for (const float side : kSides) {
        const Path path = [=](float t) {
            const float away = SmoothStep(0, 0.22f, t) * SmoothStep(1, 0.78f, t);
            // The width swells and shrinks twice, by a fifth. A quarter turn either way sets the
            // two sides half a turn apart, so that one bulges where the other draws in.
            const float wave = 1 + 0.2f * std::sin((2 * t + 0.25f * side) * 2 * kPi);
            return Lerp(from, to, t) + aside * side * wave * spread * away;
        };
        vessels.Add(Tube(path, 0.0055f, 12, 3).Paint(side < 0 ? kVein : kArtery, {0, 0.7f}));
    }
    return vessels;
}

Mesh Heart() {
    const Field field = [](Vec3 p) {
        // Mirroring the point makes two lobes out of one cone. Each is 0.028 round but only 0.022
        // from the middle, so they merge and leave a notch on top.
        return RoundCone(Mirrored(p), {0, -0.035f, 0}, {0.022f, 0.015f, 0}, 0.006f, 0.028f);
    };
    return MeshField(field, Bounds::Around({}, Vec3(0.14f)), 0.004f, 120)
        .Paint(kArtery, {0.6f, 0.5f})
        .Transform(Move({-0.045f, 1.2f, 0.095f}));
}

/// A glowing outline of the body in a frame, on a card that stands behind the skeleton.
Part ScanPicture() {
    constexpr Vec2 kHalfSize{0.5f, 1};
    constexpr float kMiddle = 0.95f;
    constexpr Color kGlow = Rgb(0x59E3FF);
    auto picture = std::make_shared<Canvas>(128, 256);
    picture->Set([&](Vec2 pixel) {
        const Vec2 at = (pixel / picture->Size() * 2.0f - 1.0f) * kHalfSize;
        // Folded at the middle and raised, so that -1..1 on the card becomes heights from -0.05 to
        // 1.95 in the figure's space.
        const Vec3 p{std::abs(at.x), at.y + kMiddle, 0};
        const float body = RoundCone(p, {0, 0.3f, 0}, {0, 1.2f, 0}, 0.24f, 0.33f);
        const float halo = SmoothMin(body, Sphere(p, {0, 1.58f, 0}, 0.22f), 0.1f);
        const float scanLine = static_cast<int>(pixel.y) % 4 < 2 ? 1 : 0.7f;
        // The box is cut at z = 0, far from its front and back, so only its outline counts. The
        // abs makes that a line, full within 4 mm and gone at 12, of which `corner` keeps four
        // pieces.
        const float frame = SmoothStep(0.012f, 0.004f, std::abs(RoundBox({at, 0}, {kHalfSize - 0.03f, 1}, 0.08f)));
        const bool corner = p.x > 0.28f && std::abs(at.y) > 0.78f;
        return WithAlpha(kGlow, std::max(0.3f * scanLine * SmoothStep(0.1f, -0.08f, halo), corner ? frame : 0));
    });
    return {Quad(kHalfSize).Transform(Move({0, kMiddle, -0.2f}) * TurnY(180)),
            {.name = "ScanPicture", .picture = picture, .transparent = true, .doubleSided = true, .unlit = true}};
}

Model XRayModel() {
    Model model;
    const auto add = [&model](const std::string& kind, const std::string& bone, Mesh mesh) {
        // Overwrites the finish of the whole skeleton, painted marks included, while the veins
        // keep the one from Paint.
        if (kind == "Skeleton") mesh.Edit([](Vertex& vertex) { vertex.surface = {0.2f, 0.45f, 0, 0}; });
        // Pieces arrive in the figure's space and are made relative to their bone here; the bone's
        // name ends the node's name.
        model.Add(kind + "_" + bone, mesh.Transform(FigureToBone(bone)), {.name = kind});
    };
    add("Skeleton", "Head", GrinningSkull());
    add("Skeleton", "Chest", Ribs().Add(Vertebrae(1.32f, 1.42f, 3)));
    add("Skeleton", "Hips", Pelvis().Add(Vertebrae(0.98f, 1.12f, 4)));
    add("Veins", "Chest", Heart().Add(Vessels({0, 0.88f, 0.02f}, {0, 1.4f, 0.02f}, 0.04f)));
    for (const std::string side : {"Left", "Right"}) {
        const auto limb = [&](const char* bone, const char* next, float radius) {
            add("Skeleton", side + bone, LongBone(Joint(side + bone), Joint(side + next), radius));
            // At its narrowest the wave still leaves 0.8 * 1.7 = 1.36 radii, so between the joints
            // the vessels' middle lines run outside the shaft.
            add("Veins", side + bone, Vessels(Joint(side + bone), Joint(side + next), radius * 1.7f));
        };
        limb("UpperArm", "LowerArm", 0.015f);
        limb("LowerArm", "Hand", 0.013f);
        limb("UpperLeg", "LowerLeg", 0.02f);
        limb("LowerLeg", "Foot", 0.017f);
        // Limbs come from the joints of their own side, but hands and feet are built as right
        // ones, so only these are mirrored.
        const Mat4 mirror = Scale({side == "Left" ? -1 : 1, 1, 1});
        add("Skeleton", side + "Hand", HandBones().Transform(mirror));
        add("Skeleton", side + "Foot", FootBones().Transform(mirror));
    }
    model.Add({.name = "ScanPicture", .parts = {ScanPicture()}});
    return model;
}

}  // namespace

void WriteXRay(Output& out) {
    out.Write("models/xray.glb", XRayModel());
}

}  // namespace art::passenger
