#include "scenes/props/props.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/animation/controller_builder.h"
#include "engine/assets/assets.h"
#include "engine/assets/mesh.h"
#include "engine/assets/model.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/instantiate.h"
#include "engine/render/renderer.h"
#include "game/demo/camera_fps.h"
#include "game/demo/cell_fracture.h"
#include "game/demo/painter.h"
#include "game/demo/raycast_paint.h"
#include "game/demo/rocket_rotator.h"
#include "game/demo/spiked_bat.h"
#include "game/layers.h"
#include "scenes/common/hands_camera.h"
#include "scenes/common/sounds.h"
#include "scenes/common/ui_kit/ui_kit.h"

namespace scenes {
namespace {

constexpr float kEyeHeight = 1.55f;
constexpr float kFieldOfView = 54;  ///< degrees, top to bottom
constexpr float kPieceMass = 0.2f;
constexpr float kLeastPieceShadow = 0.08f;  ///< metres: even a chip leaves a mark on the counter

/// Inside the walls, the floor and the ceiling, as close to them as the camera comes.
Bounds RoomInside() {
    constexpr Vec3 kHalfRoom{5.5f, 0, 5};
    constexpr float kHeight = 4.4f;
    constexpr float kMargin = 0.35f;
    return {Vec3(-kHalfRoom.x, 0, -kHalfRoom.z) + kMargin, Vec3(kHalfRoom.x, kHeight, kHalfRoom.z) - kMargin};
}

struct Breakable {
    const char* name;
    const char* file;
};

constexpr std::array kBreakables{
    Breakable{"Vase", "vase"},     Breakable{"Piggy Bank", "piggy_bank"},
    Breakable{"Teapot", "teapot"}, Breakable{"Melon", "melon"},
    Breakable{"Urn", "urn"},       Breakable{"Gnome", "gnome"},
};

/// Flings a fresh piece outwards, so that things burst rather than slump.
class Burst final : public Component {
public:
    Vec3 outwards;  ///< a unit vector in the piece's own space

private:
    static constexpr float kSpeed = 1.7f;  // metres a second
    static constexpr float kLift = 1.5f;
    static constexpr float kSpin = 9;  // radians a second

