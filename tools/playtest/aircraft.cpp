// Winning the aircraft from whatever state it is in, which a fixed script cannot do.
#include <fmt/core.h>

#include <algorithm>

#include "game/gameplay/cabin/aircraft_door.h"
#include "game/gameplay/cabin/passenger_carry_interaction.h"
#include "playtest/devices.h"
#include "playtest/gameplay.h"
#include "playtest/movement.h"
#include "playtest/target.h"
#include "playtest/vocabulary.h"

namespace playtest {
namespace {

constexpr int kTriesEach = 4;
constexpr float kDoorReach = 2.5f;  ///< metres
constexpr float kLiftReach = 1.5f;
constexpr float kThrowingLine = 0.6f;
constexpr float kSwingSeconds = 1.5f;
constexpr float kFlightSeconds = 2;

bool IsCarrying() {
    return std::ranges::any_of(Passengers(), [](const Ref<game::AiCharacter>& passenger) {
        return passenger->GetObject().Get<game::PassengerCarryInteraction>()->IsCarried();
    });
}

void OpenTheDoor(Session& session) {
    const Ref<Object> door = RequireTarget("back door");
    if (door->Get<game::AircraftDoor>()->IsOpen()) return;
    Walk(session, RequireTarget("Boarding Aisle"), kLiftReach);  // from right under it, one cannot look high enough
    Walk(session, door, kDoorReach);
    Aim(session, door);
    Press(session, Key::E);
    session.RunSeconds(kSwingSeconds);
}

/// Whoever is in the way will do as well.
void LiftSomebody(Session& session) {
    const Ref<Object> chest = Passengers().back()->GetObject().Require("Chest");
    Walk(session, chest, kLiftReach);
    Aim(session, chest);
    Press(session, Key::Q);
}

void Heave(Session& session) {
    Walk(session, RequireTarget("Doorway"), kThrowingLine);
    Aim(session, RequireTarget("Outside"));
    Press(session, Key::Q);
    session.RunSeconds(kFlightSeconds);
}

void Evict(Session& session) {
    session.RunSeconds(kFlightSeconds);  // somebody may be on the way out already
    for (std::size_t tries = Passengers().size() * kTriesEach; tries > 0 && !Passengers().empty(); --tries) {
        OpenTheDoor(session);
        if (!IsCarrying()) LiftSomebody(session);
        if (IsCarrying()) Heave(session);
    }
    if (!Passengers().empty()) throw Failure(fmt::format("{} will not leave", Passengers().back()->GetObject().Name()));
    session.RunFrames();
}

Action ParseEvict(Words& /*words*/) {
    return [](Session& session) { session.PlayThroughAds([&] { Evict(session); }); };
}

}  // namespace

void AddAircraft(Vocabulary& vocabulary) {
    vocabulary.commands.insert({"evict", {"", "Opens the aircraft's door and throws out whoever is left", ParseEvict}});
}

}  // namespace playtest
