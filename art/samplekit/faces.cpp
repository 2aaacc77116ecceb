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
    Vec2 mouth;      ///< half its width, and its depth
    bool freckles = false;
    bool moustache = false;
};

/// A line drawn on the face, which tapers towards both ends.
Mesh Stroke(const std::function<Vec2(float)>& line, float radius, float lift, int steps = 10) {
    return Tube([&](float t) { return OnFront(Skull, line(t), lift); },
                [=](float t) { return radius * std::sqrt(std::max(std::sin(t * kPi), 0.002f)); }, steps, 6);
}

Mesh Spot(Vec2 center, const Contour& shape, int layer, float glow) {
    const float lift = 0.0016f + kLayer * static_cast<float>(layer);
    return Patch(Skull, center, shape, lift, lift).Paint(engine::kWhite, {0, glow});
}

/// The right one.
Mesh Eye(Vec2 radii, bool lashes) {
    const Vec2 iris = radii * Vec2(0.76f, 0.82f);
    const Vec2 gaze = kEyeMiddle - Vec2(0.006f, 0);
    Mesh eye = Dyed(Spot(kEyeMiddle, Oval(radii, 22), 0, 0.7f), kUndyed);
    eye.Add(Dyed(Spot(gaze, Oval(iris, 20), 1, 0.2f), kShadeB));
    eye.Add(Dyed(Spot(gaze, Oval(iris * 0.9f, 20), 2, 0.6f), kLightA).Edit([&](Vertex& vertex) {
        vertex.surface.w = InverseLerp(gaze.y + iris.y * 0.6f, gaze.y - iris.y * 0.7f, vertex.position.y);
    }));
    eye.Add(Dyed(Spot(gaze, Oval(iris * 0.54f), 3, 0).Paint(Rgb(0x1A1430)), kUndyed));

    const auto rim = [=](float turns) { return kEyeMiddle + OnCircle(turns) * radii; };
    eye.Add(
        Dyed(Stroke([&](float t) { return rim(t * 0.56f - 0.05f); }, lashes ? 0.0085f : 0.0065f, 0.004f, 14), kShadeB));
    for (const float turns : {0.06f, 0.125f}) {
        const auto lash = [&](float t) { return rim(turns) + Vec2(0.034f, 0.022f * t + turns * 0.06f) * (t - 0.3f); };
        if (lashes) eye.Add(Dyed(Stroke(lash, 0.0052f, 0.004f, 5), kShadeB));
    }
    return eye;
}

