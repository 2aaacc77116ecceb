// Random play with intent: the monkey picks something to go for, and mashes buttons all the way there.
#include <map>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "game/gameplay/cabin/passenger_carry_interaction.h"
#include "game/gameplay/flow/game_manager.h"
#include "game/gameplay/items/interactable_item.h"
#include "game/gameplay/passenger/on_hit.h"
#include "game/layers.h"
#include "game/ui/hud/ui_manager.h"
#include "platform/application.h"
#include "playtest/gameplay.h"
#include "playtest/movement.h"
#include "playtest/target.h"
#include "playtest/touches.h"
#include "playtest/vocabulary.h"

namespace playtest {
namespace {

constexpr float kItemShare = 0.5f;    ///< of its errands; the rest are to passengers
constexpr float kGentleShare = 0.5f;  ///< on which it only uses what it holds, so that the queue moves too
constexpr float kDoorShare = 0.2f;    ///< of its errands in the aircraft
constexpr std::string_view kDoorErrands[] = {"back door", "Doorway", "Outside"};
constexpr float kMashChance = 0.02f;  ///< in each frame on the way
constexpr float kPlayChance = 0.08f;  ///< in each frame once it is there
constexpr float kOnTarget = 2;        ///< degrees
constexpr int kLongestPress = 20;     ///< frames
constexpr Key kActions[] = {Key::F, Key::G, Key::G, Key::H, Key::H, Key::C,     Key::C,          Key::C,
                            Key::C, Key::V, Key::E, Key::Q, Key::B, Key::Space, Key::LeftControl};
constexpr std::string_view kAmmunition[] = {"Ammunition 1", "Ammunition 2", "Ammunition 3"};
constexpr int kFramesBetweenTouches = 30;
constexpr float kLongestFetch = 8;      ///< seconds
constexpr float kLongestStare = 4;      ///< seconds
constexpr float kLongestHandBack = 15;  ///< seconds

class Monkey {
public:
    Monkey(Session& session, std::uint64_t seed) : session_(session), dice_(seed) {}

    void Play(float seconds) {
        const double end = Time().realNow + seconds;
        while (Time().realNow < end && !Service<platform::Application>().IsQuitting()) {
            StartAgainAfterAFall();
            if (Time().frame % kFramesBetweenTouches == 0) TouchButtons();
            if (FindPlayer() && FindPlayer()->Tag() == game::tags::kPlayer) RunErrand();
            LetGo(/*everything=*/false);
            session_.RunFrames();
        }
        Service<Input>().SetMove({});
        LetGo(/*everything=*/true);
        session_.RunFrames();
        HandBack();
    }

private:
    /// Leaves no ad, panel or failed level in the way of the next command.
    void HandBack() {
        StartAgainAfterAFall();
        const auto isHeldUp = [] {
            const Ref<game::GameManager> manager = game::GameManager::Instance();
            return World::Current().IsSuspended() || (manager && !game::InAircraft() && !manager->isGamePlaying);
        };
        const double end = Time().realNow + kLongestHandBack;
        do {
            ClearTheScreen(session_);
            session_.RunFrames();
        } while (isHeldUp() && Time().realNow < end && !Service<platform::Application>().IsQuitting());
    }

    /// Stepping out of the open door is a fair way to lose the aircraft level, and the monkey's door errands may take
    /// it; what it leaves is a level lost and a player falling for ever. So the level starts again at once, and the log
    /// says where the player went out, for a fall through anything but the door to show.
    void StartAgainAfterAFall() {
        const Ref<game::UIManager> hud = game::Hud();
        if (!game::InAircraft() || !hud || !hud->levelFailedPanel || !hud->levelFailedPanel->IsActive()) return;
        const Vec3 out = FindPlayer() ? FindPlayer()->Position() : Vec3();
        engine::LogInfo("The monkey fell out of the aircraft at x {:.2f}, z {:.2f}; the level starts again", out.x,
                        out.z);
        std::ignore = session_.RunUntil(kLongestHandBack, [this] {
            ClickIfReachable(session_, "LevelFailed/Restart");
            const Ref<game::GameManager> manager = game::GameManager::Instance();
            return manager && manager->isGamePlaying;
        });
    }

