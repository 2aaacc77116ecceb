// What scripts can ask and do in the gameplay scene: its state, the passengers as targets, and serving them.
#include "playtest/gameplay.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "game/gameplay/cabin/seat_controller.h"
#include "game/gameplay/checkpoint/crowd_manager.h"
#include "game/gameplay/flow/game_manager.h"
#include "game/gameplay/flow/game_mode.h"
#include "game/gameplay/flow/player_pref_strings.h"
#include "game/gameplay/items/ad_canvas_intractable.h"
#include "game/gameplay/items/interactable_item.h"
#include "game/gameplay/items/outline.h"
#include "game/gameplay/player/player_detection.h"
#include "game/outfits/passenger/outfit_raycast_target.h"
#include "game/outfits/system/garment_colors.h"
#include "game/outfits/system/naming.h"
#include "game/outfits/system/outfit.h"
#include "game/outfits/system/outfit_system.h"
#include "game/ui/hud/typing_text.h"
#include "game/ui/hud/ui_manager.h"
#include "platform/preferences.h"
#include "playtest/devices.h"
#include "playtest/movement.h"
#include "playtest/state.h"
#include "playtest/take.h"
#include "playtest/target.h"
#include "playtest/touches.h"

namespace playtest {
namespace {

using namespace game;

constexpr float kSettleSeconds = 3;
constexpr const char* kStamp = "Accept Stamp";
constexpr float kStampingDistance = 2;
// From the key press until the result is read.
constexpr float kStampSeconds = 0.6f;
// Seconds, both for a passenger to be ready at the desk and for a stamped one to leave.
constexpr float kLongestQueueWait = 60;
constexpr int kAttempts = 6;
// Indexed by the number of the character's state, so the order has to follow those numbers.
// Scripts see the names as spelled here.
constexpr std::string_view kStateNames[] = {"Idle", "Walking", "Regdoll", "GettingUp", "Punch", "Combat", "Missile"};

Ref<AiCharacter> AtTheDesk() {
    return Crowd() ? Crowd()->Inspected() : nullptr;
}

bool IsUp(Ref<Object> panel) {
    return panel && panel->IsActive();
}

bool IsSeated(Ref<AiCharacter> passenger) {
    const auto seat = passenger->GetObject().Get<TarnwickSeatController>();
    return seat && seat->IsSeated();
}

Json Garments(const AiCharacter& passenger) {
    Json garments = Json::object();
    // Slots that are empty or hold a placeholder are left out, so a bare passenger gives {} rather
    // than null.
    for (const OutfitSystem::Slot& slot : passenger.GetObject().Get<OutfitSystem>()->Outfits())
        if (slot.garment && !IsPlaceholderName(slot.garment->Name()))
            garments[std::string(OutfitTypeName(slot.type))] = WithoutClone(slot.garment->Name());
    return garments;
}

Json Describe(Ref<AiCharacter> passenger) {
    // An empty desk, or a property asked of something that is no passenger, reads as null.
    if (!passenger) return nullptr;
    return {{"name", passenger->GetObject().Name()},
            {"id", passenger->ID},
            {"state", At(kStateNames, passenger->CurrentState())},
            {"hips", Rounded(passenger->Hips->Position())},
            {"stamped", passenger->isStamped},
            {"seated", IsSeated(passenger)},
            {"marks", passenger->MarkCount()},
            {"garments", Garments(*passenger)}};
}

Json AllPassengers(Session& /*session*/) {
    Json all = Json::array();
    for (const Ref<AiCharacter>& passenger : Passengers()) all.push_back(Describe(passenger));
    return all;
}

Json Seated(Session& /*session*/) {
    return std::ranges::count_if(Passengers(), IsSeated);
}

Json Held(Session& /*session*/) {
    const Ref<InteractableItem> item = Detection() ? Detection()->HeldItem() : nullptr;
    return item ? Json(WithoutClone(item->GetObject().Name())) : Json();
}

// Empty, not null, while there is no HUD or its panel is hidden.
Json Subtitle(Session& /*session*/) {
    return Hud() && Hud()->subtitlePanel->IsActive() ? Hud()->subtitleTypingText->fullText : "";
}

Json Buttons(Session& /*session*/) {
    // Without a HUD the buttons are null as a whole, while Panels reports each of the HUD's panels
    // as false.
    if (!Hud()) return nullptr;
    const UIManager& hud = *Hud();
    return {{"grab", hud.GrabButtonState()},
            {"use", hud.UseButtonState()},
            {"wear", hud.WearButtonState()},
            {"sell", hud.SellButtonState()},
            {"throw", hud.ThrowButtonState()}};
}

Json Panels(Session& session) {
    // The last entry does not come from the HUD but from an object named "Try Again", so it can be
    // true without one.
    return {{"pause", Hud() && IsUp(Hud()->pausePanel)},
            {"complete", Hud() && IsUp(Hud()->levelCompletePanel)},
            {"failed", Hud() && IsUp(Hud()->levelFailedPanel)},
            {"noInternet", IsUp(session.GetWorld().FindObject("Try Again"))}};
}

// Reads the stored preferences, not the running game, so a change shows here once it has been
// saved.
Json Saved(std::string_view key, int fallback) {
    return Service<platform::Preferences>().GetInt(key, fallback);
}

/// How full the ring over a locked item is, from 0 to 1.
Json LockFill(Object& object) {
    const Ref<InteractableItem> item = object.Get<InteractableItem>();
    // An item answers for its own lock, and its children are not searched; anything else is
    // searched for a lock below it. Null means no lock, which differs from 0, an empty ring.
    const Ref<ADCanvasIntractable> lock = item ? item->adCanvasIntract : object.GetInChildren<ADCanvasIntractable>();
    return lock ? Json(Rounded(lock->fillImage->FillAmount())) : Json();
}

/// Whether it shows an outline, or the garment that it is a part of does.
Json Outlined(Object& object) {
    const Ref<Outline> outline = object.GetInParents<Outline>();
    return outline && outline->IsRunning();
}

/// A garment's five colours, as in "FF6B57 27365F ...".
Json GarmentColorsOf(Object& object) {
    const Ref<Renderer> renderer = object.GetInChildren<Renderer>();
    if (!renderer) return nullptr;
    // The first recolourable material stands for the whole garment.
    const auto material = std::ranges::find_if(renderer->SharedMaterials(), IsRecolourable);
    if (material == renderer->SharedMaterials().end()) return nullptr;
    GarmentColors colors{};
    ReadGarmentColors(**material, colors);
    std::string text;
    for (const Color& color : colors) {
        if (!text.empty()) text += ' ';
        // 1.0, 0.42 and 0.341 become 255, 107 and 87, hence "FF6B57". Each channel has to lie
        // between 0 and 1 to fit in two digits; alpha is left out.
        for (const float channel : {color.r, color.g, color.b})
            text += fmt::format("{:02X}", std::lround(channel * 255));
    }
    return text;
}

/// The part of the garment that has a box to aim at, if it has one: all skinned garments report the body's bounds.
Ref<Object> WornIn(const OutfitSystem& wearer, OutfitType slot) {
    const Ref<Object> garment = wearer.Registered(slot);
    const Ref<OutfitRaycastTarget> target = garment ? garment->GetInChildren<OutfitRaycastTarget>() : nullptr;
    return target ? Ref<Object>(target->GetObject()) : garment;
}

/// "@desk", "@3", and after either "@Top".
Ref<Object> FindPassengerOrGarment(std::string_view word, Ref<Object> from) {
    // For "@3@Top" the first call gets "3" and finds the passenger, and the second gets "Top" with
    // that passenger as `from`.
    if (from) {
        const std::optional<OutfitType> slot = ParseOutfitType(word);
        return slot && from->Get<OutfitSystem>() ? WornIn(*from->Get<OutfitSystem>(), *slot) : nullptr;
    }
    // The one at the desk has to be among Passengers() too, and an empty desk matches nobody.
    for (const Ref<AiCharacter>& passenger : Passengers())
        if (word == "desk" ? passenger == AtTheDesk() : word == std::to_string(passenger->ID))
            return passenger->GetObject();
    return {};
}

/// Runs until `done` holds, seeing off ads and whatever else is in the way meanwhile.
void Await(Session& session, float seconds, std::string_view what, const std::function<bool()>& done) {
    // `done` is asked first, so a condition that already holds costs no frame, and it is asked
    // once more after the last frame before the wait counts as failed.
    for (const double end = Time().realNow + seconds; !done(); session.RunFrames()) {
        ClearTheScreen(session);
        if (Time().realNow > end) throw Failure(fmt::format("waited {} s for {}", seconds, what));
    }
}

// Does not tell whether the stamp took: a step that cannot be done throws a Failure, and ServeOne
// reads isStamped afterwards.
void TryToStamp(Session& session, AiCharacter& passenger) {
    const Ref<Object> chest = passenger.GetObject().Require("Chest");
    // Fetching the stamp can move the player and turn the view, so it comes before the walk, and
    // the aim comes right before the key press.
    Take(session, kStamp);
    Walk(session, chest, kStampingDistance);
    Aim(session, chest);
    Press(session, Key::C);
    session.RunSeconds(kStampSeconds);
}

// Whatever came before may still be going on: a ride, a fight, a stamp in mid-air. So it keeps trying for a while.
void ServeOne(Session& session) {
    // Reported if no attempt throws; otherwise the last failure's message takes its place.
    std::string trouble = "the stamp did not take";
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // Stands outside the try block, so a desk that stays empty ends the whole command instead
        // of using up an attempt.
        Await(session, kLongestQueueWait, "a passenger at the desk", [] {
            return AtTheDesk() && AtTheDesk()->inSearchState && !AtTheDesk()->IsOnARide() &&
                   !IsUp(Hud()->levelFailedPanel);
        });
        // Kept for the whole attempt, since someone else may be at the desk by the time the stamp
        // is checked.
        const Ref<AiCharacter> passenger = AtTheDesk();
        try {
            TryToStamp(session, *passenger);
        } catch (const Failure& failure) {
            // Once the world has counted a fault, the failure goes straight up instead of being
            // put down to bad timing.
            if (session.GetWorld().FaultCount() > 0) throw;
            trouble = failure.what();
            session.RunSeconds(kSettleSeconds);
        }
        // Reached after a caught failure too, since the stamp may have landed all the same. The
        // passenger may be gone by now, hence the first test; an emptied reference is also what
        // the wait takes as having left.
        if (passenger && passenger->isStamped)
            return Await(session, kLongestQueueWait, "the passenger to leave", [&] { return !passenger; });
    }
    throw Failure(trouble);
}

Action ParseServe(Words& words) {
    // A fraction is cut off: 2.7 serves two, and anything below 1 serves none.
    return [count = static_cast<int>(words.Amount("COUNT"))](Session& session) {
        for (int served = 0; served < count; ++served) session.PlayThroughAds([&] { ServeOne(session); });
    };
}

Action ParseTake(Words& words) {
    return [target = words.Text("TARGET")](Session& session) { Take(session, target); };
}

}  // namespace