    void OnStart() override {
        Rigidbody& body = *GetObject().Get<Rigidbody>();
        const Vec3 direction = GetObject().Rotation() * outwards;
        body.SetVelocity(direction * kSpeed * Dice().Range(0.6f, 1.2f) + kUp * kLift);
        body.SetAngularVelocity(glm::cross(kUp, direction) * kSpin);
    }
};

/// Keeps the bat's trigger live only while it swings, so that a bat at rest breaks nothing that it is pushed into.
class SwingReach final : public Component {
public:
    Ref<Animator> animator;
    Ref<Collider> club;

private:
    // After the animation, so that the next physics step sees the state that the click has just started.
    void OnLateUpdate() override { club->SetEnabled(animator->IsInState("Swing")); }
};

/// Keeps the flying camera inside the room, whatever it flies at.
class StayInside final : public Component {
public:
    Bounds room;

private:
    void OnLateUpdate() override { GetObject().SetPosition(room.ClosestPoint(GetObject().Position())); }
};

/// Holds a camera's view as wide as the room's is on a screen of `kFramedAspect`, whatever the screen's shape, so that
/// the bat stays by the right-hand edge.
class FixedWidthOfView final : public Component {
private:
    void OnLateUpdate() override {
        Camera& camera = *GetObject().Get<Camera>();
        const Int2 size = camera.PixelSize();
        const float halfWidth = std::tan(glm::radians(kFieldOfView / 2)) * kFramedAspect;
        camera.fieldOfView = glm::degrees(2 * std::atan(halfWidth * static_cast<float>(size.y) / size.x));
    }
};

const Model& PropModel(std::string_view file) {
    return *Service<Assets>().LoadModel(fmt::format("models/props/{}.glb", file));
}

std::optional<float> HeightBelow(Vec3 point) {
    const std::optional<RaycastHit> hit = Service<Physics>().Raycast({point, -kUp});
    return hit ? std::optional(hit->point.y) : std::nullopt;
}

/// Gives the room's marker of that name its model.
Object& Furnish(Object& room, std::string_view name, std::string_view file) {
    Object& thing = room.Require(name);
    InstantiateInto(PropModel(file), thing);
    return thing;
}

Bounds BodyBounds(std::string_view file) {
    return PropModel(file).GetNode("Body").mesh->LocalBounds();
}

Object& PiecesTemplate(World& world, const Breakable& breakable) {
    Object& pieces = world.NewTemplate(fmt::format("{} Pieces", breakable.name));
    InstantiateInto(PropModel(fmt::format("{}_pieces", breakable.file)), pieces);
    const Vec3 middle = BodyBounds(breakable.file).Center();
    for (Object* piece : pieces.Children()) {
        const std::shared_ptr<Mesh> mesh = piece->Get<Renderer>()->mesh;
        piece->SetLayer(Layer::IgnoreRaycast);         // shadows fall past it, and it hides nothing from a wipe
        const Vec3 size = mesh->LocalBounds().Size();  // the blob fades to its rim, so it must reach past the piece
        piece->Add<BlobShadow>().radius = std::max(kLeastPieceShadow, std::max({size.x, size.y, size.z}) * 0.9f);
        piece->Add<Rigidbody>(kPieceMass).bounciness = 0.25f;
        piece->Add<MeshCollider>(mesh, true);
        piece->Add<Burst>().outwards = Normalized(piece->LocalPosition() - middle);
    }
    return pieces;
}

void AddBreakable(World& world, Object& room, const Breakable& breakable) {
    Object& thing = Furnish(room, breakable.name, breakable.file);
    const Bounds bounds = BodyBounds(breakable.file);
    thing.Add<BoxCollider>(bounds.Size(), bounds.Center());
    thing.Add<Pellow::CellFracture>().cells_prefab = PiecesTemplate(world, breakable);
}

void AddRocket(Object& room) {
    Object& rocket = Furnish(room, "Rocket", "rocket");
    const Bounds bounds = BodyBounds("rocket");
    rocket.Add<CapsuleCollider>(0.24f, bounds.Size().y, kUp * bounds.Center().y);
    rocket.Add<Orrin::RocketRotator>();
}

void AddDirtyPanel(Object& room) {
    Object& picture = Furnish(room, "Dirty Panel", "dirty_panel").Require("Picture");
    picture.Add<MeshCollider>(picture.Get<Renderer>()->mesh);
    picture.Add<Painter>();
}

std::shared_ptr<const AnimatorController> BatController(const Model& model) {
    ControllerBuilder bat;
    bat.State("Idle", model.GetClip("Idle"));
    bat.State("Swing", model.GetClip("Swing"));
    bat.From("Idle").To("Swing").When("isAttack").Fade(0.05f);
    bat.From("Swing").To("Idle").Unless("isAttack").After(0.85f);  // so that even a click swings right through
    return bat.Build();
}

/// Draws the bat over the room, as wide on every screen.
void AddHandsView(Object& camera) {
    AddHandsCamera(camera, *camera.Get<Camera>(), kFieldOfView).GetObject().Add<FixedWidthOfView>();
}

void AddSpikedBat(Object& camera) {
    const Model& model = PropModel("spiked_bat");
    Object& bat = camera.NewChild("Spiked Bat");
    InstantiateInto(model, bat);
    bat.SetLayerOfTree(layers::kHeldItem);
    bat.Add<Rigidbody>().SetKinematic(true);
    auto& club = bat.Require("Bat").Add<CapsuleCollider>(0.12f, 0.6f, kUp * 0.42f);
    club.isTrigger = true;
    auto& animator = bat.Add<Animator>(BatController(model));
    bat.Add<AudioSource>().group = MixerGroup::Effects;
    bat.Add<Pellow::SpikedBat>().sounds = {LoadEffect("bat_break"), LoadEffect("bat_hit"), LoadEffect("bat_floor")};
    auto& reach = bat.Add<SwingReach>();
    reach.animator = animator;
    reach.club = club;
    club.SetEnabled(false);
}

Object& AddFreeCamera(World& world) {
    Object& camera = world.NewObject("Free Camera", kPropsRoomStart + kUp * kEyeHeight);
    camera.SetTag(kMainCameraTag);
    camera.Add<Camera>().fieldOfView = kFieldOfView;
    camera.Add<AudioListener>();
    camera.Add<Pellow::CameraFPS>();
    camera.Add<StayInside>().room = RoomInside();
    camera.Add<RaycastPaint>();
    return camera;
}

void AddControlsHint(World& world) {
    const auto control = [](const char* keys, const char* action) {
        return fmt::format("<color=#FFC93C>{}</color> {}", keys, action);
    };
    const std::string text =
        fmt::format("{}     {}     {}     {}     {}", control("WASD", "fly"), control("E / Q", "up, down"),
                    control("Click", "smash"), control("Drag", "wipe"), control("Esc", "free the mouse"));
    Object& canvas = ui::NewCanvas(world, "Props Canvas");
    ui::AddCrosshair(canvas);
    UiImage& pill = ui::AddImage(canvas, "Controls Hint", Pinned(anchor::kBottom, {0, 14}, {720, 44}),
                                 ui::ShapeSprite(ui::Shape::Pill));
    ui::AddLabel(pill.GetObject(), text, Inset(20, 4, 20, 4), 18);
}

}  // namespace

Object& AddPropsRoom(World& world) {
    constexpr Vec3 kGround{40, 1, 40};
    Object& room = world.NewObject("Lost Property Office");
    InstantiateInto(PropModel("room"), room);
    for (Object* obstacle : room.Require("Obstacles").Children()) obstacle->Add<BoxCollider>();
    room.NewChild("Plane").Add<BoxCollider>(kGround, -kUp * kGround.y / 2.0f);
    return room;
}

void BuildProps(World& world) {
    Object& room = AddPropsRoom(world);
    Service<Floor>().heightBelow = HeightBelow;
    AddBackgroundLoop(room, "hall_ambience");
    for (const Breakable& breakable : kBreakables) AddBreakable(world, room, breakable);
    AddRocket(room);
    AddDirtyPanel(room);
    Object& camera = AddFreeCamera(world);
    AddHandsView(camera);
    AddSpikedBat(camera);
    AddControlsHint(world);
}

}  // namespace scenes
