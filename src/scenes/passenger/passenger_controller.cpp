/*
 * Writes the state machine that passengers are animated by, and keeps one copy for them to share.
 * A ranked table says which state fits which bools, and the author wires states to each other from
 * that table: triggers first, then the pastimes, then the ways back out of one-off actions. The
 * order of wiring is the order of precedence, so moving a call changes behaviour. States are
 * grouped by what may interrupt them, and the groups decide which transitions they get.
 */
#include "scenes/passenger/passenger_controller.h"

#include "engine/assets/assets.h"
#include "engine/assets/model.h"
#include "game/gameplay/passenger/animator_names.h"
#include "scenes/common/ranked_states.h"
#include "scenes/scenes.h"

namespace scenes {
namespace {

namespace names = Vellmar::passenger_anim;
using Names = std::vector<std::string>;

// Seconds of cross-fade.
constexpr float kBriskFade = 0.1f;
// For walking, flinching and coming back from an action.
constexpr float kWalkFade = 0.2f;
// For changes between calm states, such as idling, talking and sitting.
constexpr float kEasyFade = 0.3f;

// A bool, unlike its neighbours here, which name states: while it is set, the ranking leads to
// `kSitDown`.
constexpr const char* kSitting = "Sitting";
constexpr const char* kSitDown = "Sit Down";
constexpr const char* kSeatedTalk = "Seated Talk";
constexpr const char* kFlinch = "Flinch";
constexpr const char* kPunch = "Punch";
constexpr const char* kCombat = "Combat";
constexpr const char* kOnMissile = "Missile Sit";
constexpr const char* kOnMissileLeftFull = "Missile Sit Left Full";
constexpr const char* kOnMissileRightFull = "Missile Sit Right Full";
/// Little steps for one who turns where it stands, on the clips of the turn before a walk.
constexpr const char* kStepRound = "Step Round";
constexpr const char* kStepRoundRight = "Step Round Right First";
constexpr const char* kTurnClip = "Turn";

/// Each line is spoken with other gestures than the one before, and followed by another way of waiting.
struct Manner {
    const char* idle;
    const char* talk;
};
// The order is a cycle that `WirePastimes` walks through, starting again after the last.
constexpr Manner kManners[] = {{"Idle", "Talk"}, {"Idle 2", "Talk 2"}, {"Idle 3", "Talk 3"}};

// A state plays the clip of its own name, apart from the two kinds of stepping round. A new state
// therefore needs a clip named alike, or a case here.
std::string ClipOf(const std::string& state) {
    if (state == kStepRound) return kTurnClip;
    if (state == kStepRoundRight) return "Turn Right First";
    return state;
}

RankedState Needing(std::string state, std::initializer_list<std::string_view> bools) {
    return {std::move(state), {bools.begin(), bools.end()}};
}

/// What a passenger does between actions. The first is only the way into the seat; the last two are the manner's.
std::vector<RankedState> Pastimes(const Manner& manner) {
    using namespace names;  // the table is made of little else
    // An earlier row outranks a later one, so the narrower needs come first. A happy man who walks
    // gets "Walk Happy", although the male and the plain walk fit him too; "Walk Female" needs
    // only walking and so catches the rest. "Happy Talk" must likewise stand before "Happy", and
    // the idle, which needs nothing, must be last.
    return {Needing(kSitDown, {scenes::kSitting}),
            Needing("Walk Happy", {kWalking, kHappy}),
            Needing("Walk Sad", {kWalking, kSad}),
            Needing("Walk Male", {kWalking, kIsMale}),
            Needing("Walk Female", {kWalking}),
            Needing(kTurnClip, {kIsTurning}),
            Needing(kStepRoundRight, {scenes::kSteppingRound, scenes::kRightFootFirst}),
            Needing(kStepRound, {scenes::kSteppingRound}),
            Needing(kCombat, {kCombatState}),
            Needing("Dizzy", {"Dizzy"}),
            Needing("Happy Talk", {kHappy, kTalking}),
            Needing("Happy", {kHappy}),
            Needing("Sad Talk", {kSad, kTalking}),
            Needing("Sad", {kSad}),
            Needing(manner.talk, {kTalking}),
            Needing(manner.idle, {})};
}

class ControllerAuthor {
public:
    std::shared_ptr<const AnimatorController> Write() {
        builder_.LetTriggersLapse();
        builder_.Bool(std::string(names::kHit));
        AddStates();
        WireTriggers();
        WirePastimes();
        WireActions();
        return builder_.Build();
    }

private:
    void AddStates() {
        for (const Manner& manner : kManners) interruptible_.insert(interruptible_.end(), {manner.idle, manner.talk});
        // Stops short of the last two rows, since the first manner's talk and idle came in with
        // the loop above and would otherwise be listed twice.
        for (std::size_t rank = 0; rank < talkRank_; ++rank) interruptible_.push_back(pastimes_[rank].name);
        for (const Names& group : {seated_, Names{kSeatedTalk}, asides_, antics_})
            interruptible_.insert(interruptible_.end(), group.begin(), group.end());

        // Get-ups and the flail become states here but stay out of `interruptible_`, so no trigger
        // wired below leads out of them.
        for (const Names& group : {interruptible_, getUps_, Names{kFlail}}) {
            for (const std::string& state : group) builder_.State(state, clips_->GetClip(ClipOf(state)));
        }
    }

