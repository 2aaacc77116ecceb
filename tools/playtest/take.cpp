#include "playtest/take.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/gameplay/flow/game_manager.h"
#include "game/gameplay/items/interactable_item.h"
#include "game/outfits/system/naming.h"
#include "game/ui/hud/ui_manager.h"
#include "playtest/devices.h"
#include "playtest/gameplay.h"
#include "playtest/movement.h"
#include "playtest/target.h"

namespace playtest {
namespace {

constexpr float kArmsLength = 2.4f;                       ///< metres from which it reaches for things
constexpr float kStandOffs[] = {0.8f, 1.3f, 1.8f, 2.3f};  ///< and from which it tries, if something is in the way
constexpr int kBearings = 16;
constexpr float kOffMiddle = 0.4f;  ///< of the target's size: where it aims when the middle is hidden
constexpr float kElbowRoom = 0.3f;  ///< metres
constexpr float kOnTheSpot = 0.15f;
constexpr float kLongestWalk = 12;  ///< seconds
constexpr float kSettleSeconds = 3;
constexpr float kBetweenAttempts = 0.5f;
constexpr int kAttempts = 12;

struct Vantage {
    Vec3 eye;
    Vec3 aim;  ///< from the target's middle
};

/// The middle first, then a spot near each face of its colliders.
std::vector<Vec3> SpotsToAimAt(Object& target) {
    Bounds bounds;
    target.ForEach<Collider>([&](const Collider& collider) { bounds.Enclose(collider.WorldBounds()); });
    std::vector<Vec3> spots(1);
    if (bounds.IsEmpty()) return spots;
    for (const Vec3& side : {kUp, -kUp, kRight, -kRight, kForward, -kForward})
        spots.push_back(side * bounds.Size() * kOffMiddle);
    return spots;
}

bool HasRoomToStand(Vec3 eye) {
    const Vec3 waist(eye.x, Player().Position().y - kElbowRoom, eye.z);
    auto& physics = Service<Physics>();
    return physics.Raycast({waist, -kUp}, 1).has_value() &&
           physics.OverlapSphere(waist, kElbowRoom, Detection()->_interactMask).empty();
}

/// Where the eye is now, then the places round the target, nearest first.
std::vector<Vec3> PlacesToStand(Vec3 middle) {
    const Vec3 here = Eye().Position();
    std::vector<Vec3> places{here};
    for (const float metres : kStandOffs) {
        for (int bearing = 0; bearing < kBearings; ++bearing) {
            const Vec3 away = AngleAxis(360.0f / kBearings * static_cast<float>(bearing), kUp) * kForward;
            const Vec3 eye = Vec3(middle.x, here.y, middle.z) + away * metres;
            if (HasRoomToStand(eye)) places.push_back(eye);
        }
    }
    std::ranges::stable_sort(places, {}, [here](Vec3 eye) { return glm::distance(eye, here); });
    return places;
}

/// The nearest clear views come first.
std::vector<Vantage> FindVantages(Object& target) {
    const Vec3 middle = MiddleOf(target);
    const std::vector<Vec3> spots = SpotsToAimAt(target);
    std::vector<Vantage> vantages;
    for (const Vec3& eye : PlacesToStand(middle)) {
        const auto spot = std::ranges::find_if(spots, [&](Vec3 aim) {
            return Detection()->WouldSee(target, {eye, Normalized(middle + aim - eye)});
        });
        if (spot != spots.end()) vantages.push_back({eye, *spot});
    }
    return vantages;
}

void StandAt(Session& session, Vec3 place) {
    Legs legs;
    std::ignore = session.RunUntil(kLongestWalk, [&] {
        if (glm::length(Flat(place - Player().Position())) <= kOnTheSpot) return true;
        legs.StepTowards(place, kOnTheSpot);
        return false;
    });
    Stop(session);
}

/// Gets the crosshair on to the target; a `Failure` says why not. Later attempts try other places.
void LineUp(Session& session, Ref<Object> target, int attempt) {
    Vec3 aim;
    if (attempt == 0) {
        Walk(session, target, kArmsLength);
    } else {
        const std::vector<Vantage> vantages = FindVantages(*target);
        if (vantages.empty()) throw Failure("there is no place with a clear view of the target");
        const Vantage vantage = At(vantages, static_cast<std::size_t>(attempt / 2) % vantages.size());
        StandAt(session, vantage.eye);
        if (!target) throw Failure("the target has gone");
        aim = vantage.aim;
    }
    Aim(session, target, aim);
    session.RunFrames();
    if (!target || !Detection() || !Detection()->IsLookingAt(*target)) throw Failure("something is in the way");
    if (!game::Hud()->GrabButtonState()) throw Failure("the grab button does not light");
}

void LetHandSettle(Session& session) {
    // A purchase may bring an ad, which stops the hand half way.
    const auto still = [] { return !Detection() || !Detection()->IsPickingUp() || World::Current().IsSuspended(); };
    if (!session.RunUntil(kSettleSeconds, still)) throw Failure("the hand does not settle");
}

bool IsHeld(std::string_view name) {
    const Ref<game::InteractableItem> item = Detection()->HeldItem();
    return item && game::WithoutClone(item->GetObject().Name()) == name;
}

}  // namespace

void Take(Session& session, std::string_view target) {
    if (!Detection()) throw Failure("there is nobody to take anything");
    LetHandSettle(session);
    if (IsHeld(target)) return;

    // It may be in mid-air, on its way back to the desk, or behind someone who is about to move.
    for (int attempt = 0;; ++attempt) {
        Object& object = RequireTarget(target);
        try {
            LineUp(session, object, attempt);
            break;
        } catch (const Failure&) {
            if (attempt == kAttempts || session.GetWorld().FaultCount() > 0) throw;
            if (attempt > 0) session.RunSeconds(kBetweenAttempts);
        }
    }
    Press(session, Key::F);
    LetHandSettle(session);
}

}  // namespace playtest
