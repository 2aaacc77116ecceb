/*
 * Builds the figure behind passengers and extras in layers that a scene can combine: the animated
 * model, the ragdoll, the rules, and the extras that hang on those rules. The model must come
 * first, because the later steps look up its bones by name. Small components then run on the
 * finished object, reading the passenger's state or what hangs from its anchors and passing that
 * on to the animator, the face, the stars or the glow. The template is assembled from the same
 * functions that other scenes can call one at a time.
 */
#include "scenes/passenger/passenger.h"

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/animation/look_at_rig.h"
#include "engine/assets/assets.h"
#include "engine/assets/mesh.h"
#include "engine/assets/model.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/instantiate.h"
#include "engine/render/particle_system.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/gameplay/passenger/animator_names.h"
#include "game/gameplay/passenger/blend_shape_reaction.h"
#include "game/gameplay/passenger/on_hit.h"
#include "game/layers.h"
#include "game/outfits/passenger/passenger_outfit_interaction.h"
#include "game/outfits/system/outfit_system.h"
#include "scenes/effects/spray.h"
#include "scenes/passenger/passenger_controller.h"

namespace scenes {
namespace {

using enum OutfitType;
using Reaction = BlendShapeReaction::ReactionType;

// Also the number of bone materials loaded by `AddInnards`, with suffixes 0 to 2.
constexpr int kScanTypes = 3;

/// A capsule along its bone, from `from` to `to` metres with both caps.
struct Limb {
    std::string_view bone;
    OutfitType kind;
    float kilograms;
    float radius;
    // Measured along the bone's up axis from its origin; a negative value reaches back over the
    // joint, so that neighbouring capsules overlap.
    float from;
    float to;
    float swing;  ///< degrees
};

// Listed from the hips upward, because `AddLimb` ties a bone to a body that must already be there.
// The hips are 0.34 long with a radius of 0.17, which makes them a plain ball.
constexpr Limb kTrunk[] = {
    {"Hips", Bottom, 4, 0.17f, -0.17f, 0.17f, 0},
    {"Spine", Top, 2, 0.17f, -0.12f, 0.22f, 20},
    {"Chest", Top, 2, 0.175f, -0.12f, 0.3f, 20},  // up into the head: a stamp aimed at the neck must land
    {"Head", Face, 1.5f, 0.175f, -0.07f, 0.34f, 35},
};

// Names lack their side: "UpperArm" becomes "LeftUpperArm" and "RightUpperArm" in `AddRagdoll`.
// Upper parts stand before lower ones, so that a forearm finds its upper arm to hang from.
constexpr Limb kEachSide[] = {
    {"UpperArm", Top, 1, 0.065f, -0.03f, 0.28f, 70}, {"LowerArm", Top, 1, 0.06f, -0.02f, 0.38f, 55},
    {"UpperLeg", Bottom, 1.5f, 0.09f, 0, 0.42f, 50}, {"LowerLeg", Bottom, 1, 0.07f, -0.03f, 0.36f, 45},
    {"Foot", Feet, 1, 0.065f, -0.07f, 0.21f, 25},
};

/// Where to aim a garment that no limb takes, as a box in its bone's space. Only that kind of garment finds it.
struct WearSpot {
    std::string_view bone;
    OutfitType kind;
    Vec3 center;
    Vec3 size;
};

constexpr Vec3 kHeadMiddle{0, 0.17f, 0};
constexpr Vec3 kHeadSize{0.42f, 0.44f, 0.42f};
constexpr Vec3 kHeadroom{0, 0.2f, 0};

// The hat's box keeps the bottom of the head's box and grows only upward. The head's is 0.44 high
// around 0.17, so it spans -0.05 to 0.39; the hat's is 0.64 high around 0.27, so it spans -0.05 to
// 0.59.
constexpr WearSpot kWearSpots[] = {
    {"Head", Hat, {0, kHeadMiddle.y + kHeadroom.y / 2, 0}, {kHeadSize.x, kHeadSize.y + kHeadroom.y, kHeadSize.z}},
    {"Head", HairFront, kHeadMiddle, kHeadSize},
    {"Head", HairBack, kHeadMiddle, kHeadSize},
    {"Head", LowerFace, kHeadMiddle, kHeadSize},
    {"Head", Head, kHeadMiddle, kHeadSize},
    {"Spine", Overall, {}, {0.45f, 0.75f, 0.4f}},
    {"Spine", Gloves, {}, {0.85f, 0.75f, 0.4f}},
};

void AddLimb(Object& bone, const Limb& limb) {
    // Looked up before this bone gets a body of its own, so that the search cannot come back with
    // that one and join the bone to itself.
    const Ref<Rigidbody> above = bone.GetInParents<Rigidbody>();
    bone.SetLayer(layers::kPassenger);
    // Kinematic at first: the animation moves the bone, and physics does not until something
    // switches this off.
    bone.Add<Rigidbody>(limb.kilograms).SetKinematic(true);
    // For the lower arm, from -0.02 to 0.38, this gives a height of 0.4 with its centre 0.18 up
    // the bone. The height includes the caps.
    bone.Add<CapsuleCollider>(limb.radius, limb.to - limb.from, kUp * (limb.from + limb.to) / 2.0f);
    bone.Add<OnHit>().OutfitType = limb.kind;
    // The topmost bone of the ragdoll has nothing to hang from, so it gets no joint and its
    // `swing` goes unread.
    if (!above) return;
    auto& joint = bone.Add<CharacterJoint>();
    joint.swing1Limit = joint.swing2Limit = limb.swing;
    joint.Connect(above);
}

void AddWearSpot(Object& bone, const WearSpot& spot) {
    // A child for each spot, because several share the head and each needs an `OnHit` with its own
    // slot, while the bone's own `OnHit` already speaks for the limb.
    Object& object = bone.NewChild(fmt::format("{} Spot", OutfitTypeName(spot.kind)));
    object.SetLayer(layers::kGarment);
    // A trigger, so that these large overlapping boxes can be found without pushing anything
    // about.
    object.Add<BoxCollider>(spot.size, spot.center).isTrigger = true;
    object.Add<OnHit>().OutfitType = spot.kind;
}

/// Puts a look on as soon as the figure wakes.
class Costume final : public Component {
public:
    explicit Costume(std::shared_ptr<Vorn_CharacterObject> look) : look_(std::move(look)) {}

private:
    // Needs the outfit system on the same object, which is why `AddExtra` calls `AddFigure` before
    // it adds this.
    void OnCreate() override { look_->ApplyAtOnce(*GetObject().Get<OutfitSystem>()); }

