/*
 * Assembles the first-person player: a walking body, the hands with a camera of their own, a
 * detector for their blows and the components that drive them. `AddOfficer` makes the hands before
 * the last two, since detection takes the grip from them and the gestures take their animators.
 * Tools come afterwards in two steps: `NewHeldTool` hangs an inactive one in the grip, and
 * `AddWeapon` ties it to an item.
 */
#include "scenes/player/officer.h"

#include "engine/input/touch_controls.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/instantiate.h"
#include "game/gameplay/items/interactable_item.h"
#include "game/gameplay/tools/gun.h"
#include "game/layers.h"
#include "game/ui/hud/ui_manager.h"

namespace scenes {
namespace {

constexpr float kLookReach = 4;
constexpr float kSteepestLook = 80;  ///< degrees: enough to see the shoes of someone close by
constexpr float kStampReach = 2.5f;
/// The volume that a blow lands in: a narrow shaft along the crosshair, long enough to reach across the desk.
constexpr Vec3 kFistShaft{0.24f, 0.24f, 2.2f};
/// Where a slap comes from, in the camera's space: well to the side, so that it turns the other cheek.
constexpr Vec3 kSlapOrigin{0.7f, -0.1f, 0.7f};
constexpr Vec3 kThrowOrigin{0.04f, -0.08f, 0.55f};
constexpr float kThrowLoft = 5;  ///< degrees

void AddHandsView(const WalkingPlayer& walker) {
    // The walker's camera stops drawing held items and the new one draws nothing else. Clearing
    // only depth keeps the room's picture but forgets its distances, so a wall close by can't cut
    // into the hands.
    walker.camera.layers = walker.camera.layers.Without({layers::kHeldItem});
    auto& view = walker.eye.NewChild("Hands Camera").Add<Camera>();
    view.layers = {layers::kHeldItem};
    view.clear = Camera::Clear::DepthOnly;
    view.depth = 1;
    view.fieldOfView = kHandsFieldOfView;
    view.narrowestAspect = kFramedAspect;
    view.nearClip = 0.04f;
    view.farClip = 20;
}

// The layer table belongs to the physics service, not to this object, so the pairs set here hold
// for whatever else is put on `kFist`.
ColliderDetector& AddFistDetector(Object& eye) {
    Object& shaft = eye.NewChild("Fist Detector");
    shaft.SetLayer(layers::kFist);
    // The box is centred half its length ahead, at 1.1, so it runs from the eye to 2.2.
    shaft.Add<BoxCollider>(kFistShaft, kForward * kFistShaft.z / 2.0f).isTrigger = true;
    for (int layer = 0; layer < kLayerCount; ++layer)
        Service<Physics>().SetLayersMeet(layers::kFist, Layer(layer), Layer(layer) == layers::kPassenger);
    return shaft.Add<ColliderDetector>();
}

PlayerDetection& AddDetection(const WalkingPlayer& walker, const Hands& hands, UIManager& hud) {
    Object& eye = walker.eye;
    auto& detection = walker.body.Add<PlayerDetection>();
    detection.uiManager = hud;
    detection._camera = walker.camera;
    // Otherwise a ray from the eye could stop at the player's own body or at the shaft in front of
    // it.
    detection._interactMask = LayerMask::Raycastable().Without({layers::kPlayer, layers::kFist});
    detection._interactDistance = kLookReach;
    detection._combatDistance = kStampReach;
    detection._detector = AddFistDetector(eye);
    detection.punchWaitTime = 0.55f;
    detection.pickedItemTransform = hands.grip;
    detection.throwItemTransform = eye.NewChild("Throw Point", kThrowOrigin, Euler(-kThrowLoft, 0, 0));
    detection.rightHandDirTransform = eye.NewChild("Right Slap Origin", kSlapOrigin);
    // Mirrored across the view: {0.7, -0.1, 0.7} becomes {-0.7, -0.1, 0.7}.
    detection.leftHandDirTransform = eye.NewChild("Left Slap Origin", kSlapOrigin * Vec3(-1, 1, 1));
    return detection;
}

// Blows land through the clips' events, so the fists carry no triggers.
HandsAnimationController& AddGestures(Object& body, const Hands& hands) {
    auto& gestures = body.Add<HandsAnimationController>();
    gestures.leftHandAnim = hands.left.animator;
    gestures.rightHandAnim = hands.right.animator;
    for (const Hand* hand : {&hands.left, &hands.right}) {
        auto& events = hand->animator->GetObject().Add<HandsAnimationEvents>();
        // Compares addresses, so the loop must visit the hands themselves and not copies.
        events.isRightHand = hand == &hands.right;
        events.handController = gestures;
    }
    return gestures;
}

}  // namespace

Officer AddOfficer(World& world, UIManager& hud, Vec3 floor, float yaw) {
    const WalkingPlayer walker = AddWalkingPlayer(world, floor, yaw);
    walker.controller.maxLookAngle = kSteepestLook;
    AddHandsView(walker);
    const Hands hands = AddHands(walker.eye);
    Service<TouchControls>().BindClick(Key::C);
    return {walker, hands, AddDetection(walker, hands, hud), AddGestures(walker.body, hands)};
}

Object& Officer::NewHeldTool(std::string_view name, std::string_view modelPath, Pose pose) const {
    Object& tool = hands.grip->NewChild("Held " + std::string(name), pose.position, pose.rotation);
    tool.SetActive(false);
    tool.SetLayer(layers::kHeldItem);
    Instantiate(modelPath, tool);
    return tool;
}

WeaponObject& Officer::AddWeapon(InteractableItem& item, Gun& gun) const {
    Object& held = gun.GetObject();
    item.isWeaponObject = true;
    // Read before the entry is added, so it is that entry's index: 0 for the first gun, 1 for the
    // second. Entries must keep their places, since the item holds only the number.
    item.weaponIndex = static_cast<int>(detection.gunsObjects.size());
    item.pickedOffset = held.LocalPosition();  // the item flies to just where the held tool appears
    item.pickedRotation = held.LocalEuler();
    item.pickedScale = held.LocalScale();
    return detection.gunsObjects.emplace_back(WeaponObject{.weaponObjects = {held}, .gun = gun});
}

}  // namespace scenes
