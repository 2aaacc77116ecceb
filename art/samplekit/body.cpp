// One surface, cut into skin and underwear and then into the pieces that clothes can hide.
#include "art/kit/occlusion.h"
#include "art/kit/shapes.h"
#include "art/samplekit/items.h"

namespace art::doll {
namespace {

using namespace sdf;

constexpr float kSockTop = 0.105f;
constexpr float kShortsHem = 0.45f;
constexpr float kWaistband = 0.635f;

float Neckline(Vec3 point) {
    return -Sphere(point, {0, 1.02f, 0.025f}, 0.122f);
}

Mesh Surface(const Physique& physique) {
    const Field body = [&](Vec3 p) { return physique.Whole(p); };
    Mesh surface = MeshField(body, kBodyBounds, 0.014f, 3200);
    BakeOcclusion(surface, [&](Vec3 p) { return std::min(body(p), Skull(p)); }, {kFigureOcclusion.reaches, 0.6f});
    return surface;
}

Mesh AsSkin(Mesh mesh) {
    return mesh.Edit([](Vertex& vertex) { vertex.surface = {kSkinFinish.gloss, kSkinFinish.glow, 0, 0}; });
}

/// The wrist is on the origin, the fingers run along +X and the palm is down.
float Hand(Vec3 p) {
    float fingers = RoundCone(p, {0.03f, -0.006f, 0.02f}, {0.058f, -0.018f, 0.064f}, 0.02f, 0.0155f);
    for (const float finger : {-1.0f, 0.0f, 1.0f}) {
        const Vec3 tip{0.118f - 0.008f * std::abs(finger), -0.016f, finger * 0.034f};
        fingers = std::min(fingers, RoundCone(p, {0.065f, 0, finger * 0.023f}, tip, 0.0155f, 0.0145f));
    }
    const float palm = SmoothMin(Ellipsoid(p, {0.048f, 0, 0}, {0.042f, 0.023f, 0.04f}), Sphere(p, {}, 0.026f), 0.015f);
    return SmoothMin(palm, fingers, 0.01f);
}

Mesh Hands() {
    const Mesh hand = MeshField(Hand, {Vec3(-0.07f), Vec3(0.15f)}, 0.004f, 560);
    const Mat4 onWrist = Compose(OnArm(kWristAlong), FromToRotation(kRight, kArmDirection));
    return AsSkin(Paired(Mesh().Add(hand, onWrist)));
}

/// Takes the vest, the shorts and the socks out of `surface`, which is left as the skin of the limbs.
Mesh TakeUnderwear(Mesh& surface) {
    constexpr Piping kThin{0.007f, 0.003f};
    const Field armhole = ArmsBeyond(0.075f);
    Mesh underwear;
    for (const Field& edge : {Field(Neckline), armhole, Below(kShortsHem), Below(kSockTop)})
        underwear.Add(Dyed(Pipe(surface, edge, kThin), kLightC));
    underwear.Add(Dyed(Pipe(surface, Below(kWaistband), {0.01f, 0.003f}), kShadeC));

    Take(surface, Neckline);
    Mesh skin = Take(surface, armhole);
    underwear.Add(Dyed(Take(surface, Above(kWaistband)), kLightA));
    underwear.Add(Dyed(Take(surface, Above(kShortsHem)), kLightB));
    underwear.Add(Dyed(Take(surface, Below(kSockTop)), kLightA));
    surface = AsSkin(skin.Add(surface));
    return underwear;
}

}  // namespace

Material SkinMaterial() {
    return {.name = "skin", .shader = "Figure", .color = Rgb(0xF7C39F)};
}

Mesh BareHead(const Physique& physique) {
    Mesh head = Ball(kSkullCenter, 0.3f, 30).Edit([](Vertex& vertex) {
        vertex = CastOnto(Skull, vertex.position, -vertex.normal);
    });
    Mesh ear = Ball({}, {0.036f, 0.048f, 0.022f}, 12);
    ear.Add(Ball({0.005f, 0, 0.013f}, {0.019f, 0.028f, 0.011f}, 8).Paint(Rgb(0xF5C4BC)));
    head.Add(Paired(ear.Transform(At({0.25f, 1.185f, 0.01f}, 25))));
    head.Add(Ball(OnFront(Skull, {0, 1.155f}), {0.022f, 0.016f, 0.018f}, 10).Paint(Rgb(0xFFE4DC)));

    Mesh surface = Surface(physique);
    Mesh neck = Take(surface, Neckline);
    return AsSkin(head.BindTo(BoneIndex("Head")).Add(BindToBody(neck)));
}

Model Body(const Physique& physique) {
    const std::pair<const char*, Field> pieces[] = {
        {"Arms_Lower", ArmsBeyond(kElbowAlong)},
        {"Arms_Upper", ArmsBeyond(0.06f)},
        {"Torso_Shoulders", Above(0.85f)},
        {"Torso_Spine02", Above(0.76f)},
        {"Torso_Spine01", Above(0.655f)},
        {"Torso_Hips", Above(0.49f)},
        {"Legs_Upper", Above(0.39f)},
        {"Legs_Knees", Above(0.27f)},
        {"Legs_Lower", Above(0.085f)},
        {"Legs_Feet", Below(1)},
    };
    const Material cotton = MaskMaterial("underwear", {0xFFFFFF, 0xDCDCF7, 0x8C7CF0, 0x5850C0, 0xFFC93C, 0xF0962C});
    Mesh skin = Surface(physique);
    Mesh underwear = TakeUnderwear(skin);

    Model model = Skeleton();
    for (const auto& [name, region] : pieces) {
        std::vector<Part> parts{{Take(skin, region), SkinMaterial()}, {Take(underwear, region), cotton}};
        for (Part& part : parts) BindToBody(part.mesh);
        AddSkinned(model, name, std::move(parts));
    }
    Mesh hands = Hands();
    AddSkinned(model, "Arms_Hand", {{BindToBody(hands), SkinMaterial()}});
    AddSkinned(model, "Torso_Head", {{BareHead(physique), SkinMaterial()}});
    model.clips = {Idle()};
    return model;
}

}  // namespace art::doll
