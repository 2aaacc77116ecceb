/*
 * Builds the scanner, the X-ray, the trumpet and the bat, and lays these out together with the
 * tools and rides that other builders make. The four share one path: `NewTool` makes the item on
 * the desk and the form in the hand, the held form gets its behaviour and effects, and `AddWeapon`
 * joins the two. The X-ray goes further, with a second camera that draws into a texture on its
 * screen and is aimed afresh in each late update.
 */
#include "scenes/tools/tools.h"

#include "engine/assets/mesh.h"
#include "engine/assets/texture.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/gameplay/flow/sound_manager.h"
#include "game/gameplay/tools/bat.h"
#include "game/gameplay/tools/scaner.h"
#include "game/gameplay/tools/trumpet.h"
#include "game/gameplay/tools/x_ray.h"
#include "game/layers.h"
#include "scenes/checkpoint/hall.h"
#include "scenes/common/sounds.h"
#include "scenes/effects/effects.h"
#include "scenes/effects/spray.h"
#include "scenes/tools/tool_kit.h"

namespace scenes {
namespace {

constexpr Color kMint = Rgb(0x6DFFB0);

// All three sprays play on enable, so making the lamp active is enough to start them: one glow and
// one word at once, and rings at 6 a second while it stays active. They follow the lamp, as the
// hand that holds it moves.
void AddScanFlash(Object& lamp) {
    AddSpray(lamp, "Flash",
             {.shape = SpriteShape::Glow,
              .burst = 1,
              .lifetime = {0.35f},
              .size = {0.26f},
              .growth = 1.6f,
              .colors = {kMint},
              .endTint = kFadeOut,
              .additive = true,
              .followsObject = true,
              .playOnEnable = true});
    AddSpray(lamp, "Waves",
             {.shape = SpriteShape::Ring,
              .rate = 6,
              .lifetime = {0.55f},
              .size = {0.05f},
              .growth = 6,
              .colors = {kMint},
              .endTint = kFadeOut,
              .followsObject = true,
              .playOnEnable = true});
    AddSpray(lamp, "Word",
             {.picture = "beep",
              .burst = 1,
              .lifetime = {1},
              .size = {0.2f},
              .growth = 1.2f,
              .followsObject = true,
              .playOnEnable = true},
             {{0.19f, 0, 0}});
}

void AddScanner(Gameplay& gameplay, Pose spot) {
    const auto [item, held] =
        NewTool(gameplay, {"Scanner", "models/tools/scanner.glb", {90, -20, 0}, {12, 10, 0}}, spot);
    // Both forms come from the same model and so both have a "Blink" node. The scanner is given
    // the held one, so the one on the desk has to be switched off here.
    item.GetObject().Require("Blink").SetActive(false);
    auto& scanner = held.Add<Scaner>();
    scanner.handsAnimationController = gameplay.officer.gestures;
    scanner.blink = held.Require("Blink");
    AddScanFlash(held.Require("Lamp"));
    gameplay.officer.AddWeapon(item, scanner);
}

/// Puts the X-ray's camera at the officer's eye and makes its picture the part of the view that the screen covers,
/// so that the bones line up with the body round the screen however the hands hold it.
class ThroughTheScreen final : public Component {
public:
    Ref<Camera> eye;    ///< sees the world round the screen
    Ref<Camera> hands;  ///< sees the screen
    Ref<Object> screen;

private:
    // The window is given in world space and depends on the eye and on the screen, both of which
    // move, so it is worked out again each time.
    void OnLateUpdate() override {
        const Pose pose = eye->GetObject().WorldPose();
        GetObject().SetWorldPose(pose);
        // The screen is drawn by the hands' camera, which may be zoomed differently from the eye's: the window is
        // where the eye's camera would have to see it to put it at the same place in the picture.
        const float zoom = eye->HalfExtent().y / hands->HalfExtent().y;
        // Takes a point into the eye's space, stretches it sideways and upwards but not in depth,
        // and takes it back to the world. With half extents of 0.6 for the eye and 0.3 for the
        // hands the zoom is 2, and (0.1, 0.05, 0.4) becomes (0.2, 0.1, 0.4): the same share of the
        // eye's picture as the point had of the hands'. The one ratio, taken from the heights,
        // serves both axes, so the two cameras need the same aspect.
        const auto seen = [&](Vec3 local) {
            const Vec3 ahead = glm::conjugate(pose.rotation) * (screen->ToWorld(local) - pose.position);
            return pose.position + pose.rotation * Vec3(Vec2(ahead) * zoom, ahead.z);
        };
        // The plate is taken to lie flat in the XY plane of its mesh, at a depth of zero. Three
        // corners will do, as the window is one corner and the two edges that leave it.
        const Bounds& plate = screen->Get<Renderer>()->mesh->LocalBounds();
        const Vec3 corner = seen({plate.min.x, plate.min.y, 0});
        GetObject().Get<Camera>()->window = Camera::Window{.corner = corner,
                                                           .across = seen({plate.max.x, plate.min.y, 0}) - corner,
                                                           .up = seen({plate.min.x, plate.max.y, 0}) - corner};
    }
};

void AddXRayCamera(const Officer& officer, Object& viewer) {
    Object& screen = viewer.Require("Screen");
    Object& lens = viewer.NewChild("X-Ray Camera");
    auto& camera = lens.Add<Camera>();
    // Sees this one layer against black, so whatever is to show on the screen has to be on it, and
    // no more than 12 away.
    camera.layers = {layers::kXRayOnly};
    camera.farClip = 12;
    camera.depth = -1;
    camera.background = kBlack;
    camera.targetTexture = Texture::RenderTarget(360, 408);
    // Joins the two halves: what the camera draws into the texture is what the screen's material
    // shows.
    screen.Get<Renderer>()->OwnMaterial()->SetTexture(kMainTexture, camera.targetTexture);
    auto& aim = lens.Add<ThroughTheScreen>();
    aim.eye = officer.walker.camera;
    // Both lookups need the officer's eye to be built already, with its "Hands Camera" below it.
    aim.hands = officer.walker.eye.Require("Hands Camera").Get<Camera>();
    aim.screen = screen;
}

void AddXRay(Gameplay& gameplay, Pose spot) {
    constexpr int kBonesPictureAndVeins = 2;
    const auto [item, held] = NewTool(gameplay, {"X-Ray", "models/tools/x_ray.glb", kOnItsBack, {0, 5, 0}, 0.8f}, spot);
    AddXRayCamera(gameplay.officer, held);
    AudioSource& hum = AddLoopSource(held, "xray_hum");
    // Starts with the held form, so the viewer needs no reference to the hum.
    hum.playOnEnable = true;
    auto& viewer = held.Add<XRay>();
    viewer.scanType = kBonesPictureAndVeins;
    gameplay.officer.AddWeapon(item, viewer);
}

// Neither spray plays on enable, unlike the scanner's: they wait for the trumpet to start them. It
// has one `target`, so the notes hang below the waves that are returned.
ParticleSystem& AddFanfare(Object& bell) {
    ParticleSystem& waves = AddSpray(bell, "Fanfare",
                                     {.shape = SpriteShape::Ring,
                                      .rate = 11,
                                      .lifetime = {0.42f},
                                      .speed = {2},
                                      .size = {0.17f},
                                      .growth = 4.5f,
                                      .spread = 0,
                                      .colors = {Rgb(0xFFF08A)},
                                      .endTint = kFadeOut});
    AddSpray(waves.GetObject(), "Notes",
             {.picture = "note",
              .rate = 20,
              .lifetime = {0.5f, 0.8f},
              .speed = {1, 1.8f},
              .size = {0.09f, 0.14f},
              .growth = 1.5f,
              .spread = 55,
              .gravity = -1,
              .drag = 1,
              .colors = {Rgb(0xFFC93C), Rgb(0xFF6B57), Rgb(0x4FD8F5), Rgb(0x6DE88B), Rgb(0xC39BFF)}});
    return waves;
}

void AddTrumpet(Gameplay& gameplay, Pose spot) {
    const auto [item, held] =
        NewTool(gameplay, {"Trumpet", "models/tools/trumpet.glb", kOnItsSide, {-6, -10, 0}}, spot);
    auto& trumpet = held.Add<Trumpet>();
    trumpet.target = AddFanfare(held.Require("Muzzle"));
    trumpet.audioSource = AddEffectSource(held, "trumpet");
    trumpet.playerDetection = gameplay.officer.detection;
    // Needs the source set two lines above. The hand then follows the sound itself, so the trumpet
    // has no part in the gesture.
    GestureWith(*trumpet.audioSource, gameplay.officer, kTootGesture);
    gameplay.officer.AddWeapon(item, trumpet);
}

}  // namespace

InteractableItem& AddBat(Gameplay& gameplay, Pose spot) {
    const auto [item, held] = NewTool(gameplay, {"Bat", "models/tools/bat.glb", kOnItsBack, {14, 10, -8}, 0.85f}, spot);
    auto& bat = held.Add<Bat>();
    bat.handsController = gameplay.officer.gestures;
    // The settings below go to the weapon after it has been added, through the reference that
    // comes back.
    WeaponObject& weapon = gameplay.officer.AddWeapon(item, bat);
    weapon.effectIndex = kBonkEffect;
    // The enum's number serves as the index, so moving entries in `SoundEffect` changes what is
    // asked for here.
    weapon.hitSoundIndex = static_cast<int>(SoundEffect::BatBonk);
    return item;
}

// The names passed to `RestingPlace` have to be ones that the hall knows. The last two calls add
// rides and not weapons: they leave their templates with `gameplay.manager`.
void AddTools(Gameplay& gameplay, const Hall& hall) {
    constexpr float kStageDepth = 0.5f;  // metres behind the checking point
    const Object& desk = *hall.checkingPoint;
    AddScanner(gameplay, hall.RestingPlace("Scanner"));
    AddXRay(gameplay, hall.RestingPlace("X-Ray"));
    AddBat(gameplay, hall.RestingPlace("Bat"));
    AddTrumpet(gameplay, hall.RestingPlace("Trumpet"));
    AddWaterGun(gameplay, hall.RestingPlace("Water Gun"));
    AddLaserGun(gameplay, hall.RestingPlace("Laser Gun"));
    AddSpringGlove(gameplay, hall.RestingPlace("Spring Glove"));
    AddSlingshot(gameplay, hall.RestingPlace("Slingshot"));
    // The offset is in the checking point's own space, so the stage stays half a metre behind it
    // and faces the same way however the hall places or turns it.
    AddMissile(gameplay, hall.RestingPlace("Missile"), {desk.ToWorld(-kForward * kStageDepth), desk.Rotation()});
    AddJetPack(gameplay, hall.RestingPlace("Jet Pack"));
}

}  // namespace scenes