    std::shared_ptr<Vorn_CharacterObject> look_;
};

/// Pulls the faces that no clip can, because the animator is off while the body is limp.
class LimpFaces final : public Component {
private:
    void OnUpdate() override {
        using enum AiCharacter::CharacterState;
        const AiCharacter::CharacterState state = GetObject().Get<AiCharacter>()->CurrentState();
        // Stores the new state and compares it with the old one in one go, so a face is pulled
        // once on entering a state and not again each frame. A punch that ends in a fall gives
        // Amazed first and then Confused.
        if (std::exchange(last_, state) == state) return;
        if (state == Punch) GetObject().Get<BlendShapeReaction>()->DoReaction(Reaction::Amazed);
        if (state == Regdoll) GetObject().Get<BlendShapeReaction>()->DoReaction(Reaction::Confused);
    }

    // Matches a passenger who starts out idle, so that the first update passes without a change.
    AiCharacter::CharacterState last_ = AiCharacter::CharacterState::Idle;
};

/// Lifts the feet in little steps while a passenger who stands still turns, so that it steps round rather than
/// skating round on its soles. The foot that is down goes first, since the other one is already on its way. A turn
/// at the desk lasts a fifth of a second; the steps go on until each foot has had one.
class SteppingRound final : public Component {
private:
    // A rate, so the verdict does not hang on the frame rate: at 60 frames a second it takes more
    // than a third of a degree in one frame.
    static constexpr float kTurningAbove = 20;  ///< degrees a second
    static constexpr float kSteps = 0.35f;      ///< seconds after the turn

    void OnCreate() override {
        facing_ = GetObject().Rotation();
        leftFoot_ = GetObject().Require("LeftFoot");
        rightFoot_ = GetObject().Require("RightFoot");
    }