    template <class List>
    auto AnyOf(const List& list) {
        return At(list, dice_.Index(std::size(list)));
    }

    void TouchButtons() {
        ClickIfReachable(session_, AnyOf(kAmmunition));
        ClearTheScreen(session_);
    }

    void ChooseErrand() {
        auto items = World::Current().FindComponents<game::InteractableItem>();
        std::erase_if(items, [](const auto& item) { return static_cast<bool>(item->Passenger()); });
        const bool shopping = std::exchange(openedRack_, false);
        if (shopping) std::erase_if(items, [](const auto& item) { return !item->isBoothItem; });
        const auto passengers = Passengers();
        forItem_ = shopping || passengers.empty() || dice_.Chance(kItemShare);
        target_ = {};
        if (forItem_ && !items.empty()) target_ = AnyOf(items)->GetObject();
        if (!forItem_) {
            const auto parts = AnyOf(passengers)->GetObject().GetAllInChildren<game::OnHit>();
            if (!parts.empty()) target_ = AnyOf(parts)->GetObject();
        }
        gentle_ = dice_.Chance(kGentleShare);
        if (game::InAircraft() && dice_.Chance(kDoorShare)) target_ = FindTarget(AnyOf(kDoorErrands));
        reach_ = dice_.Range(0.8f, 2.2f);
        giveUpAt_ = Time().realNow + (forItem_ ? kLongestFetch : dice_.Range(2.0f, 9.0f));
        legs_ = {};
        staring_ = false;
    }

    void RunErrand() {
        if (!target_ || !target_->IsActive() || Time().realNow > giveUpAt_) ChooseErrand();
        Service<Input>().SetMove({});
        if (!target_) return;

        const Vec3 middle = MiddleOf(*target_);
        const Vec2 miss = TurnTowards(middle);
        const bool near = GroundDistance(*target_) <= reach_;
        neck_.Turn(miss);
        if (!near) legs_.StepTowards(middle, reach_);

        const bool there = near && glm::length(miss) < kOnTarget;
        const bool inReach = there || (Detection() && Detection()->IsLookingAt(*target_));
        if (forItem_ && inReach && !held_.contains(Key::F)) {
            Grab();
        } else if (dice_.Chance(there ? kPlayChance : kMashChance)) {
            Hold(gentle_ ? GentleKey() : AnyOf(kActions));
        }
    }

    /// It stares at a locked item for as long as its patience lasts, and follows a rack's button with something from
    /// it.
    void Grab() {
        const auto item = target_->Get<game::InteractableItem>();
        if (item && item->IsRewardEnable()) {
            if (!std::exchange(staring_, true)) giveUpAt_ = Time().realNow + kLongestStare;
            return;
        }
        Hold(Key::F);
        openedRack_ = item && item->isBoothButton;
        target_ = {};
    }

    /// The one key that gets the job done.
    Key GentleKey() const {
        if (!game::InAircraft()) return Key::C;
        return target_->Name() == kDoorErrands[0] ? Key::E : Key::Q;
    }

    void Hold(Key key) {
        Service<Input>().SetKey(key, true);
        held_[key] = dice_.Range(1, kLongestPress);
    }

    void LetGo(bool everything) {
        std::erase_if(held_, [everything](const auto& press) {
            if (press.second > 0 && !everything) return false;
            Service<Input>().SetKey(press.first, false);
            return true;
        });
        for (auto& [key, frames] : held_) --frames;
    }

    Session& session_;
    Random dice_;
    Neck neck_;
    Legs legs_;
    Ref<Object> target_;
    bool forItem_ = false;
    bool gentle_ = false;
    bool staring_ = false;
    bool openedRack_ = false;
    float reach_ = 0;
    double giveUpAt_ = 0;
    std::map<Key, int> held_;  ///< frames left
};

Action ParseMonkey(Words& words) {
    return [seconds = words.Amount("SECONDS")](Session& session) {
        Random peek = Dice();  // follows the seed without using up any of the game's own numbers
        Monkey(session, peek.Bits()).Play(seconds);
    };
}

}  // namespace

void AddMonkey(Vocabulary& vocabulary) {
    vocabulary.commands.insert({"monkey", {"SECONDS", "Plays at random, but with intent", ParseMonkey}});
}

}  // namespace playtest
