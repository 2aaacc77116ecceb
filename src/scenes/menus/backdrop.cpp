#include "scenes/menus/backdrop.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_builder.h"
#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "scenes/checkpoint/hall.h"
#include "scenes/passenger/passenger.h"
#include "scenes/passenger/passenger_controller.h"

namespace scenes {
namespace {

constexpr Vec3 kEye{-0.5f, 1.6f, -0.15f};
constexpr float kFieldOfView = 48;  ///< degrees, on a screen of `kFramedAspect` or wider
constexpr float kPitch = 5.5f;      ///< degrees down, on such a screen
constexpr float kYaw = 5;           ///< degrees
constexpr float kFade = 0.25f;      ///< seconds

/// Every so often has its object's animator play a state that ends by itself.
class Habit final : public Component {
public:
    Habit(std::string state, float firstAfter) : state_(std::move(state)), firstAfter_(firstAfter) {}

private:
    void OnStart() override { CallAfter(firstAfter_, &Habit::Indulge); }

    void Indulge() {
        GetObject().GetInChildren<Animator>()->CrossFade(state_, kFade);
        CallAfter(Dice().Range(8.0f, 12.0f), &Habit::Indulge);
    }

    std::string state_;
    float firstAfter_;
};

/// A narrower screen sees more above and below; the camera looks up by the part below, so that the picture keeps its
/// lower edge and the hall's name over the windows comes in whole.
class KeepLowerEdge final : public Component {
private:
    void OnLateUpdate() override {
        const float halfHeight = Degrees(std::atan(GetObject().Get<Camera>()->HalfExtent().y));
        GetObject().SetRotation(Euler(kPitch - (halfHeight - kFieldOfView / 2), kYaw, 0));
    }
};

struct Bystander {
    const char* look;
    Vec3 position;
    const char* habit;
    float firstAfter;  ///< seconds
};

constexpr Bystander kBystanders[] = {
    {"Tourist", {0.3f, 0, 1.95f}, party_piece::kWave, 0.5f},
    {"Model", {-0.12f, 0, 4.3f}, party_piece::kModel, 2.5f},
    {"Chef", {3.2f, 0, 4.3f}, party_piece::kChef, 4.5f},
};

void AddDriftingCamera(World& world) {
    constexpr Vec3 kDrift{0.16f, 0.03f, 0.06f};
    constexpr float kHalfPeriod = 9;
    Object& eye = world.NewObject("Camera", kEye, Euler(kPitch, kYaw, 0));
    eye.SetTag(kMainCameraTag);
    auto& camera = eye.Add<Camera>();
    camera.fieldOfView = kFieldOfView;
    camera.narrowestAspect = kFramedAspect;
    eye.Add<KeepLowerEdge>();
    eye.Add<AudioListener>();
    auto& player = eye.Add<ClipPlayer>();
    player.AddClip(ClipBuilder("Drift")
                       .Position("", {{0, kEye}, {kHalfPeriod, kEye + kDrift}, {2 * kHalfPeriod, kEye}})
                       .Loop()
                       .Build());
    player.playOnEnable = "Drift";
}

}  // namespace

void AddMenuBackdrop(World& world) {
    const Hall hall = BuildHall(world);
    hall.robot->Add<Habit>("Wave", 1.5f);
    AddDriftingCamera(world);

    const Wardrobe wardrobe(world);
    Object& crowd = world.NewObject("Bystanders");
    for (const auto& [look, position, habit, firstAfter] : kBystanders) {
        const Quat towardsEye = LookRotation((kEye - position) * Vec3(1, 0, 1));
        AddExtra(crowd, wardrobe, look, {position, towardsEye}).Add<Habit>(habit, firstAfter);
    }
}

}  // namespace scenes
