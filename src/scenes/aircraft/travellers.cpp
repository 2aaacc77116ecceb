#include "scenes/aircraft/travellers.h"

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/gameplay/cabin/passenger_carry_interaction.h"
#include "game/gameplay/checkpoint/crowd_manager.h"
#include "game/gameplay/passenger/animator_names.h"
#include "game/layers.h"
#include "game/outfits/passenger/cloth_manager.h"
#include "game/outfits/system/outfit_system.h"
#include "scenes/aircraft/temperament.h"
#include "scenes/common/voices.h"
#include "scenes/passenger/passenger.h"
#include "scenes/passenger/passenger_controller.h"

namespace scenes {
namespace {

struct Traveller {
    std::string_view look;  ///< whose body and head it has; the catalogue hands out the clothes
    Color trousers;
    Color shoes;
    Vec3 waitsAt;  ///< from the entrance, during the intro
    float yaw;
    Temperament::Ways ways;
};

// In the order of the catalogue's tops, so that everybody gets one that suits.
const Traveller kTravellers[] = {
    {"Tourist",
     Rgb(0x2E9BC7),
     Rgb(0xFFC93C),
     {-0.75f, 0, -9.8f},
     10,
     {party_piece::kWave, seated::kBeckoning, seated::kWhooping}},
    {"Student",
     Rgb(0x3A7FE0),
     Rgb(0xFF6B57),
     {0.75f, 0, -9.9f},
     -15,
     {party_piece::kModel, seated::kDrumming, seated::kShrieking}},
    {"Businessman",
     Rgb(0x27365F),
     Rgb(0x6B4630),
     {2.05f, 0, -10.5f},
     -20,
     {"Idle 2", seated::kFretting, seated::kShrieking}},
    {"Granny", Rgb(0x8A93A8), Rgb(0xE8457A), {-2.05f, 0, -10.5f}, 25, {"Idle 3", seated::kSnoozing, seated::kSnoozing}},
    {"Hiker", Rgb(0x6B4630), Rgb(0xFF9A3C), {0, 0, -11.1f}, 0, {party_piece::kWave, kSeated, seated::kBracing}},
    {"Cricketer",
     Rgb(0xFFF1DC),
     Rgb(0x4CCB6B),
     {1.9f, 0, -12},
     -10,
     {party_piece::kCricketer, seated::kFretting, seated::kWhooping}},
    {"Housewife",
     Rgb(0x22B5B0),
     Rgb(0x9A72E0),
     {-1.9f, 0, -12},
     15,
     {party_piece::kHousewife, seated::kDrumming, seated::kShrieking}},
    {"Chef", Rgb(0x5B6785), Rgb(0x27365F), {-0.6f, 0, -12.6f}, 0, {party_piece::kChef, kSeated, seated::kBracing}},
};

constexpr float kApronSearch = 3;  ///< metres
/// Across the player's arms, face to face, and low enough to see the door over.
constexpr Vec3 kCarriedAt{0.82f, -0.44f, 0.72f};
constexpr Vec3 kCarriedTurn{0, 180, -74};

bool IsFromCatalogue(OutfitType slot) {
    return slot == OutfitType::Top || slot == OutfitType::Bottom || slot == OutfitType::Feet ||
           slot == OutfitType::Overall;
}

/// Dresses a traveller as it wakes, so that it is never seen waiting for the catalogue to come round.
class TravelClothes final : public Component {
public:
    TravelClothes(Vorn_CharacterObject look, int index) : look_(std::move(look)), index_(index) {
        std::erase_if(look_.outfits, [](const auto& entry) { return IsFromCatalogue(entry.type); });
    }

private:
    void OnCreate() override {
        OutfitSystem& system = *GetObject().Get<OutfitSystem>();
        look_.ApplyAtOnce(system);
        system.OnOutfitChanged.Listen(this, &TravelClothes::Dye);
        Catalogue()->ApplyDistinctPassengerOutfit(GetObject(), index_);
    }

    /// The catalogue gives all eight the same trousers and shoes. Those that the player puts on get their own colours
    /// afterwards.
    void Dye(Ref<Outfit> garment) const {
        if (!garment || garment->isPreview) return;
        const Traveller& traveller = At(kTravellers, index_);
        if (garment->Type == OutfitType::Bottom) PaintGarment(garment->GetObject(), std::span(&traveller.trousers, 1));
        if (garment->Type == OutfitType::Feet) PaintGarment(garment->GetObject(), std::span(&traveller.shoes, 1));
    }

    Vorn_CharacterObject look_;
    int index_;
};

/// How a traveller carries itself. The seat only says where it goes; this has it look where it is going until the
/// last step, and walk as a man or a woman.
class Deportment final : public Component {
private:
    static constexpr float kTurnToSitWithin = 0.5f;  ///< metres
    static constexpr float kTurnRate = 10;           ///< per second

    void OnLateUpdate() override {
        Object& body = GetObject();
        const TarnwickSeatController& seat = *body.Get<TarnwickSeatController>();
        AiCharacter& passenger = *body.Get<AiCharacter>();
        const bool walking = passenger.animator->GetBool(passenger_anim::kWalking);
        passenger.animator->SetBool(passenger_anim::kIsMale, passenger.IsMale());

        const Vec3 heading = Normalized(Flat(body.Position() - last_.position));
        const bool onItsWay = glm::distance(body.Position(), seat.sitPoint->Position()) > kTurnToSitWithin;
        if (walking && onItsWay && heading != Vec3())
            body.SetRotation(Slerp(last_.rotation, LookRotation(heading), kTurnRate * Time().delta));
        if (seat.IsSeated() && glm::distance(body.Position(), last_.position) > kTurnToSitWithin) {
            passenger.animator->Play(kSeated);  // put there by a skip or a restart, it is found sitting
            passenger.animator->Advance(0);
        }
        last_ = body.WorldPose();
    }

