/*
 * Builds the skinned passenger from distance fields: meshes are cut from them, bound to bones and
 * given the colours and surface values that the skin shader reads. The head's skin and the eyes
 * take the same path, which builds them for the plain face and again for each face shape, and
 * stores the results as blend shapes. The body gets just the gender shape, and joins the head's
 * mesh afterwards. Anchors come last, because they look up bones in the finished model.
 */
#include "art/passenger/passenger.h"

#include "art/figure/physique.h"
#include "art/figure/skeleton.h"
#include "art/figure/skinning.h"
#include "art/kit/occlusion.h"
#include "art/kit/parallel.h"
#include "art/passenger/face.h"
#include "art/passenger/skin.h"

namespace art::passenger {
namespace {

using namespace figure;
using namespace sdf;

constexpr Color kSkinTone = Rgb(0xF2B48E);

/// What to multiply skin by in a crease: it reddens there.
Vec3 SkinShade(float openness) {
    // The quotient is a factor, not a colour: the material holds the same kSkinTone, so the tone
    // must not come in twice. The division relies on no channel of the tone being zero.
    return Shaded(ToLinear(kSkinTone), openness) / ToLinear(kSkinTone);
}

Mesh Foot() {
    const Vec3 ankle = Joint("RightFoot");
    const Field field = [ankle](Vec3 point) {
        // Only x is taken from the ankle, so y and z stay the figure's own and y is still a
        // height.
        const Vec3 p = point - Vec3(ankle.x, 0, 0);
        const float sole = SmoothMin(Ellipsoid(p, {0, 0.03f, 0.075f}, {0.043f, 0.027f, 0.078f}),
                                     RoundCone(p, {0, 0.04f, -0.012f}, {0, 0.09f, -0.01f}, 0.034f, 0.029f), 0.035f);
        // Cuts the foot off at a height of 8 mm, which gives it a flat sole with a softened edge.
        return SmoothMax(sole, 0.008f - p.y, 0.008f);
    };
    return MeshField(field, {{0.04f, -0.02f, -0.08f}, {0.2f, 0.15f, 0.19f}}, 0.005f, 90).BindTo(BoneIndex("RightFoot"));
}

/// Everything below the head.
Mesh Body() {
    Mesh body = BodySurface(kSlim);
    AddGenderShape(body, BodySurface(kStout));
    BindToBody(body);
    body.Add(BothSides(Hand(0).Add(Foot())));
    return body.Edit([](Vertex& vertex) {
        const Vec3 p = vertex.position;
        const float underChin = SmoothStep(1.325f, 1.4f, p.y);
        // The second factor is zero within 0.3 of the middle, so nothing there flushes, whatever
        // AlongArm gives for it.
        const float fingertips = SmoothStep(0.56f, 0.66f, AlongArm(p)) * SmoothStep(0.3f, 0.4f, std::abs(p.x));
        vertex.color = {SkinShade(1 - 0.55f * underChin), 0};
        vertex.surface = SkinSurface(Pigment::Skin, 0.4f * fingertips, {0.12f, 0.14f});
        vertex.uv = p;
    });
}

Mesh BareHead() {
    // Meshed with the face drawn out to a muzzle, so that the nose and cheeks get more than their share of triangles.
    const auto relax = [](Vec3 p) { return Vec3(p.x, p.y, p.z - 0.55f * sdf::SmoothMax(p.z - 0.1f, 0, 0.08f)); };
    // Beyond the bend, relax takes z = 0.3 back to about 0.19, so the front of the face is a good
    // twice as deep while it is meshed.
    Mesh head = MeshField([&](Vec3 p) { return Head(relax(p)); }, {{-0.19f, 1.38f, -0.18f}, {0.19f, 1.78f, 0.32f}},
                          0.004f, 1340);
    head.Edit([&](Vertex& vertex) {
        vertex.position = relax(vertex.position);
        // The mesher's normals belong to the muzzle, so they are taken afresh from the real head,
        // at the position just put back.
        vertex.normal = Gradient(Head, vertex.position, 0.004f);
    });
    return head.BindTo(BoneIndex("Head")).Edit([](Vertex& vertex) {
        const Vec3 p = Mirrored(vertex.position);
        const float cheek = SmoothStep(0.055f, 0.005f, glm::distance(p, {0.08f, 1.53f, 0.105f}));
        const float nose = SmoothStep(0.035f, 0.005f, glm::distance(p, {0, 1.545f, 0.175f}));
        const float ear = SmoothStep(0.14f, 0.165f, p.x);
        const float openness = Openness(Head, vertex.position, vertex.normal, {{0.005f, 0.01f, 0.018f}, 0.6f});
        // The opacity is gone at 1.71, the top of kAccessoryArea, as it is on the ears and at the
        // back of the head.
        vertex.color = {SkinShade(openness),
                        SmoothStep(-0.01f, 0.03f, p.z) * (1 - ear) * SmoothStep(1.71f, 1.69f, p.y)};
        vertex.surface = SkinSurface(Pigment::Skin, 0.55f * cheek + 0.35f * nose + 0.45f * ear);
        vertex.uv = vertex.position;
    });
}

std::string ShapeName(const FaceShape& shape) {
    return std::string("Body.") + shape.name;
}

/// Puts a part of the head on the neck, with all the blend shapes.
Mesh WithShapes(const std::function<Mesh(const Face&)>& build) {
    const auto posed = [&build](const Face& face) {
        // The warp works in the head's own space, so it has to come before the move into the
        // figure.
        return build(face).Deform([&face](Vec3 point) { return face.head.Warp(point); }).Transform(HeadToFigure());
    };
    const std::span<const FaceShape> shapes = FaceShapes();
    std::vector<Mesh> targets(shapes.size());
    // Each task writes just its own slot of a vector sized beforehand, so no lock is needed.
    // `build` may run on several threads at once and must not change shared data.
    ParallelFor(static_cast<int>(shapes.size()), [&](int i) { targets[i] = posed(shapes[i].face); });
    Mesh mesh = posed({});
    // The first face shape is taken as the gender shape, so the list must not be empty and its
    // order matters.
    AddGenderShape(mesh, targets[0]);
    for (std::size_t i = 1; i < shapes.size(); ++i) mesh.AddMorph(ShapeName(shapes[i]), targets[i]);
    return mesh;
}

Material SkinMaterial() {
    constexpr int kAfterClothes = 2050;  // skin has the dearest pixels, and most of it is covered
    return {.name = "Mat_Skin",
            .shader = "Skin",
            .queue = kAfterClothes,
            .colors = {{"_SkinTone", kSkinTone},
                       {"_SkinUnderTone", Rgb(0xEC8470)},
                       {"_BrowColor", Rgb(0x5A3422)},
                       {"_LashesColor", Rgb(0x2A1A22)},
                       {"_FuzzColor", Rgb(0xFFD9C2)},
                       {"_UnderwearBottomColor_Opacity", Rgb(0x4FB4F5)},
                       {"_UnderwearTopColor_Opacity", Rgb(0xF8F9FC)},
                       {"_Acc_Color_1", Rgb(0x5A3422)},
                       {"_Acc_Color_2", Rgb(0xD93F55)},
                       {"_Acc_Color_3", Rgb(0x9A72E0)}},
            .textures = {{"_Accessory", "textures/accessory_none.png"}}};
}

Material EyeMaterial() {
    const auto index = [](const char* bone) { return static_cast<float>(BoneIndex(bone)); };
    return {.name = "Mat_Eye",
            .shader = "Eye",
            .floats = {{"_Decals", 0},
                       {"_PupilSize", 0.56f},
                       {"_IrisSize", 0.7f},
                       {"_OuterIrisColorSharpness", 0.6f},
                       {"_InnerIrisColorShapness", 0.3f}},
            .colors = {{"_InnerColor", Rgb(0xC98A3C)},
                       {"_OuterColor", Rgb(0x6B3A1A)},
                       {"_PupilColor", Rgb(0x160E14)},
                       {"_ScleraColor", Rgb(0xFFFDF8)}},
            .vectors = {{"_InnerIrisColorOffset", {0, -0.3f, 0, 0}},
                        {"_EyeCenter", {TransformPoint(HeadToFigure(), kEyeCenter), 0}},
                        {"_GazeBones", {index("LeftEye"), index("RightEye"), index("Head"), 0}}}};
}

void AddAnchors(Model& model) {
    const auto add = [&model](const std::string& name, const std::string& bone, Vec3 position) {
        model.AddBone(name, model.Find(bone), position);
    };
    add("FaceAnchor", "Head", TransformPoint(HeadToFigure(), {0, 1.57f, 0}));
    add("ChestAnchor", "Chest", {0, 1.08f, 0.06f});  // what hides there stands on it, so it is low
    for (const float sign : kSides) {
        const std::string side = sign < 0 ? "Left" : "Right";
        const Vec3 mirror{sign, 1, 1};
        add(side + "HandAnchor", side + "Hand", TransformPoint(HandToFigure(), {0.08f, -0.045f, 0}) * mirror);
        add(side + "PocketAnchor", "Hips", Vec3(0.15f, 0.83f, 0.09f) * mirror);
    }
}

}  // namespace

Model PassengerModel() {
    const Mesh head = BareHead();
    Mesh skin = WithShapes([&head](const Face& face) { return Features(face).Add(head); });
    Node body{.name = "Body", .parts = {{skin.Add(Body()), SkinMaterial()}, {WithShapes(Eyes), EyeMaterial()}}};
    // The same names in the same order as WithShapes adds them, with the gender shape first.
    for (const FaceShape& shape : FaceShapes()) body.morphNames.push_back(ShapeName(shape));
    Model model = SkinnedModel(std::move(body));
    AddAnchors(model);
    return model;
}

}  // namespace art::passenger
