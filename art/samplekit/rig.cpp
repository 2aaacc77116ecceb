/*
 * Keeps the list of bones, binds meshes to them by where each vertex lies, and makes the skinned
 * model. An index into Bones() serves as vertex joint, as node and as skin joint alike, so all the
 * methods lean on the order of that one list. A mesh is bound first, on the form; AddSkinned then
 * draws it out to the figure, which needs the binding, and adds it to the bones from Skeleton.
 */
#include "art/samplekit/rig.h"

#include <algorithm>
#include <numeric>

#include "art/kit/bone_chain.h"
#include "art/samplekit/stature.h"

namespace art::doll {
namespace {

struct Bone {
    std::string name;
    std::string parent;
    Vec3 joint;
};

std::vector<Bone> ListBones() {
    // Each parent stands before its children, here and in the paired list, so Skeleton can name a
    // parent's node before it adds the child.
    std::vector<Bone> bones{{"Hips", "", {0, 0.58f, 0}},
                            {"Spine", "Hips", {0, 0.67f, 0}},
                            {"Chest", "Spine", {0, 0.79f, 0}},
                            {"Neck", "Chest", {0, 0.95f, 0}},
                            {"Head", "Neck", {0, 1.02f, 0}}};
    const Bone paired[] = {{"Eye", "Head", kEye},
                           {"UpperArm", "Chest", kShoulder},
                           {"LowerArm", "UpperArm", OnArm(kElbowAlong)},
                           {"Hand", "LowerArm", OnArm(kWristAlong)},
                           {"UpperLeg", "Hips", kHip},
                           {"LowerLeg", "UpperLeg", kKnee},
                           {"Foot", "LowerLeg", kAnkle}};
    for (const float sign : kSides) {
        const std::string side = sign < 0 ? "Left" : "Right";
        for (const Bone& bone : paired) {
            // A parent that is itself paired takes the side too: the left LowerArm hangs from
            // "LeftUpperArm", but the left UpperArm from plain "Chest".
            const bool fromLimb = std::ranges::count(paired, bone.parent, &Bone::name) > 0;
            bones.push_back(
                {side + bone.name, fromLimb ? side + bone.parent : bone.parent, bone.joint * Vec3(sign, 1, 1)});
        }
    }
    return bones;
}

const std::vector<Bone>& Bones() {
    // Built once, at the first call, so that indices stay the same for the whole run.
    static const std::vector<Bone> bones = ListBones();
    return bones;
}

using Pulls = std::vector<std::pair<float, int>>;  ///< weights, and their bones

void AddChain(Pulls& pulls, const std::string& side, std::initializer_list<ChainLink> chain, float at, float share) {
    ShareAlong(chain, at, share,
               [&](const char* bone, float weight) { pulls.emplace_back(weight, BoneIndex(side + bone)); });
}

void Bind(Vertex& vertex, float legBlend) {
    constexpr float kNegligible = 0.005f;
    const Vec3 point = vertex.position;
    // An arm must pass all three tests: near the arm, not far inside the shoulder, and above the
    // thighs. Arm, leg and trunk shares add up to 1: beside no arm, at a height of 0.53, leg and
    // trunk get 0.5 each.
    const float arm = SmoothStep(-0.035f, 0.035f, NearerToArm(point)) * SmoothStep(-0.06f, 0.04f, AlongArm(point)) *
                      SmoothStep(0.52f, 0.57f, point.y);
    const float leg = (1 - arm) * SmoothStep(0.6f, 0.46f, point.y);
    // At the middle both legs get half. With a legBlend of 0.02, a vertex at x = 0.01 gives the
    // right leg 0.84 and the left 0.16.
    const float right = SmoothStep(-legBlend, legBlend, point.x);

    Pulls pulls;
    AddChain(pulls, "", {{"Hips"}, {"Spine", 0.62f, 0.73f}, {"Chest", 0.73f, 0.85f}, {"Neck", 0.95f, 1.0f}}, point.y,
             1 - arm - leg);
    AddChain(pulls, point.x < 0 ? "Left" : "Right", {{"UpperArm"}, {"LowerArm", 0.12f, 0.22f}, {"Hand", 0.29f, 0.34f}},
             AlongArm(point), arm);
    for (const auto& [side, share] : {std::pair{"Left", 1 - right}, {"Right", right}}) {
        AddChain(pulls, side, {{"UpperLeg"}, {"LowerLeg", 0.37f, 0.27f}, {"Foot", 0.15f, 0.09f}}, point.y, leg * share);
    }
    // Strongest first, as a vertex has room for only four bones. DrawnOut relies on joints[0]
    // being the strongest. The chains must give at least four pulls, for the loop reads that many.
    std::ranges::sort(pulls, std::greater());
    for (int i = 0; i < Vec4::length(); ++i) {
        const bool counts = pulls[i].first > kNegligible;
        vertex.weights[i] = counts ? pulls[i].first : 0;
        vertex.joints[i] = counts ? pulls[i].second : 0;
    }
    // Makes up for the pulls that were dropped, so that the weights add up to 1 again.
    vertex.weights /= glm::dot(vertex.weights, Vec4(1));
}

}  // namespace

int BoneIndex(std::string_view name) {
    const auto found = std::ranges::find(Bones(), name, &Bone::name);
    Expect(found != Bones().end(), "the dolls have no such bone");
    return static_cast<int>(found - Bones().begin());
}

// Only for meshes still on the form: the heights and lengths in Bind are the form's. It gives no
// weight to the head or the eyes.
Mesh& BindToBody(Mesh& mesh, float legBlend) {
    return mesh.Edit([legBlend](Vertex& vertex) { Bind(vertex, legBlend); });
}

Model Skeleton(const Physique& physique) {
    Model model;
    for (const Bone& bone : Bones()) {
        // The eyes go with the head's shape, while the Head joint itself, whose parent is the
        // neck, goes with the body's.
        const Vec3 joint = bone.parent == "Head" ? OnHead(physique, bone.joint) : OnBody(physique, bone.joint);
        model.AddBone(bone.name, bone.parent.empty() ? kNoNode : BoneIndex(bone.parent), joint);
    }
    return model;
}

void AddSkinned(Model& skeleton, const Physique& physique, std::string name, std::vector<Part> parts) {
    std::vector<NodeId> joints(Bones().size());
    // Skin joint i is node i, which holds because Skeleton adds the bones in the order of their
    // list.
    std::iota(joints.begin(), joints.end(), 0);
    for (Part& part : parts) {
        part.mesh = DrawnOut(physique, part.mesh);
        part.mesh.Edit([](Vertex& vertex) { vertex.uv = {}; });  // nothing is textured
    }
    skeleton.Add({.name = std::move(name), .parts = std::move(parts), .joints = std::move(joints)});
}

}  // namespace art::doll
