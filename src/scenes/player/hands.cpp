/*
 * Loads the two hand models, builds an animator controller for each and hangs the hands under a
 * camera's object. A controller has rests, the poses a hand settles in, and actions, the blows and
 * gestures that interrupt them. `HandAuthor` wires both from ordered lists, in which an earlier
 * entry goes before a later one. Clip names double as state names, and the events in a clip decide
 * how soon its action may be cut short.
 */
#include "scenes/player/hands.h"

#include "engine/assets/animation_clip.h"
#include "engine/assets/assets.h"
#include "engine/assets/model.h"
#include "engine/render/instantiate.h"
#include "game/layers.h"
#include "scenes/common/ranked_states.h"

namespace scenes {
namespace {

// Seconds of cross-fade.
constexpr float kStrikeFade = 0.07f;
constexpr float kSettleFade = 0.2f;

constexpr const char* kEquip = "Equip";
constexpr const char* kGuarding = "PunchBool";
constexpr const char* kSlapping = "SlapBool";
constexpr const char* kPunchTrigger = "PunchTrigger";

struct Action {
    std::string state;
    const char* trigger;     ///< none for a slap, which starts while its bool is true
    bool needsItem = false;  ///< an action without this, listed later, stands in when the hand is empty
};

/// How far through a clip its blow has landed, after which the next may begin.
float Committed(const AnimationClip& clip) {
    constexpr float kMargin = 0.04f;  // seconds
    // The events are taken to be in time order, so the last is the final blow. With it at 0.20 s
    // in a 0.60 s clip, the result is (0.20 + 0.04) / 0.60 = 0.4. A clip without events gives 0
    // and can be interrupted at once.
    return clip.events.empty() ? 0 : (clip.events.back().time + kMargin) / clip.length;
}

// Keeps a reference to the model, which must outlive it. The constructor makes transitions to the
// listed slaps but no states for them, so call `Slap` for each before `Build`.
class HandAuthor {
public:
    HandAuthor(const Model& model, std::vector<RankedState> rests, std::vector<Action> actions)
        : model_(model), rests_(std::move(rests)), actions_(std::move(actions)) {
        builder_.LetTriggersLapse();
        for (auto rest = rests_.rbegin(); rest != rests_.rend(); ++rest) AddState(rest->name);
        for (std::size_t rank = 0; rank < rests_.size(); ++rank) {
            // A rest has no blow to finish, so actions may leave it at any moment.
            OfferActions(rests_[rank].name, {});
            FollowRanking(builder_, rests_[rank].name, rank, rests_, kSettleFade);
        }
        for (const Action& action : actions_) {
            if (action.trigger) AddAction(action.state);
        }
    }

    /// The forehand waits across the body until the button is let go, and comes back as a backhand.
    HandAuthor& Slap(const std::string& forehand, const std::string& backhand) {
        AddState(forehand);
        AddAction(backhand);
        // Slaps are left out because the button is still down here and would start the forehand
        // again. No way back to a rest is added: the hand leaves by the backhand or, once the blow
        // has landed, by a triggered action.
        OfferActions(forehand, Committed(*model_.GetClip(forehand)), false);
        builder_.From(forehand).To(backhand).Unless(kSlapping).AtEnd().Fade(kStrikeFade);
        return *this;
    }

    std::shared_ptr<const AnimatorController> Build() const { return builder_.Build(); }

private:
    void AddState(const std::string& name) { builder_.State(name, model_.GetClip(name)); }

    // The action is offered to itself too, so a second punch can follow the first without a rest
    // between.
    void AddAction(const std::string& name) {
        AddState(name);
        OfferActions(name, Committed(*model_.GetClip(name)));
        RejoinRanking(builder_, {name}, rests_, kSettleFade);
    }

    void OfferActions(const std::string& from, std::optional<float> after, bool withSlaps = true) {
        for (const Action& action : actions_) {
            if (!action.trigger && !withSlaps) continue;
            auto& transition = builder_.From(from).To(action.state).Fade(kStrikeFade);
            if (action.trigger) {
                transition.On(action.trigger);
            } else {
                transition.When(kSlapping);
            }
            if (action.needsItem) transition.When(kEquip);
            if (after) transition.After(*after);
        }
    }

    const Model& model_;
    std::vector<RankedState> rests_;
    std::vector<Action> actions_;
    ControllerBuilder builder_;
};

std::shared_ptr<const AnimatorController> LeftController(const Model& model) {
    return HandAuthor(model, {{"Guard", {kGuarding}}, {"Idle", {}}}, {{"Punch", kPunchTrigger}}).Build();
}

std::shared_ptr<const AnimatorController> RightController(const Model& model) {
    // The two gestures stand before "Hold" because their conditions include its own, `kEquip`. In
    // the same way "Held Punch" precedes "Punch", whose trigger alone would match with a full hand
    // too.
    return HandAuthor(model,
                      {{kSprayGesture, {kEquip, kSprayGesture}},
                       {kPoiseGesture, {kEquip, kPoiseGesture}},
                       {"Hold", {kEquip}},
                       {"Guard", {kGuarding}},
                       {"Idle", {}}},
                      {{"Stamp", "Stamp"},
                       {"Scan", "Scan"},
                       {"Bat Swing", "BatTrigger"},
                       {kRecoilGesture, kRecoilGesture},
                       {kTootGesture, kTootGesture},
                       {"Held Punch", kPunchTrigger, true},
                       {"Punch", kPunchTrigger},
                       {"Held Slap In", nullptr, true},
                       {"Slap In", nullptr}})
        .Slap("Held Slap In", "Held Slap Out")
        .Slap("Slap In", "Slap Out")
        .Build();
}

Hand AddHand(Object& view, std::string name, const Model& model, std::shared_ptr<const AnimatorController> controller) {
    Object& hand = view.NewChild(std::move(name));
    InstantiateInto(model, hand);
    // Set once the model is in, so that its nodes change layer as well.
    hand.SetLayerOfTree(layers::kHeldItem);
    return {hand.Add<Animator>(std::move(controller)), hand.Require("Fist")};
}

}  // namespace

Hands AddHands(Object& view) {
    const auto left = Service<Assets>().LoadModel("models/hand_left.glb");
    const auto right = Service<Assets>().LoadModel("models/hand_right.glb");
    Hands hands{AddHand(view, "Left Hand", *left, LeftController(*left)),
                AddHand(view, "Right Hand", *right, RightController(*right))};
    hands.grip = hands.right.animator->GetObject().Require("Grip");
    return hands;
}

}  // namespace scenes