/// Lies flat under the right eye, and shows when a blink shrinks the eye away.
Mesh ClosedLid(Vec2 radii) {
    const Mesh line = Grid(8, 1, [=](float u, float v) {
        const float arch = std::sin(u * kPi);
        const Vec2 offset((2 * u - 1) * radii.x * 0.92f, arch * (0.012f * v - 0.022f));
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
        Mesh eye = Mesh().Add(right, Scale({side, 1, 1}));
        eye.Add(Dyed(Spot(gaze + radii * Vec2(0.28f, 0.36f), Oval(Vec2(0.0125f), 12), 4, 1), kUndyed));
        eye.Add(Dyed(Spot(gaze - radii * Vec2(0.3f, 0.36f), Oval(Vec2(0.006f), 8), 4, 1), kUndyed));
        eyes.Add(eye.BindTo(BoneIndex(side < 0 ? "LeftEye" : "RightEye")));
    }
    return eyes;
}

Mesh Mouth(Vec2 size) {
    constexpr Vec2 kMiddle{0, 1.1f};
    Contour smile = Oval(size, 24);
    for (Vec2& point : smile)
        point.y = (point.y > 0 ? point.y * 0.05f : point.y) + 0.012f * Square(point.x / size.x) + 0.008f;
    Mesh mouth = Dyed(Spot(kMiddle, smile, 0, 0.1f), kShadeC);
    mouth.Add(Dyed(Spot(kMiddle + Vec2(0, 0.008f - size.y * 0.7f), Oval(size * Vec2(0.5f, 0.27f)), 1, 0.4f), kLightC));
    Contour teeth = Oval({size.x * 0.74f, 0.0055f});
    for (Vec2& point : teeth) point.y += 0.008f * Square(point.x / size.x);
    return mouth.Add(Dyed(Spot(kMiddle + Vec2(0, 0.0045f), teeth, 1, 0.7f), kUndyed));
}

/// The right cheek's blush, which fades into the skin, and its freckles.
Mesh Cheek(bool freckles) {
    constexpr Vec2 kMiddle{0.142f, 1.128f};
    constexpr Vec2 kRadii{0.046f, 0.03f};
    Mesh cheek =
        Patch(Skull, kMiddle, Oval(kRadii), 0.0003f, 0.0008f)
            .Paint(
                [&](Vec3 p) {
                    return Lerp(Rgb(0xFFC6CC), engine::kWhite, Square(glm::length((Vec2(p) - kMiddle) / kRadii)));
                },
                kSkinFinish);
    for (const Vec2& place :
         {Vec2(-0.04f, 0.006f), Vec2(-0.018f, -0.004f), Vec2(0.004f, 0.006f), Vec2(0.016f, -0.01f)}) {
        if (freckles) cheek.Add(Spot(kMiddle + place, Oval(Vec2(0.0045f), 7), 0, 0).Paint(Rgb(0xC89480), kSkinFinish));
    }
    return cheek;
}

Item Head(const Physique& physique, const Face& face, const char* material, const Swatches& swatches) {
    const bool feminine = physique.feminine > 0;
    const float browHeight = kEye.y + face.eye.y + 0.022f;
    const auto brow = [&](float t) {
        return Bezier<Vec2>({0.055f, browHeight}, {0.1f, browHeight + 0.022f}, {0.15f, browHeight + face.browTilt}, t);
    };
    Mesh features = Mouth(face.mouth).Add(Paired(Dyed(Stroke(brow, feminine ? 0.007f : 0.012f, 0), kLightB)));
    features.Add(Paired(ClosedLid(face.eye)));
    if (face.moustache) {
        const auto curl = [](float t) { return Bezier<Vec2>({-0.004f, 1.136f}, {0.06f, 1.1f}, {0.1f, 1.142f}, t); };
        const auto girth = [](float t) { return 0.036f * std::sqrt(t + 0.002f) * (1.02f - t) * (1.4f - t); };
        const Mesh half = Tube([&](float t) { return OnFront(Skull, curl(t), 0.008f); }, girth, 12, 8);
        features.Add(Paired(Dyed(half, kLightB)));
    }
    features.BindTo(BoneIndex("Head")).Add(Eyes(face.eye, feminine));
    const Mesh skin = BareHead(physique).Add(Paired(Cheek(face.freckles)).BindTo(BoneIndex("Head")));

    Material paint = MaskMaterial(material, swatches);
    paint.vectors["_MaskRemap"] = {0, 1, -2, -1};  // a face keeps its colours in any light
    return {{{skin, SkinMaterial()}, {features, paint}}, {"Torso_Head"}};
}

}  // namespace

Item BrightFace(const Physique& physique) {
    const Face face{.eye = {0.05f, Lerp(0.053f, 0.059f, physique.feminine)},
                    .browTilt = -0.006f,
                    .mouth = {Lerp(0.054f, 0.044f, physique.feminine), 0.04f}};
    return Head(physique, face, "bright face", {0x5CD2F5, 0x1F4FA8, 0x74402A, 0x2C1A24, 0xFF7C88, 0x7C2238});
}

Item FreckledFace(const Physique& physique) {
    const Face face{.eye = {0.052f, 0.049f}, .browTilt = 0.008f, .mouth = {0.056f, 0.028f}, .freckles = true};
    return Head(physique, face, "freckled face", {0x8CE070, 0x1C7048, 0xA85428, 0x34201C, 0xFF8C80, 0x8C2838});
}

Item WhiskeredFace(const Physique& physique) {
    const Face face{.eye = {0.045f, 0.045f}, .browTilt = 0.008f, .mouth = {0.04f, 0.036f}, .moustache = true};
    return Head(physique, face, "whiskered face", {0xE0A040, 0x6A3418, 0x74402A, 0x2C1A24, 0xFF7C88, 0x7C2238});
}

}  // namespace art::doll