    void OnLateUpdate() override {
        using enum AiCharacter::CharacterState;
        const AiCharacter& passenger = *GetObject().Get<AiCharacter>();
        Animator& animator = *GetObject().Get<Animator>();
        const Quat facing = GetObject().Rotation();
        const float delta = Time().delta;
        const bool standing = passenger.CurrentState() == Idle && !animator.GetBool(Vellmar::passenger_anim::kWalking);
        // Worked out even when the passenger is not standing, so that `facing_` keeps up and a
        // bend taken while walking is not mistaken for a turn on the spot afterwards. With a delta
        // of zero the exchange is skipped, and any rotation made meanwhile counts in the next
        // frame that has time in it.
        const bool turning = delta > 0 && Angle(std::exchange(facing_, facing), facing) > kTurningAbove * delta;
        const bool was = stepping_ > 0;
        // Turning refills the timer and standing still drains it, so a turn of 0.2 seconds gives
        // about 0.55 seconds of steps. Walking or any state but Idle empties it at once.
        stepping_ = standing ? (turning ? kSteps : std::max(stepping_ - delta, 0.0f)) : 0;
        // Past this point the stepping has just begun or just ended, so the animator's bools are
        // written only on a change.
        if (was == (stepping_ > 0)) return;
        // The lower foot is the one that is down. Chosen only at the start, and before the
        // stepping bool goes up, so that the animator sees both together and the lead does not
        // swap halfway.
        if (!was) animator.SetBool(kRightFootFirst, rightFoot_->Position().y < leftFoot_->Position().y);
        animator.SetBool(kSteppingRound, !was);
    }

    Ref<Object> leftFoot_, rightFoot_;
    Quat facing_;
    float stepping_ = 0;
};

void AddFaces(Object& root) {
    auto& faces = root.Add<BlendShapeReaction>();
    faces.skinnedMeshRenderer = root.GetInChildren<SkinnedMeshRenderer>();
    // Turns names into indices on this very mesh, so the model must already be in the tree under
    // `root`.
    const auto shape = [&](std::string_view name) { return faces.skinnedMeshRenderer->mesh->BlendShapeIndex(name); };
    faces.reactions = {
        {Reaction::Happy, {shape("Body.Happy")}, 400, 1},
        {Reaction::Angry, {shape("Body.Angry")}, 400, 1},
        {Reaction::Confused, {shape("Body.Dizzy")}, 600, 3.2f},
        {Reaction::Amazed, {shape("Body.Pain")}, 900, 0.6f},
    };
    root.Add<LimpFaces>();
}

/// Whirls the stars on its object round the head of a passenger who is down, until he is on his feet again.
class SeeingStars final : public Component {
public:
    Ref<AiCharacter> passenger;
    Ref<Object> head;
    Ref<ParticleSystem> stars;

private:
    // A full round takes about 0.7 seconds.
    static constexpr float kDegreesPerSecond = 520;
    static constexpr float kAboveTheHead = 0.3f;

    void OnLateUpdate() override {
        using enum AiCharacter::CharacterState;
        // Getting up still counts, so the stars outlast the limp phase and end only when the
        // passenger leaves both states.
        const bool dazed = passenger->CurrentState() == Regdoll || passenger->CurrentState() == GettingUp;
        // Started and stopped only on a change, since playing them anew each frame would not let
        // them run their course.
        if (std::exchange(dazed_, dazed) != dazed) dazed ? stars->Play() : stars->Stop();
        if (!dazed) return;
        yaw_ = SignedAngle(yaw_ + kDegreesPerSecond * Time().delta);
        // The place follows the head, but the height is added along the world's up and the
        // rotation is yaw alone, so the ring stays level however the head lolls.
        GetObject().SetWorldPose({head->ToWorld(kHeadMiddle) + kUp * kAboveTheHead, Euler(0, yaw_, 0)});
    }

