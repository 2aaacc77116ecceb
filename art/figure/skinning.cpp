/*
 * Gives vertices their bone weights and builds the node tree that those weights refer to. `Bind`
 * splits a vertex between trunk, arm and legs by its rest position, gathers the shares in
 * `Influences`, and that keeps the strongest few. Joint numbers are indices into `Bones()`
 * throughout, so mirroring a mesh and listing a model's joints both depend on that order.
 */
#include "art/figure/skinning.h"

#include <algorithm>

#include "art/figure/physique.h"
#include "art/figure/skeleton.h"
#include "art/kit/bone_chain.h"

namespace art::figure {
namespace {

constexpr int kInfluencesPerVertex = 4;
constexpr float kShoulderBlend = 0.016f;  ///< metres over which the trunk hands over to an arm

void AddChain(Influences& influences, const std::string& side, std::initializer_list<ChainLink> chain, float at,
              float share) {
    ShareAlong(chain, at, share, [&](const char* bone, float weight) { influences.Add(side + bone, weight); });
}

void Bind(Vertex& vertex, float legBlend) {
    const Vec3 point = sdf::Mirrored(vertex.position);
    const bool onLeft = vertex.position.x < 0;
    const std::string side = onLeft ? "Left" : "Right";
    const float alongArm = AlongArm(point);
    // Positive where the arm is nearer than the ribs. The logistic below turns 0 into an even
    // split and 0.016 into about 0.73 for the arm.
    const float nearerToArm = kSlim.Ribcage(point) - kSlim.Arm(point);
    const float arm = SmoothStep(0.05f, 0.12f, point.x) * SmoothStep(0.8f, 0.9f, point.y) /
                      (1 + std::exp(-nearerToArm / kShoulderBlend)) *
                      (point.y < 1.12f && point.x < 0.26f ? 0.0f : 1.0f);
    // The crease of the hip rises towards the side, and the seat stays with the hips for longer than the lap.
    const float leg = (1 - arm) * SmoothStep(0.89f, 0.73f, point.y - 0.2f * point.x - 0.15f * point.z + 0.02f);
    // `point.x` is mirrored and so never negative: the own leg gets 0.5 on the midline and
    // everything from `legBlend` outwards. With 0.03, x = 0.015 gives about 0.84.
    const float ownLeg = point.y < 0.75f && legBlend < 0.05f ? 1 : SmoothStep(-legBlend, legBlend, point.x);

    Influences influences;
    AddChain(
        influences, "",
        {{"Hips"}, {"Spine", 0.92f, 1.05f}, {"Chest", 1.05f, 1.19f}, {"Neck", 1.33f, 1.37f}, {"Head", 1.36f, 1.43f}},
        point.y, 1 - arm - leg);
    AddChain(influences, side,
             {{"Shoulder"}, {"UpperArm", -0.09f, 0.05f}, {"LowerArm", 0.215f, 0.295f}, {"Hand", 0.455f, 0.5f}},
             alongArm, arm);
    // The ranges fall because height drops towards the foot; the first is centred on the knee at
    // 0.47.
    AddChain(influences, side, {{"UpperLeg"}, {"LowerLeg", 0.525f, 0.415f}, {"Foot", 0.14f, 0.07f}}, point.y,
             leg * ownLeg);
    influences.Add(onLeft ? "RightUpperLeg" : "LeftUpperLeg", leg * (1 - ownLeg));
    influences.ApplyTo(vertex);
}

}  // namespace

void Influences::Add(std::string_view bone, float weight) {
    // Bones without a share get no entry, and their names are not even looked up.
    if (weight > 0) weights_[BoneIndex(bone)] += weight;
}

void Influences::Add(const Vertex& vertex, float share) {
    for (int i = 0; i < kInfluencesPerVertex; ++i) weights_[vertex.joints[i]] += vertex.weights[i] * share;
}

void Influences::ApplyTo(Vertex& vertex) const {
    constexpr float kNegligible = 0.005f;
    std::vector<std::pair<int, float>> strongest(weights_.begin(), weights_.end());
    // The map is ordered by bone, and a stable sort keeps that order among equal weights, so ties
    // go to the lower index.
    std::ranges::stable_sort(strongest, std::greater(), &std::pair<int, float>::second);
    // Also pads a shorter list with zero weights, which the loop below can then read.
    strongest.resize(kInfluencesPerVertex);
    for (int i = 0; i < kInfluencesPerVertex; ++i) {
        const bool counts = strongest[i].second > kNegligible;
        vertex.joints[i] = counts ? strongest[i].first : 0;
        vertex.weights[i] = counts ? strongest[i].second : 0;
    }
    // At least one weight must have passed the threshold, or this divides by zero.
    vertex.weights /= glm::dot(vertex.weights, Vec4(1));
}

void BindToBody(Mesh& mesh, float legBlend) {
    for (Vertex& vertex : mesh.vertices) Bind(vertex, legBlend);
}

Mesh BothSides(const Mesh& right) {
    Mesh left = right;
    left.Transform(Scale({-1, 1, 1})).Edit([](Vertex& vertex) {
        for (int i = 0; i < kInfluencesPerVertex; ++i) vertex.joints[i] = TwinBone(vertex.joints[i]);
    });
    return left.Add(right);
}

Model SkinnedModel(Node skinned) {
    Model model;
    const NodeId mesh = model.Add(std::move(skinned));
    std::vector<NodeId> joints;
    for (const Bone& bone : Bones()) {
        const NodeId parent = bone.parent < 0 ? kNoNode : joints[bone.parent];
        // Parents come before their children, so `joints[bone.parent]` already exists, and entry i
        // stays bone i as the vertices expect.
        joints.push_back(model.AddBone(bone.name, parent, bone.rest.position, bone.rest.rotation));
    }
    model[mesh].joints = std::move(joints);
    return model;
}

Mat4 FigureToBone(std::string_view bone) {
    const engine::Pose& rest = Bones()[BoneIndex(bone)].rest;
    return glm::inverse(Compose(rest.position, rest.rotation));
}

}  // namespace art::figure
