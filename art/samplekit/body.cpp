// One surface, cut into a bodysuit, a vest and shorts, and then into the pieces that clothes can hide.
#include "art/kit/occlusion.h"
#include "art/kit/shapes.h"
#include "art/samplekit/items.h"

namespace art::doll {
namespace {

using namespace sdf;

constexpr float kSockTop = 0.105f;
constexpr float kShortsHem = 0.41f;
constexpr float kWaistband = 0.635f;
// Shared by BareHead and SuitCollar, so the skin of the neck starts exactly where the collar
// stops.
constexpr float kCollarTop = 0.945f;

float Neckline(Vec3 point) {
    // Negated, because Take removes what is positive and a sphere's distance is negative inside.
    // The lowest point of the opening is at 1.02 - 0.122 = 0.898.
    return -Sphere(point, {0, 1.02f, 0.025f}, 0.122f);
}

Mesh Surface(const Physique& physique) {
    const Field body = [&](Vec3 p) { return physique.Whole(p); };
    Mesh surface = MeshField(body, kBodyBounds, 0.014f, 2700);
    // The skull joins only the field that casts shade, so the neck darkens under a head that is
    // not part of this mesh.
    BakeOcclusion(surface, [&](Vec3 p) { return std::min(body(p), Skull(p)); }, {kFigureOcclusion.reaches, 0.6f});
    return surface;
}

Mesh AsSkin(Mesh mesh) {
    // Only the finish is written; painted colours, such as the inner ear's, survive. The last two
    // values are those that Dyed uses for pair and tone.
    return mesh.Edit([](Vertex& vertex) { vertex.surface = {kSkinFinish.gloss, kSkinFinish.glow, 0, 0}; });
}

/// Plain grey, which no setting changes.
Mesh AsBodysuit(Mesh mesh) {
    const Vec4 grey = ToLinear(Rgb(0x9AA0B0));
    // Multiplies instead of replacing, so differences already in the vertex colours remain.
    return Dyed(mesh.Edit([&](Vertex& vertex) { vertex.color *= grey; }), kUndyed);
}

Mesh Nose(const Physique& physique) {
    // Full size at a feminine value of 0 and 0.78 of it at 1. It scales the tip and wings but not
    // the bridge.
    const float size = Lerp(1.0f, 0.78f, physique.feminine);
    const Vec3 bridge = OnFront(Skull, {0, 1.245f}, -0.012f);
    const Vec3 tip = OnFront(Skull, {0, 1.162f}, 0.036f * size);
    const Vec3 wing = OnFront(Skull, {0.028f * size, 1.152f}, 0.004f);
    const Field nose = [=](Vec3 p) {
        // Mirrored folds both sides onto one, so a single sphere makes both wings.
        return SmoothMin(RoundCone(p, bridge, tip, 0.017f, 0.025f * size), Sphere(Mirrored(p), wing, 0.02f * size),
                         0.014f);
    };
    // The box must hold the whole nose. The bridge is 0.083 above the tip, plus its radius of
    // 0.017, which fits within 0.12.
    return MeshField(nose, {tip - 0.12f, tip + 0.12f}, 0.005f, 170);
}

/// The wrist is on the origin, the fingers run along +X and the palm is down.
float Hand(Vec3 p) {
    // The thumb, off to +Z. The fingers join it by a plain minimum, which keeps them distinct, and
    // only the palm is blended in smoothly.
    float fingers = RoundCone(p, {0.03f, -0.006f, 0.02f}, {0.058f, -0.018f, 0.064f}, 0.02f, 0.0155f);
    for (const float finger : {-1.0f, 0.0f, 1.0f}) {
        // The middle finger reaches 0.118 and its neighbours 0.110.
        const Vec3 tip{0.118f - 0.008f * std::abs(finger), -0.016f, finger * 0.034f};
        fingers = std::min(fingers, RoundCone(p, {0.065f, 0, finger * 0.023f}, tip, 0.0155f, 0.0145f));
    }
    const float palm = SmoothMin(Ellipsoid(p, {0.048f, 0, 0}, {0.042f, 0.023f, 0.04f}), Sphere(p, {}, 0.026f), 0.015f);
    return SmoothMin(palm, fingers, 0.01f);
}

Mesh Hands() {
    const Mesh hand = MeshField(Hand, {Vec3(-0.07f), Vec3(0.15f)}, 0.004f, 560);
    // Turns the hand's +X to the arm's direction and sets its origin on the wrist.
    const Mat4 onWrist = Compose(OnArm(kWristAlong), FromToRotation(kRight, kArmDirection));
    return AsSkin(Paired(Mesh().Add(hand, onWrist)));
}

/// The bodysuit down to the wrists and ankles, under a vest, shorts and socks.
Mesh Basics(Mesh surface) {
    constexpr Piping kThin{0.007f, 0.003f};
    const Field armhole = ArmsBeyond(0.075f);
    Mesh basics;
    // Piping follows a border that crosses the surface, so all of it is made before the first Take
    // removes one side of that border.
    for (const Field& edge : {Field(Neckline), armhole, Below(kShortsHem), Below(kSockTop)})
        basics.Add(Dyed(Pipe(surface, edge, kThin), kLightC));
    basics.Add(Dyed(Pipe(surface, Below(kWaistband), {0.01f, 0.003f}), kShadeC));

    // Discarded here, since BareHead and SuitCollar fill the opening. Each later Take sees only
    // what is left: arms, then the vest above 0.635, shorts down to 0.41, socks below 0.105, and
    // finally the bare length of leg.
    Take(surface, Neckline);
    basics.Add(AsBodysuit(Take(surface, armhole)));
    basics.Add(Dyed(Take(surface, Above(kWaistband)), kLightA));
    basics.Add(Dyed(Take(surface, Above(kShortsHem)), kLightB));
    basics.Add(Dyed(Take(surface, Below(kSockTop)), kLightA));
    return basics.Add(AsBodysuit(surface));
}

}  // namespace

Material SkinMaterial() {
    return {.name = "skin", .shader = "Figure", .color = Rgb(0xF7C39F)};
}

Mesh BareHead(const Physique& physique) {
    // Each vertex of a sphere round the skull is cast inwards onto it. The sphere has to enclose
    // the skull for the rays to start outside.
    Mesh head = Ball(kSkullCenter, 0.3f, 34).Edit([](Vertex& vertex) {
        vertex = CastOnto(Skull, vertex.position, -vertex.normal);
    });
    Mesh ear = Ball({}, {0.036f, 0.048f, 0.022f}, 12);
    ear.Add(Ball({0.005f, 0, 0.013f}, {0.019f, 0.028f, 0.011f}, 8).Paint(Rgb(0xF5C4BC)));
    head.Add(Paired(ear.Transform(At({0.243f, 1.2f, 0.01f}, 25))));
    head.Add(Nose(physique));

    Mesh surface = Surface(physique);
    // Cut from the same surface as the suit, so neck and collar share their outline at the cut.
    Mesh neck = Take(surface, Above(kCollarTop));
    return AsSkin(head.BindTo(BoneIndex("Head")).Add(BindToBody(neck)));
}

Mesh SuitCollar(const Physique& physique) {
    Mesh surface = Surface(physique);
    Mesh collar = Take(surface, Neckline);
    // Made while the collar still reaches above the line, because the next step removes that part
    // and the border with it.
    const Mesh hem = Pipe(collar, Above(kCollarTop), {0.005f, 0.003f});
    Take(collar, Above(kCollarTop));
    return AsBodysuit(BindToBody(collar.Add(hem)));
}

Model Body(const Physique& physique) {
    // Order matters: each region takes from what the earlier ones left. Above(0.76) thus yields
    // only the band from 0.76 to 0.85, without arms, and Below(1) at the end sweeps up all that
    // remains. Items name these pieces in their hides.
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
    const Material cotton = MaskMaterial("basics", {0x2CC0B8, 0x1A849C, 0x465AA8, 0x27305F, 0xFFF1DC, 0xD8C0A8});
    Mesh basics = Basics(Surface(physique));
    Mesh hands = Hands();

    Model model = Skeleton(physique);
    AddSkinned(model, physique, "Arms_Hand", {{BindToBody(hands), SkinMaterial()}});
    AddSkinned(model, physique, "Torso_Head", {{BareHead(physique), SkinMaterial()}, {SuitCollar(physique), cotton}});
    for (const auto& [name, region] : pieces) {
        Mesh piece = Take(basics, region);
        AddSkinned(model, physique, name, {{BindToBody(piece), cotton}});
    }
    model.clips = {Idle(physique)};
    return model;
}

}  // namespace art::doll
