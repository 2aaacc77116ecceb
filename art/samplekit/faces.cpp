// Faces are laid on the skull layer by layer. In their mask, A is the irises, B the brows and lashes, and C the mouth.
#include "art/kit/shapes.h"
#include "art/samplekit/items.h"

namespace art::doll {
namespace {

constexpr Vec2 kEyeMiddle{kEye.x, kEye.y};
constexpr float kLayer = 0.0016f;  ///< metres between the layers of an eye

struct Face {
    Vec2 eye;        ///< radii
    float browTilt;  ///< metres by which the outer ends are raised
    Vec2 mouth;      ///< half its width, and how full the lips are
    bool freckles = false;
    bool moustache = false;
};

/// A line drawn on the face, which tapers towards both ends.
Mesh Stroke(const std::function<Vec2(float)>& line, float radius, float lift, int steps = 10) {
    // The root of a sine swells the tube in the middle. The floor of 0.002 leaves the ends at
    // about 4.5% of the radius, and keeps a sine that rounds to just below zero at t = 1 out of
    // the square root.
    return Tube([&](float t) { return OnFront(Skull, line(t), lift); },
                [=](float t) { return radius * std::sqrt(std::max(std::sin(t * kPi), 0.002f)); }, steps, 6);
}

Mesh Spot(Vec2 center, const Contour& shape, int layer, float glow) {
    // Layer 0 floats 1.6 mm off the skull and layer 4 floats 8 mm, so discs that share a centre
    // cover one another in a fixed order.
    const float lift = 0.0016f + kLayer * static_cast<float>(layer);
    return Patch(Skull, center, shape, lift, lift).Paint(engine::kWhite, {0, glow});
}

/// The right one.
Mesh Eye(Vec2 radii, bool lashes) {
    const Vec2 iris = radii.y * Vec2(1.2f, 0.94f);
    const Vec2 gaze = kEyeMiddle - Vec2(0.006f, 0);
    Mesh eye = Dyed(Spot(kEyeMiddle, Oval(radii, 22), 0, 0.7f), kUndyed);
    eye.Add(Dyed(Spot(gaze, Oval(iris, 20), 1, 0.2f), kShadeB));
    // A tenth smaller than the shade disc below, which leaves a ring of it. The edit replaces the
    // even 0.6 with a ramp, 0 in the upper iris and 1 in the lower, so the shade colour gathers
    // under the upper lid.
    eye.Add(Dyed(Spot(gaze, Oval(iris * 0.9f, 20), 2, 0.6f), kLightA).Edit([&](Vertex& vertex) {
        vertex.surface.w = InverseLerp(gaze.y + iris.y * 0.6f, gaze.y - iris.y * 0.7f, vertex.position.y);
    }));
    eye.Add(Dyed(Spot(gaze, Oval(iris * 0.54f), 3, 0).Paint(Rgb(0x1A1430)), kUndyed));

    const auto rim = [=](float turns) { return kEyeMiddle + OnCircle(turns) * radii; };
    eye.Add(
        Dyed(Stroke([&](float t) { return rim(t * 0.56f - 0.05f); }, lashes ? 0.0075f : 0.0055f, 0.004f, 14), kShadeB));
    for (const float turns : {0.03f, 0.09f}) {
        // The factor t - 0.3 starts the lash inside the rim, so that it crosses the lid line: x
        // runs from -0.010 to +0.024.
        const auto lash = [&](float t) { return rim(turns) + Vec2(0.034f, 0.022f * t + turns * 0.06f) * (t - 0.3f); };
        if (lashes) eye.Add(Dyed(Stroke(lash, 0.0052f, 0.004f, 5), kShadeB));
    }
    return eye;
}

/// Lies flat under the right eye, and shows when a blink shrinks the eye away.
Mesh ClosedLid(Vec2 radii) {
    // The arch is zero at both ends, so the strip narrows to points there. With a radius of 0.024
    // its middle spans 14.4 to 6.4 mm below the centre. The lift of 0.3 mm stays under the 1.6 mm
    // of the lowest eye layer, which hides the strip while the eye is open.
    const Mesh line = Grid(8, 1, [=](float u, float v) {
        const float arch = std::sin(u * kPi);
        const Vec2 offset((2 * u - 1) * radii.x * 0.92f, arch * (0.008f * v - radii.y * 0.6f));
        return Vertex{OnFront(Skull, kEyeMiddle + offset, 0.0003f), kForward};
    });
    return Dyed(line, kShadeB);
}

/// Both eyes catch the light on the same side.
Mesh Eyes(Vec2 radii, bool lashes) {
    const Mesh right = Eye(radii, lashes);
    Mesh eyes;
    for (const float side : kSides) {
        const Vec2 gaze = (kEyeMiddle - Vec2(0.006f, 0)) * Vec2(side, 1);
        // Only this part is mirrored. The two highlights are added afterwards with offsets that
        // ignore `side`, and each eye gets its own bone so that the idle clip can blink it by
        // scale.
        Mesh eye = Mesh().Add(right, Scale({side, 1, 1}));
        eye.Add(Dyed(Spot(gaze + radii * Vec2(0.2f, 0.3f), Oval({0.0065f, 0.005f}, 8), 4, 1), kUndyed));
        eye.Add(Dyed(Spot(gaze - radii * Vec2(0.2f, 0.36f), Oval({0.0035f, 0.0027f}, 6), 4, 1), kUndyed));
        eyes.Add(eye.BindTo(BoneIndex(side < 0 ? "LeftEye" : "RightEye")));
    }
    return eyes;
}

/// Closed, in a slight smile.
Mesh Mouth(Vec2 size) {
    constexpr float kHeight = 1.088f;
    const auto line = [](float halfWidth, float bow) {
        // The ends lie 12 mm above kHeight whatever the bow, so both lips and the parting finish
        // at one height; the bow sets the middle. Values are captured by copy because this lambda
        // outlives the call that makes it.
        return [=](float t) {
            const float across = 2 * t - 1;
            return Vec2(across * halfWidth, kHeight + Lerp(bow, 0.012f, Square(across)));
        };
    };
    Mesh mouth = Dyed(Stroke(line(size.x, size.y * 0.8f), size.y * 0.8f, 0), kLightC, 0.4f);
    mouth.Add(Dyed(Stroke(line(size.x * 0.94f, -size.y), size.y, 0), kLightC, 0.4f));
    return mouth.Add(Dyed(Stroke(line(size.x * 1.08f, 0), 0.004f, size.y * 0.6f), kShadeC));
}

/// Those of the right cheek.
Mesh Freckles() {
    Mesh freckles;
    for (const Vec2& place : {Vec2(0.085f, 1.178f), Vec2(0.11f, 1.166f), Vec2(0.135f, 1.178f), Vec2(0.15f, 1.16f)})
        freckles.Add(Spot(place, Oval({0.0045f, 0.0035f}, 7), 0, 0).Paint(Rgb(0xC89480), kSkinFinish));
    return freckles;
}

/// Shades the jaw, the chin and the upper lip.
void AddStubble(Mesh& skin) {
    skin.Edit([](Vertex& vertex) {
        const Vec3 p = vertex.position;
        // The edge climbs from 1.125 at the middle to 1.185 at the sides. The limits below are
        // given in falling order, so growth rises downwards: at the middle it is 0 above 1.145 and
        // full below 1.11.
        const float edge = 1.125f + 0.06f * SmoothStep(0.1f, 0.22f, std::abs(p.x));
        const float growth = SmoothStep(edge + 0.02f, edge - 0.015f, p.y) * SmoothStep(-0.02f, 0.07f, p.z);
        vertex.color *= Lerp(Vec4(1), ToLinear(Rgb(0xB0B0BC)), growth);
    });
}

Item Head(const Physique& physique, const Face& face, const char* material, const Swatches& swatches) {
    const bool feminine = physique.feminine > 0;
    const float browHeight = kEye.y + face.eye.y + 0.02f;
    const auto brow = [&](float t) {
        return Bezier<Vec2>({0.04f, browHeight}, {0.115f, browHeight + 0.022f}, {0.165f, browHeight + face.browTilt},
                            t);
    };
    Mesh features = Mouth(face.mouth).Add(Paired(Dyed(Stroke(brow, feminine ? 0.0075f : 0.014f, 0), kLightB)));
    features.Add(Paired(ClosedLid(face.eye)));
    if (face.moustache) {
        // Starts 4 mm past the middle, so that the two halves overlap once paired.
        const auto curl = [](float t) { return Bezier<Vec2>({-0.004f, 1.128f}, {0.07f, 1.1f}, {0.12f, 1.135f}, t); };
        // Swells from 2 mm to about 16 mm a quarter of the way along, then thins to 0.3 mm.
        const auto girth = [](float t) { return 0.036f * std::sqrt(t + 0.002f) * (1.02f - t) * (1.4f - t); };
        const Mesh half = Tube([&](float t) { return OnFront(Skull, curl(t), 0.008f); }, girth, 12, 8);
        features.Add(Paired(Dyed(half, kLightB)));
    }
    // BindTo comes before the eyes are added: they carry bones of their own, and binding the whole
    // mesh afterwards would tie them to the head.
    features.BindTo(BoneIndex("Head")).Add(Eyes(face.eye, feminine)).Add(SuitCollar(physique));
    Mesh skin = BareHead(physique);
    if (!feminine) AddStubble(skin);
    if (face.freckles) skin.Add(Paired(Freckles()).BindTo(BoneIndex("Head")));

    Material paint = MaskMaterial(material, swatches);
    paint.vectors["_MaskRemap"] = {0, 1, -2, -1};  // a face keeps its colours in any light
    return {{{skin, SkinMaterial()}, {features, paint}}, {"Torso_Head"}};
}

}  // namespace

Item BrightFace(const Physique& physique) {
    const bool feminine = physique.feminine > 0;
    const Face face{
        .eye = {0.047f, feminine ? 0.024f : 0.022f}, .browTilt = 0.002f, .mouth = {0.07f, feminine ? 0.012f : 0.007f}};
    return Head(physique, face, feminine ? "bright face" : "stubbled face",
                {0x5CD2F5, 0x1F4FA8, 0x74402A, 0x2C1A24, feminine ? 0xD82C48U : 0xC88070U, 0x6C2030});
}

Item FreckledFace(const Physique& physique) {
    const Face face{.eye = {0.049f, 0.023f}, .browTilt = 0.008f, .mouth = {0.074f, 0.011f}, .freckles = true};
    return Head(physique, face, "freckled face", {0x8CE070, 0x1C7048, 0xA85428, 0x34201C, 0xB03C64, 0x601C38});
}

Item WhiskeredFace(const Physique& physique) {
    const Face face{.eye = {0.045f, 0.021f}, .browTilt = 0.008f, .mouth = {0.06f, 0.008f}, .moustache = true};
    return Head(physique, face, "whiskered face", {0xE0A040, 0x6A3418, 0x74402A, 0x2C1A24, 0xC88070, 0x6C2030});
}

}  // namespace art::doll
