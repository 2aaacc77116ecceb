/*
 * Stages eight passengers in front of the aircraft, walks them in one by one under a gliding
 * camera, and ends with all of them seated. TryPlay first swaps the listed models for the scene's
 * numbered characters, then opens the door and sets out the queue and the shots. OnUpdate starts
 * whoever is due, moves the camera and decides when to stop. Every ending goes through Finish,
 * which forces the final state, so a skip or a replay leaves the cabin as a full run does.
 */
#include "game/gameplay/flow/passenger_boarding_cutscene.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/gameplay/cabin/aircraft_door.h"
#include "game/gameplay/cabin/seat_controller.h"

namespace game {
namespace {

using Passenger = Ref<TarnwickSeatController>;

constexpr SkipOverlay::Style kSkipStyle{.canvasName = "Boarding Cutscene Skip Canvas",
                                        .buttonName = "Second Cutscene Skip Button",
                                        .sortingOrder = 5000,
                                        .buttonSize = {190, 68},
                                        .opacity = 0.92f,
                                        .standsApart = false};

// The numbers are read from a single last digit, so this cannot go above 9 without changing
// CharacterNumber.
constexpr int kCharacters = 8;

// Metres.
constexpr float kQueueDistance = 10;
constexpr float kColumnGap = 1.25f;
constexpr float kRowGap = 1.4f;
constexpr float kAisleBeyondEntrance = 5;  ///< where there is no aisle point

std::string LowerCase(std::string name) {
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

/// 3 for "Char 3", "char_03" and the like; 0 for any name that is none of the eight.
int CharacterNumber(const std::string& objectName) {
    std::string name = LowerCase(objectName);
    std::erase_if(name, [](unsigned char c) { return !std::isalnum(c); });
    // "char_03" is stripped to "char03", gives 3 and leaves "char0", which is accepted. "Char 13"
    // leaves "char1" and gives 0, and "Char 9" fails the range here.
    if (name.empty() || name.back() < '1' || name.back() > '0' + kCharacters) return 0;
    const int number = name.back() - '0';
    name.pop_back();
    return name == "char" || name == "char0" ? number : 0;
}

/// Of two with one number, the later.
std::array<Passenger, kCharacters> GatherCharacters() {
    std::array<Passenger, kCharacters> characters;
    World::Current().ForEachObject(Among::All, [&characters](Object& object) {
        const int number = CharacterNumber(object.Name());
        // The animator test passes over objects that merely share the name. A character without a
        // seat controller gets one.
        if (number > 0 && object.GetInChildren<Animator>(Among::All))
            At(characters, number - 1) = object.GetOrAdd<TarnwickSeatController>();
    });
    return characters;
}

}  // namespace

void PassengerBoardingCutscene::OnStart() {
    FindReferences();
    // TryPlay may have opened the door before this runs, so it is not shut on a boarding in
    // progress.
    if (backDoor && !IsPlaying()) backDoor->CloseDoor();
}

void PassengerBoardingCutscene::OnDisable() {
    if (!IsPlaying()) End();
}

void PassengerBoardingCutscene::FindReferences() {
    // Once both are known, later calls cost nothing; until then only the missing one is filled in,
    // by the first match.
    if (backDoor && airportEnvironment) return;
    World::Current().ForEachObject(Among::All, [this](Object& object) {
        const std::string name = LowerCase(object.Name());
        if (!backDoor && name == "back door") backDoor = object.Get<AircraftDoor>();
        if (!airportEnvironment && name == "airportenv") airportEnvironment = object;
    });
}

bool PassengerBoardingCutscene::TryPlay(Callback<> onComplete) {
    // The order matters: a second call stops before the passengers are swapped again. When the
    // camera is missing, the swap has been made already and stays.
    if (HasPlayed() || !ReplaceLegacyPassengersWithCharSet() || !cinematicCamera) return false;
    GetObject().SetActive(true);
    BuildSkipOverlay(kSkipStyle);
    Begin(std::move(onComplete));
    FindReferences();
    if (backDoor) backDoor->OpenDoor();
    StagePassengersAndCameraOnBoardingArea();
    // Puts the camera on the first shot at once, without waiting for the first update.
    ApplyCameraPose(0);
    return true;
}

bool PassengerBoardingCutscene::ReplaceLegacyPassengersWithCharSet() {
    if (std::ssize(passengers) < kCharacters) return false;
    const std::array<Passenger, kCharacters> characters = GatherCharacters();
    const auto missing = std::find(characters.begin(), characters.end(), Passenger());
    if (missing != characters.end()) {
        LogError("Passenger boarding requires a scene character named 'Char {}'.", missing - characters.begin() + 1);
        return false;
    }

    for (int i = 0; i < kCharacters; ++i) {
        // Each new character takes over the entrance, aisle, seat and animations of the model in
        // the same place, so the first eight entries must be set.
        const TarnwickSeatController& model = *At(passengers, i);
        At(characters, i)
            ->ConfigureForBoarding(model.BoardingEntrance(), model.BoardingAisle(), model.SitPoint(),
                                   model.SeatTrigger(), model.BoardingAnimatorController());
    }
    // A listed model can itself be one of the numbered characters, and those have to stay active.
    for (const Passenger& model : passengers)
        if (model && std::find(characters.begin(), characters.end(), model) == characters.end())
            model->GetObject().SetActive(false);
    // From here the list holds exactly eight entries, none null, in number order. The staging code
    // relies on that and does not check them.
    passengers.assign(characters.begin(), characters.end());
    return true;
}

/// A square block of people who face the entrance.
void PassengerBoardingCutscene::StagePassengersAndCameraOnBoardingArea() {
    const TarnwickSeatController& reference = *passengers.front();
    if (!reference.BoardingEntrance()) return;
    const Quat facing = LookRotation(LevelForward(reference.BoardingEntrance()));
    const Vec3 centre = reference.BoardingEntrance()->Position() - facing * kForward * kQueueDistance;

    // Eight passengers give a root of about 2.83, hence three columns, with rows of three, three
    // and two.
    const int columns = std::max(2, static_cast<int>(std::ceil(std::sqrt(passengers.size()))));
    for (int slot = 0; slot < std::ssize(passengers); ++slot) {
        const int row = slot / columns;
        // Columns are centred on the queue: with three they lie at -1, 0 and 1. Slot 7 is in row
        // 2, column 0, so it stands 2.8 metres behind the front row.
        const float column = static_cast<float>(slot % columns) - static_cast<float>(columns - 1) / 2;
        const Vec3 place{column * kColumnGap, 0, static_cast<float>(-row) * kRowGap};
        At(passengers, slot)->DetachForBoarding(GetObject());
        At(passengers, slot)->PrepareAtBoardingArea(centre + facing * place, facing);
    }
    FrameShots(reference, centre, facing);
}

void PassengerBoardingCutscene::FrameShots(const TarnwickSeatController& reference, Vec3 centre, Quat facing) const {
    const Vec3 entrance = reference.BoardingEntrance()->Position();
    const Vec3 aisle = reference.BoardingAisle() ? reference.BoardingAisle()->Position()
                                                 : entrance + facing * kForward * kAisleBeyondEntrance;
    // The sum starts with the aisle point, so the divisor is never zero; without any seat points
    // the result is the aisle itself.
    Vec3 sum = aisle;
    float points = 1;
    for (const Passenger& passenger : passengers) {
        if (!passenger->SitPoint()) continue;
        sum += passenger->SitPoint()->Position();
        ++points;
    }
    const Vec3 seats = sum / points;

    struct Framing {
        Vec3 base;
        Vec3 offset;  ///< right, up and forward, for someone who walks in
        Vec3 target;  ///< on the floor
    };
    const Framing framings[] = {
        {centre, {5, 3.5f, -5}, centre},        {Lerp(centre, entrance, 0.45f), {-4, 2.2f, -4}, entrance},
        {entrance, {2.8f, 2.6f, -3}, entrance}, {aisle, {-1.5f, 1.25f, -3}, aisle},
        {seats, {0, 1.2f, 3.1f}, seats},
    };
    // Five framings need five shots. With fewer, all keep the poses they have; with more, the
    // extra ones do.
    if (cameraShots.size() < std::size(framings)) return;
    auto shot = cameraShots.begin();
    for (const auto& [base, offset, target] : framings) {
        const Vec3 position = base + facing * offset;
        if (*shot) (*shot)->SetWorldPose({position, LookRotation(Normalized(target + kUp - position))});
        ++shot;
    }
}

void PassengerBoardingCutscene::OnUpdate() {
    if (!IsPlaying()) return;
    // Unscaled time keeps the boarding at its own pace when the game's time is slowed or stopped.
    elapsed += Time().unscaledDelta;
    StartWhoeverIsDue();
    ApplyCameraPose(InverseLerp(0, duration, elapsed));
    // Finish returns the callback and the second pair of brackets runs it, after isPlaying has
    // been cleared and the passengers are seated. The full duration ends the scene even if someone
    // is still walking.
    if (elapsed >= duration || (elapsed >= minimumDuration && IsEverybodySeated())) Finish()();
}

void PassengerBoardingCutscene::StartWhoeverIsDue() {
    // A loop and not a single test, so that one long frame can start several who have fallen due.
    // The index only moves forward, so each passenger starts once.
    for (; nextPassenger < std::ssize(passengers); ++nextPassenger) {
        if (elapsed < boardingStartTime + passengerStartInterval * static_cast<float>(nextPassenger)) return;
        if (const Passenger passenger = At(passengers, nextPassenger)) passenger->BeginBoarding();
    }
}

void PassengerBoardingCutscene::ApplyCameraPose(float t) const {
    const int blends = static_cast<int>(cameraShots.size()) - 1;
    // A single shot has nothing to blend with and is simply held; with none, the camera is left
    // where it is.
    if (blends == 0 && cameraShots[0]) cinematicCamera->GetObject().SetWorldPose(cameraShots[0]->WorldPose());
    if (blends < 1) return;
    const float along = static_cast<float>(blends) * t;
    // With five shots there are four blends: t of 0.6 gives 2.4, so shot 2 moves 0.4 of the way to
    // shot 3. At t of 1 the limit keeps the index at 3 and the amount becomes 1, which lands on
    // the last shot.
    const int from = std::min(static_cast<int>(along), blends - 1);
    const float amount = along - static_cast<float>(from);
    // cameraEase adds a second smoothing under the outer one, so even at 0 the camera slows down
    // at each shot.
    BlendShots(from, SmoothStep(0, 1, Lerp(amount, SmoothStep(0, 1, amount), cameraEase)));
}

bool PassengerBoardingCutscene::IsEverybodySeated() const {
    return std::all_of(passengers.begin(), passengers.end(),
                       [](const Passenger& one) { return !one || one->IsSeated(); });
}

Callback<> PassengerBoardingCutscene::Finish() {
    for (const Passenger& passenger : passengers)
        if (passenger) passenger->CompleteBoardingImmediately();
    // Looked up again because a replay comes here without TryPlay.
    FindReferences();
    if (backDoor) backDoor->CloseDoor();
    if (airportEnvironment) airportEnvironment->SetActive(false);
    return End();
}

void PassengerBoardingCutscene::CancelAndCompletePassengers() {
    // The returned callback is dropped on purpose: whoever cancels takes the next step itself.
    Finish();
}

void PassengerBoardingCutscene::PlacePlayerInsidePlane(Ref<Object> player) const {
    if (player && playerSpawnInsidePlane) player->SetWorldPose(playerSpawnInsidePlane->WorldPose());
}

}  // namespace game