    bool dazed_ = false;
    float yaw_ = 0;
};

// The spray sits 0.3 to the right of the hub, so when `SeeingStars` spins the hub, the source runs
// round a circle of that radius.
void AddStars(AiCharacter& passenger) {
    constexpr float kOrbit = 0.3f;
    Object& hub = passenger.GetObject().NewChild("Seeing Stars");
    auto& halo = hub.Add<SeeingStars>();
    halo.passenger = passenger;
    halo.head = passenger.GetObject().Require("Head");
    halo.stars = AddSpray(hub, "Stars",
                          {.shape = SpriteShape::Star,
                           .rate = 9,
                           .lifetime = {0.6f},
                           .size = {0.2f},
                           .growth = 0.4f,
                           .spin = 300,
                           .colors = {Rgb(0xFFC93C)}},
                          {kRight * kOrbit});
}

void AddInnards(AiCharacter& passenger) {
    constexpr std::string_view kBones = "Skeleton_";
    constexpr std::string_view kVeins = "Veins_";
    Object& root = passenger.GetObject();
    const std::shared_ptr<const Model> model = Service<Assets>().LoadModel("models/xray.glb");
    const auto add = [&](std::string_view node, Object& parent, bool shown) -> Object& {
        Object& part = InstantiateNode(*model, node, parent);
        part.SetLayerOfTree(layers::kXRayOnly);
        part.SetActive(shown);
        return part;
    };
    for (const ModelNode& node : model->nodes) {
        // "Skeleton_LeftFoot" yields "LeftFoot", the bone to hang the part on. A name without an
        // underscore comes through whole, since `npos + 1` wraps to 0, and then matches neither
        // prefix.
        const std::string_view bone = std::string_view(node.name).substr(node.name.find('_') + 1);
        if (node.name.starts_with(kBones))
            passenger.seletonMeshes.push_back(add(node.name, root.Require(bone), true).Get<MeshRenderer>());
        if (node.name.starts_with(kVeins))
            passenger.vainsObjects.emplace_back(add(node.name, root.Require(bone), false));
    }
    passenger.scanMRIImageTransform = add("ScanPicture", root, false);
    for (int type = 0; type < kScanTypes; ++type)
        passenger.skeletonMaterials.push_back(
            Service<Assets>().LoadMaterial(fmt::format("Materials/XRayBone{}", type)));
}

/// Shows the glow on its object for as long as something hangs from `anchor`.
class FindGlow final : public Component {
public:
    Ref<Object> anchor;

private:
    // The component sits on the parent and switches the child, because an object that switched
    // itself off could not be relied on to update and come back. Child 0 is the spray added by
    // `SpotlightInXRay`.
    void OnUpdate() override { GetObject().Child(0).SetActive(!anchor->Children().empty()); }
};

/// Brings what is hidden there out in front of the ribs, against a glow that only the X-ray sees.
void SpotlightInXRay(Object& anchor) {
    constexpr float kBeforeTheRibs = 0.16f;  // metres from the chest bone
    constexpr float kBeforeTheGlow = 0.11f;
    // Keeps the anchor's X and Y but replaces its depth: the glow lands at Z 0.16 and the anchor
    // at 0.27, both in the space of the anchor's parent.
    const Vec3 place = anchor.LocalPosition() * Vec3(1, 1, 0) + kForward * kBeforeTheRibs;
    anchor.SetLocalPosition(place + kForward * kBeforeTheGlow);
    Object& glow = anchor.Parent()->NewChild("Find Glow", place);
    glow.Add<FindGlow>().anchor = anchor;
    AddSpray(glow, "Pulses",
             {.shape = SpriteShape::Glow,
              .rate = 6,
              .lifetime = {0.9f},
              .size = {0.4f},
              .growth = 1.7f,
              .colors = {Rgb(0xFFB43C)},
              .endTint = kFadeOut,
              .followsObject = true,
              .playOnEnable = true})
        .GetObject()
        .SetActive(false);
    // Comes after the spray is added, so that the layer reaches the spray as well.
    glow.SetLayerOfTree(layers::kXRayOnly);
}

/// Tells the animator which hand holds something, so that the clips that grip with that hand can let it be.
class FullHands final : public Component {
public:
    Ref<Object> left, right;

private:
    // Asks the anchors anew each update, so whoever puts a thing into a hand or takes it out has
    // nothing to report. The controller reads both bools when it picks a missile clip.
    void OnUpdate() override {
        Animator& animator = *GetObject().Get<Animator>();
        animator.SetBool(kLeftHandFull, !left->Children().empty());
        animator.SetBool(kRightHandFull, !right->Children().empty());
    }
};

void AddHidingPlaces(AiCharacter& passenger) {
    Object& root = passenger.GetObject();
    passenger.chestPosTransform = root.Require("ChestAnchor");
    // Moves the chest anchor itself, so whatever is hung there later takes the new place.
    SpotlightInXRay(*passenger.chestPosTransform);
    passenger.leftHandPosTransform = root.Require("LeftHandAnchor");
    passenger.rightHandPosTransform = root.Require("RightHandAnchor");
    passenger.leftPocketPosTransform = root.Require("LeftPocketAnchor");
    passenger.rightPocketPosTransform = root.Require("RightPocketAnchor");
    auto& hands = root.Add<FullHands>();
    hands.left = passenger.leftHandPosTransform;
    hands.right = passenger.rightHandPosTransform;
}

}  // namespace

OutfitSystem& AddFigure(Object& root) {
    // Comes first: the shadow's target is a bone of this model.
    InstantiateInto(*Service<Assets>().LoadModel("models/passenger.glb"), root);
    root.Add<Animator>(PassengerController());
    root.Add<BlobShadow>().target = root.Require("Hips");
    return root.Add<OutfitSystem>();
}

Object& AddExtra(Object& parent, const Wardrobe& wardrobe, std::string_view look, Pose place) {
    Object& root = parent.NewChild(std::string(look), place.position, place.rotation);
    AddFigure(root);
    root.Add<Costume>(wardrobe.Preset(look));
    return root;
}

void AddHeadSpots(Object& root) {
    for (const WearSpot& spot : kWearSpots) AddWearSpot(root.Require(spot.bone), spot);
}

void AddRagdoll(Object& root) {
    // The trunk goes before the sides, so that arms and legs find a body to join. Four trunk bones
    // and five on each side make fourteen bodies.
    for (const Limb& limb : kTrunk) AddLimb(root.Require(limb.bone), limb);
    for (const std::string_view side : {"Left", "Right"})
        for (const Limb& limb : kEachSide) AddLimb(root.Require(fmt::format("{}{}", side, limb.bone)), limb);
    AddHeadSpots(root);
}

// Expects `AddFigure` to have run on `root`, for the bones, the animator and the face mesh that it
// looks up or that its components read.
AiCharacter& AddPassengerRules(Object& root, Object& viewer) {
    root.SetLayer(layers::kGarment);  // which its whole-body box inherits, so that fists pass through that
    auto& gaze = root.Add<LookAtRig>();
    gaze.bone = root.Require("Head");
    gaze.target = viewer;
    gaze.weight = 0.7f;

    auto& passenger = root.Add<AiCharacter>();
    // Marks are thrown along the anchor's Z, so it looks into the face.
    passenger.faceDiractionTrasnform = root.Require("FaceAnchor").NewChild("Face Marks", {}, Euler(0, 180, 0));
    passenger.leftEye = {root.Require("LeftEye"), 10};
    passenger.rightEye = {root.Require("RightEye"), 10};
    // The speed at which the walk clips don't slide; changing one without the other makes the feet
    // skate.
    passenger.navMeshAgentSpeed = kPassengerWalkSpeed;
    passenger.rotationSpeed = 240;
    passenger.stopingDistance = 0.2f;
    passenger.getUpAfterTime = 2.4f;
    passenger.getUpResetBoneTime = 0.6f;
    passenger.punchHitForce = 12;
    passenger.slapHitForce = 180;
    passenger.punchWaitTime = 2.5f;
    passenger.rayCastDistance = 2.5f;
    passenger.groundLayerMask = {layers::kGround};
    passenger.layerMask = {layers::kPlayer};
    AddFaces(root);
    root.Add<SteppingRound>();
    root.Add<PassengerOutfitInteraction>();
    return passenger;
}

AiCharacter& NewPassengerTemplate(World& world, Object& viewer) {
    Object& root = world.NewTemplate("Passenger");
    // Switched off before it is furnished, so that the template itself takes no part in the scene.
    root.SetActive(false);
    AddFigure(root);
    AddRagdoll(root);
    AiCharacter& passenger = AddPassengerRules(root, viewer);
    AddHidingPlaces(passenger);
    AddInnards(passenger);
    AddStars(passenger);
    return passenger;
}

}  // namespace scenes