    /// Wired first, so that they win over whatever the bools ask for in the same frame.
    void WireTriggers() {
        const std::string missileSit(names::kMissileSit);
        // The two with a condition precede the one without, which would otherwise take every case.
        // With both hands full, the left one decides.
        builder_.FromEach(interruptible_).To(kOnMissileLeftFull).On(missileSit).When(kLeftHandFull).Fade(kBriskFade);
        builder_.FromEach(interruptible_).To(kOnMissileRightFull).On(missileSit).When(kRightHandFull).Fade(kBriskFade);
        builder_.FromEach(interruptible_).To(kOnMissile).On(missileSit).Fade(kBriskFade);
        builder_.FromEach(interruptible_)
            .To(kFlinch)
            .On(std::string(names::kHitTrigger))
            .Unless(walking_)
            .Fade(kWalkFade);
        // A punch can start only from the combat stance or a flinch; elsewhere its trigger finds
        // no transition.
        builder_.FromEach({kCombat, kFlinch}).To(kPunch).On(std::string(names::kPunchTrigger)).Fade(kBriskFade);
    }

    void WirePastimes() {
        for (std::size_t rank = 0; rank < talkRank_; ++rank)
            FollowRanking(builder_, pastimes_[rank].name, rank, pastimes_, kWalkFade);

        for (std::size_t i = 0; i < std::size(kManners); ++i) {
            const Manner& next = kManners[(i + 1) % std::size(kManners)];
            // An idle looks to its own manner and a talk to the next, which gives Idle, Talk, Idle
            // 2, Talk 2, Idle 3, Talk 3 and then Idle again. The rank handed over is the state's
            // own row: 14 for a talk, 15 for an idle.
            FollowRanking(builder_, kManners[i].idle, talkRank_ + 1, Pastimes(kManners[i]), kEasyFade);
            FollowRanking(builder_, kManners[i].talk, talkRank_, Pastimes(next), kEasyFade);
        }

        const std::string talking(names::kTalking);
        for (const std::string& state : seated_) FollowRanking(builder_, state, 0, pastimes_, kEasyFade);
        FollowRanking(builder_, kSeatedTalk, 0, pastimes_, kEasyFade);
        builder_.From(kSitDown).To(kSeated).AtEnd();
        builder_.FromEach(seated_).To(kSeatedTalk).When(talking).Fade(kEasyFade);
        // Leads to the plain seat whichever way of sitting came before, so one who was snoozing
        // and then spoke does not go back to snoozing.
        builder_.From(kSeatedTalk).To(kSeated).Unless(talking).Fade(kEasyFade);
    }

    void WireActions() {
        // Feet that are carried along must be walking, and a verdict is worth more than finishing an "ow".
        for (const RankedState& pastime : pastimes_) {
            // Leaves out the idle, the manner's talk and the combat stance, so none of them cuts
            // an aside short. Only the first need is compared, so "Happy Talk" passes because
            // `kHappy` stands in front; swapping its needs would drop it.
            if (pastime.needs.empty() || pastime.needs.front() == names::kTalking || pastime.name == kCombat) continue;
            auto& transition = builder_.FromEach(asides_).To(pastime.name).Fade(kWalkFade);
            for (const std::string& need : pastime.needs) transition.When(need);
        }
        for (const Names& actions : {asides_, antics_, getUps_}) RejoinRanking(builder_, actions, pastimes_, kWalkFade);
    }

    const std::shared_ptr<const Model> clips_ = Service<Assets>().LoadModel("models/passenger_clips.glb");
    const std::string walking_{names::kWalking};
    const std::vector<RankedState> pastimes_ = Pastimes(kManners[0]);
    // The row of the manner's talk, with the idle right after it. It is computed from `pastimes_`,
    // so it must be declared below it.
    const std::size_t talkRank_ = pastimes_.size() - 2;

    const Names seated_{seated::kAll.begin(), seated::kAll.end()};
    /// Actions that give way to anything more pressing.
    const Names asides_{kFlinch,
                        kPunch,
                        party_piece::kWave,
                        party_piece::kHousewife,
                        party_piece::kModel,
                        party_piece::kCricketer,
                        party_piece::kChef,
                        party_piece::kScientist};
    /// Actions that only a trigger cuts short.
    const Names antics_{std::string(names::kSpinInPlace), std::string(names::kAgony), kOnMissile, kOnMissileLeftFull,
                        kOnMissileRightFull};
    /// Actions that nothing cuts short.
    const Names getUps_{std::string(names::kGettingUpFront), std::string(names::kGettingUpBack)};
    Names interruptible_;
    ControllerBuilder builder_;
};

// Held as a service so that the controller is written once, when this is constructed, and then
// handed out by pointer.
struct SharedController {
    std::shared_ptr<const AnimatorController> controller = ControllerAuthor().Write();
};

}  // namespace

std::shared_ptr<const AnimatorController> PassengerController() {
    return Service<SharedController>().controller;
}

}  // namespace scenes