Ref<PlayerDetection> Detection() {
    return GameManager::Instance() ? GameManager::Instance()->playerTransform->Get<PlayerDetection>() : nullptr;
}

std::vector<Ref<AiCharacter>> Passengers() {
    // By id, since carrying one moves it about in the scene's tree.
    std::vector<Ref<AiCharacter>> all = World::Current().FindComponents<AiCharacter>();
    // Stable, so that passengers with equal ids keep the order in which they were found.
    std::ranges::stable_sort(all, {}, [](const Ref<AiCharacter>& passenger) { return passenger->ID; });
    return all;
}

void ClearTheScreen(Session& session) {
    // Goes through the whole list, so one call can deal with several things that lie over each
    // other.
    for (const std::string_view name : {"Close Ad", "Skip", "Close Ammunition", "LevelFailed/Restart"}) {
        if (name.ends_with("Restart") && InAircraft()) continue;  // falling out is nothing to hush up
        ClickIfReachable(session, name);
    }
}

void AddGameplay(Vocabulary& vocabulary) {
    vocabulary.commands.insert({"take", {"TARGET", "Walks into reach, aims, and picks it up", ParseTake}});
    vocabulary.commands.insert({"serve", {"COUNT", "Accepts the next passengers, and sees each one out", ParseServe}});
    vocabulary.targetFinders.emplace_back(FindPassengerOrGarment);
    vocabulary.state.insert({
        {"mode", [](Session&) { return Service<ModeChoice>().mode == GameMode::Aircraft ? "aircraft" : "checkpoint"; }},
        {"playing", [](Session&) { return GameManager::Instance() && GameManager::Instance()->isGamePlaying; }},
        {"cash", [](Session&) { return Saved(PlayerPrefStrings::PlayerCash, 0); }},
        {"level", [](Session&) { return Saved(PlayerPrefStrings::LevelNumber, 1); }},
        {"health", [](Session&) { return Hud() ? Json(Hud()->Health()) : Json(); }},
        {"held", Held},
        {"subtitle", Subtitle},
        {"buttons", Buttons},
        {"panels", Panels},
        {"passengers", AllPassengers},
        {"desk", [](Session&) { return Describe(AtTheDesk()); }},
        {"seated", Seated},
        {"present", [](Session&) { return Passengers().size(); }},
    });
    vocabulary.properties.insert({
        {"passenger", [](Object& object) { return Describe(object.Get<AiCharacter>()); }},
        {"outlined", Outlined},
        {"colors", GarmentColorsOf},
        {"lockFill", LockFill},
    });
}

}  // namespace playtest
