// The slingshot, its arc and its ammunition.
#include <fmt/core.h>

#include <array>

#include "engine/animation/controller_builder.h"
#include "engine/assets/assets.h"
#include "engine/assets/model.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/instantiate.h"
#include "engine/render/line_renderer.h"
#include "engine/render/renderer.h"
#include "game/gameplay/tools/projectile.h"
#include "game/gameplay/tools/sling_shot.h"
#include "game/gameplay/tools/trajectory.h"
#include "scenes/common/sounds.h"
#include "scenes/effects/spray.h"
#include "scenes/items/item.h"
#include "scenes/tools/tool_kit.h"

namespace scenes {
namespace {

constexpr std::string_view kModel = "models/tools/slingshot.glb";
// Goes both to the slingshot, as the speed of a bullet, and to the arc, as the speed it draws.
// Change it here rather than at either use, or the curve on show and the flight part ways.
constexpr float kLaunchSpeed = 8.5f;
constexpr Color kYolk = Rgb(0xFFC93C);

// One row for each kind. `name` is also the name of a node in the ammunition model, and with "
// Piece" after it that of the fragment, so a new name here needs the same change in the model.
struct Ammunition {
    std::string_view name;
    int pieces;
    float bounciness;
    std::string_view word;
    std::string_view sound;
    std::array<Color, 3> mess;  ///< what it leaves where it bursts, if it bursts
    bool bursts = true;
};

/// In the order of the HUD's pictures. A rubber duck only bounces off and squeaks.
constexpr Ammunition kAmmunition[] = {
    {"Duck", 4, 0.6f, "quack", "duck_squeak", {}, false},
    {"Tomato", 4, 0.1f, "splat", "splat", {Rgb(0xF0281E), Rgb(0xFF4B2B), Rgb(0xFF8A3D)}},
    {"Egg", 1, 0.1f, "splat", "splat", {kWhite, kYolk, kYolk}},
};

/// Shows the chosen ammunition in the pouch.
class PouchLoad final : public Component {
public:
    // Read in every late update without a check, so it has to be set as soon as the component is
    // added.
    Ref<SlingShot> slingshot;

private:
    // Copies the mesh over again each time instead of waiting for news of a change, so whatever
    // switches the ammunition need not know of the pouch. While no bullet is chosen, the last mesh
    // stays.
    void OnLateUpdate() override {
        if (const Ref<Object> chosen = slingshot->CurrentBullet())
            GetObject().Get<Renderer>()->mesh = chosen->GetInChildren<Renderer>()->mesh;
    }
};

// The pieces stand in a ring round the forward axis, 0.09 from the middle. Four pieces are turned
// by 0, 90, 180 and 270 degrees; the egg's single piece has index 0, so it is not turned and sits
// straight above the middle.
Rigidbody& AddPiece(Object& shot, const Model& model, const Ammunition& kind, int index) {
    constexpr float kApart = 0.09f;
    constexpr float kKilograms = 0.14f;
    const Quat turn = AngleAxis(360.0f * static_cast<float>(index) / static_cast<float>(kind.pieces), kForward);
    Object& piece = InstantiateNode(model, fmt::format("{} Piece", kind.name), shot);
    // Measured before the piece gets its place in the ring, so that neither the tilt nor the
    // offset has a part in the size and centre of the collider.
    const Bounds bounds = ModelBounds(piece);
    piece.SetLocalPose({turn * kUp * kApart, turn * Euler(-60, 0, 0)});
    piece.SetActive(false);
    piece.Add<BoxCollider>(bounds.Size(), bounds.Center());
    auto& body = piece.Add<Rigidbody>(kKilograms);
    body.bounciness = kind.bounciness;
    return body;
}

// A shot holds its whole form and its inactive pieces side by side, and hands both to the
// projectile together with one particle system for the hit.
Object& NewShotTemplate(const Model& model, const Ammunition& kind) {
    constexpr float kRadius = 0.06f;
    Object& shot = World::Current().NewTemplate(std::string(kind.name));
    shot.SetLayer(Layer::IgnoreRaycast);
    shot.Add<Rigidbody>(0.3f).bounciness = kind.bounciness;
    auto& projectile = shot.Add<Projectile>();
    projectile.mainObject = InstantiateNode(model, kind.name, shot);
    projectile.mainObject->Add<SphereCollider>(kRadius);
    for (int i = 0; i < kind.pieces; ++i) projectile.partsRigidBody.emplace_back(AddPiece(shot, model, kind, i));
    // Sits on the first piece, which the template keeps inactive, and plays on enable: the sound
    // comes when that piece is switched on, with no call to play it. `front()` needs a piece to
    // exist, so `pieces` must be at least 1.
    AddEffectSource(projectile.partsRigidBody.front()->GetObject(), kind.sound).playOnEnable = true;

    const Spray word{.picture = kind.word, .burst = 1, .lifetime = {0.75f}, .size = {0.55f}, .growth = 1.2f};
    const Pose wordPlace{{0.45f, 0.25f, -0.1f}};
    // A kind that does not burst has no colours in `mess`, so it leaves here with the word alone
    // as its hit effect, before the splatter would read them.
    if (!kind.bursts) {
        projectile.hitParticels = AddSpray(shot, "Word", word, wordPlace);
        return shot;
    }
    projectile.hitParticels = AddSpray(shot, "Mess",
                                       {.shape = SpriteShape::Splat,
                                        .burst = 22,
                                        .lifetime = {0.5f, 0.9f},
                                        .speed = {1, 2.6f},
                                        .size = {0.06f, 0.14f},
                                        .gravity = 6,
                                        .drag = 2,
                                        .spin = 90,
                                        .colors = {kind.mess.begin(), kind.mess.end()}});
    // The projectile holds a single particle system, so the word goes below the mess and not
    // beside it under the shot.
    AddSpray(projectile.hitParticels->GetObject(), "Word", word, wordPlace);
    return shot;
}

// Each colour gets its own copy of the material. Painting the shared one would leave four equal
// entries, all in the last colour, and would tint the model's own material too.
Materials Tints(const Model& ammunition) {
    Materials tints;
    for (const Color& color : {Rgb(0xFF8FC0), kYolk, Rgb(0x4FB4F5), Rgb(0x6DE88B)}) {
        tints.push_back(ammunition.GetMaterial("Tint")->Copy());
        tints.back()->SetColor(kMainColor, color);
    }
    return tints;
}

// A shot cuts in without a blend from whatever state the band is in, and the band returns to
// "Drawn" by itself when the clip ends.
std::shared_ptr<const AnimatorController> BandController() {
    ControllerBuilder band;
    band.State("Drawn");
    band.State("Shoot", Service<Assets>().LoadModel(kModel)->GetClip("Shoot"));
    band.FromAny().To("Shoot").On("Shoot").Fade(0);
    band.From("Shoot").To("Drawn").AtEnd();
    return band.Build();
}

/// Hangs from the eye and not from the hand, whose kicks would spoil the aim. A shot starts in the fork, and crosses
/// the crosshair at the desk.
Object& AddLaunchPoint(Object& eye) {
    // The outer object carries the offset and the sideways turn, the inner one just the tilt, so
    // either angle can be tuned without touching the other.
    return eye.NewChild("Launcher", {0.22f, -0.02f, 0.62f}, Euler(0, -10, 0))
        .NewChild("Launch Point", {}, Euler(-6, 0, 0));
}

// Starts inactive, and is handed to the weapon's `weaponObjects` by the caller. It takes the
// launch point that the slingshot fires from, so both begin at the same place.
Object& AddArc(Object& body, Object& launchPoint) {
    Object& arc = body.NewChild("Slingshot Arc");
    arc.SetActive(false);
    auto& line = arc.Add<LineRenderer>();
    line.startWidth = 0.012f;
    line.endWidth = 0.1f;
    line.startColor = WithAlpha(kYolk, 0.85f);
    line.endColor = Rgb(0xFF4D3C);
    auto& trajectory = arc.Add<Trajectory>();
    trajectory.resolution = 32;
    trajectory.gunpoint = launchPoint;
    trajectory.velocity = kLaunchSpeed;
    return arc;
}

}  // namespace

void AddSlingshot(Gameplay& gameplay, Pose spot) {
    constexpr float kLoadScale = 0.55f;
    const Officer& officer = gameplay.officer;
    const std::shared_ptr<const Model> ammunition = Service<Assets>().LoadModel("models/tools/ammunition.glb");
    const auto [item, held] = NewTool(gameplay, {"Slingshot", kModel, {-90, 180, 0}, {4, 0, 0}}, spot);

    auto& slingshot = held.Add<SlingShot>();
    slingshot.animator = held.Add<Animator>(BandController());
    // Keeps the order of the table: 0 is the duck, 1 the tomato and 2 the egg.
    for (const Ammunition& kind : kAmmunition) slingshot.bullet.emplace_back(NewShotTemplate(*ammunition, kind));
    // Has to be set before the arc is made below, which dereferences it.
    slingshot.start = AddLaunchPoint(officer.walker.eye);
    slingshot.bulletVelocity = kLaunchSpeed;
    slingshot.shootAudioClip = LoadEffect("slingshot");
    GestureWith(AddEffectSource(held, "slingshot"), officer, kRecoilGesture);

    // The pouch begins with the duck. `PouchLoad` later swaps nothing but the mesh, so the scale
    // and turn given here have to suit all three kinds.
    Object& load = InstantiateNode(*ammunition, kAmmunition[0].name, held.Require("Load"));
    load.SetLocalScale(Vec3(kLoadScale));
    load.SetLocalEuler({0, -50, 0});
    load.Add<PouchLoad>().slingshot = slingshot;
    auto& tints = held.Add<ProjectileMaterial>();
    tints.materials = Tints(*ammunition);
    tints.duckMesh = load.Get<MeshRenderer>();

    WeaponObject& weapon = officer.AddWeapon(item, slingshot);
    weapon.weaponObjects.emplace_back(AddArc(officer.walker.body, *slingshot.start));
    weapon.isRangedWeapon = weapon.isContainMultipleBullets = true;
}

}  // namespace scenes