    Pose last_;
};

/// What the travellers have to say about their treatment. They share it, so that no two say the same.
struct Protests final : Component {
    VoiceList lifted;
    VoiceList overboard;

    void Say(VoiceList& list, const AiCharacter& speaker) const {
        list.SpeakNext(speaker.IsMale(), GetObject().Get<AudioSource>());
    }
};

/// Kicks while it is carried, which the animator, being off, would not do by itself, and has the last word.
class Struggle final : public Component {
public:
    explicit Struggle(Protests& protests) : protests_(protests) {}

private:
    static constexpr float kFadeSeconds = 0.15f;
    static constexpr Vec3 kCartwheel{0, 0, 7};     ///< radians a second
    static constexpr Vec3 kUpdraught{0, 1.5f, 0};  ///< metres a second: keeps it in sight a moment longer

    void OnUpdate() override {
        const AiCharacter& passenger = *GetObject().Get<AiCharacter>();
        const bool carried = GetObject().Get<PassengerCarryInteraction>()->IsCarried();
        if (!std::exchange(carried_, carried) && carried) {
            passenger.animator->CrossFade(kFlail, kFadeSeconds);
            protests_->Say(protests_->lifted, passenger);
        }
        if (carried) return passenger.animator->Advance(Time().delta);

        const bool aboard = GetObject().Get<TarnwickSeatController>()->IsInsidePlane(passenger.Hips->Position());
        if (std::exchange(aboard_, aboard) && !aboard) {
            protests_->Say(protests_->overboard, passenger);
            Cartwheel(passenger);
        }
    }

    /// A throw pushes every limb alike, and would send the body off as stiff as a plank.
    static void Cartwheel(const AiCharacter& passenger) {
        const Vec3 spin = kCartwheel * (passenger.IsMale() ? 1.0f : -1.0f);
        const Vec3 hub = passenger.Hips->Position();
        passenger.Hips->ForEachInChildren<Rigidbody>(Among::All, [&](Rigidbody& limb) {
            limb.SetVelocity(limb.Velocity() + kUpdraught + glm::cross(spin, limb.GetObject().Position() - hub));
            limb.SetAngularVelocity(spin);
        });
    }

    Ref<Protests> protests_;
    bool carried_ = false;
    bool aboard_ = false;
};

/// Tears away whoever has been given up and is outside. One who hung on the sill long enough would otherwise get up
/// in mid-air, out of reach, and the level could not be won.
class Slipstream final : public Component {
private:
    static constexpr Vec3 kPull{0, 0, -250};  ///< newtons

    void OnPhysicsStep() override {
        const TarnwickSeatController& seat = *GetObject().Get<TarnwickSeatController>();
        if (!seat.RemovedFromPlane()) return;
        AiCharacter& passenger = *GetObject().Get<AiCharacter>();
        if (seat.IsInsidePlane(passenger.Hips->Position())) return;
        passenger.OnHitToRegdoll({}, kPull);
        passenger.Hips->Get<Rigidbody>()->AddForce(kPull);
    }
};

Protests& AddProtests(Object& speaker) {
    const VoiceScript script("passenger");
    auto& protests = speaker.Add<Protests>();
    protests.lifted = script.Lines<VoiceOverInfo>("lifted");
    protests.overboard = script.Lines<VoiceOverInfo>("overboard");
    return protests;
}

TarnwickSeatController& AddSeatRules(Object& root, const Airliner& airliner, int index) {
    auto& seat = root.Add<TarnwickSeatController>();
    seat.boardingEntrance = airliner.entrance;
    seat.boardingAisle = airliner.aisle;
    seat.sitPoint = At(airliner.sitPoints, index);
    seat.sitPoint->Add<TarnwickSitPoint>();
    seat.seatTrigger = airliner.seatTrigger;
    seat.moveSpeed = kPassengerWalkSpeed;
    seat.hitRecoveryDelay = 0.7f;  // time to rise from the seat after a flinch
    return seat;
}

void AddCarryRules(Object& root) {
    auto& carry = root.Add<PassengerCarryInteraction>();
    carry.carriedOffset = kCarriedAt;
    carry.carriedRotation = kCarriedTurn;
    carry.ragdollThrowForceMultiplier = 0.16f;
}

}  // namespace

std::vector<Ref<TarnwickSeatController>> AddTravellers(const Gameplay& gameplay, const Airliner& airliner) {
    Object& group = gameplay.world.NewObject("Tarnwick Data");
    Protests& protests = AddProtests(gameplay.manager.crowdManager->GetObject());
    std::vector<Ref<TarnwickSeatController>> seats;
    for (const Traveller& traveller : kTravellers) {
        const int index = static_cast<int>(seats.size());
        const Vec3 place = airliner.entrance->Position() + traveller.waitsAt;
        Object& root = group.NewChild(fmt::format("Char {}", index + 1),
                                      Service<Navigation>().NearestPoint(place, kApronSearch).value_or(place),
                                      Euler(0, traveller.yaw, 0));
        AddFigure(root);
        root.Require("Hips").SetLayerOfTree(layers::kPassenger);
        AddHeadSpots(root);
        seats.emplace_back(AddSeatRules(root, airliner, index));
        AddPassengerRules(root, gameplay.officer.walker.eye).ID = static_cast<PassengerId>(index);
        AddCarryRules(root);
        root.Add<TravelClothes>(*gameplay.wardrobe.Preset(traveller.look), index);
        root.Add<Deportment>();
        root.Add<Temperament>(traveller.ways, airliner.door->Get<AircraftDoor>());
        root.Add<Struggle>(protests);
        root.Add<Slipstream>();
    }
    return seats;
}

}  // namespace scenes
