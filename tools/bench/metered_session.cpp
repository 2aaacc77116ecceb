/*
 * Drives a launch of the game and records what each frame cost. Step wraps the base session's step
 * in a clock and an allocation count, adds an offscreen picture on the frames that drawEvery
 * picks, and hands the result to onFrame. Most waiting goes through Await, which runs frames until
 * a condition holds and throws Failure once its time is up. StartFromMenu begins by waiting for
 * the menu's Play button, so from play GoToMenu has to come first.
 */
#include "metered_session.h"

#include <iostream>
#include <sstream>

#include "allocations.h"
#include "engine/render/display.h"
#include "engine/render/graphics.h"
#include "engine/ui/ui.h"
#include "game/gameplay/flow/game_manager.h"
#include "game/gameplay/flow/scene_names.h"
#include "playtest/gameplay.h"
#include "playtest/script.h"
#include "playtest/target.h"
#include "playtest/touches.h"
#include "timing.h"

namespace bench {
namespace {

constexpr float kLongestWait = 90;   ///< seconds
constexpr float kQueueSeconds = 25;  ///< in which the desk and the line have filled
constexpr float kSettleSeconds = 3;

// A button that does not exist yet counts as out of reach, so this can be polled while a screen is
// still coming up.
bool IsReachable(std::string_view name) {
    const Ref<Object> button = FindTarget(name);
    return button && Service<Ui>().IsReachable(*button);
}

}  // namespace

MeteredSession::MeteredSession(std::optional<GameMode> mode, app::Ads ads)
    : Session({.mode = mode, .ads = ads}, std::cerr) {
    Service<Display>().qualityLevel = Display::kSmoothQuality - 1;
}

void MeteredSession::Play(const std::string& script) {
    std::istringstream lines(script);
    ScriptReader reader(lines, "script");
    while (const std::optional<playtest::Step> step = reader.Next()) {
        // Qualified because the member Play hides the free function of that name.
        if (!playtest::Play(*step, *this, std::cerr)) throw Failure("the game did not play along");
    }
}

void MeteredSession::AwaitPlay() {
    Await([] {
        const auto manager = game::GameManager::Instance();
        return manager && manager->isGamePlaying && IsReachable("Pause");
    });
}

void MeteredSession::AwaitPassengers() {
    const double end = Time().now + (game::InAircraft() ? kSettleSeconds : kQueueSeconds);
    Await([end] { return Time().now > end; });
    // The time may run out while something covers the controls, so play is awaited once more.
    AwaitPlay();
}

void MeteredSession::GoToMenu() {
    // Without a GameManager there is no play to leave, and only the menu is awaited.
    if (game::GameManager::Instance()) {
        AwaitPlay();
        Play("press Escape \n wait 0.5 \n click Home");
    }
    Await([] { return IsReachable("Play"); });
}

void MeteredSession::StartFromMenu(GameMode mode) {
    for (const char* button : {"Play", mode == GameMode::Aircraft ? "Aircraft Mode" : "Checkpoint Mode", "Next"}) {
        Await([button] { return IsReachable(button); });
        Click(*this, button);
    }
    // No frame may run after this one: SceneLoadMs reads LastFrame as soon as this returns and
    // takes it for the frame that loaded the scene.
    if (!RunUntil(kLongestWait, [this] { return GetWorld().SceneName() == game::scene_names::kGameplay; }))
        throw Failure("the gameplay scene does not load");
}

void MeteredSession::Step() {
    // With drawEvery at 6, frames 0, 6 and 12 are drawn; the test for 0 comes first to avoid
    // dividing by it. The graphics are fetched before the count starts, so that is not charged to
    // the frame.
    Graphics* graphics = drawEvery > 0 && Time().frame % drawEvery == 0 ? &GetGraphics() : nullptr;
    const std::uint64_t allocationsBefore = AllocationCount();
    // Replaces the whole record, so a frame without a picture has a drawMs of 0, by which callers
    // recognise it.
    last_ = {.stepMs = Milliseconds([this] { Session::Step(); })};
    if (graphics) {
        last_.drawMs = Milliseconds([graphics] { graphics->DrawOffscreen(); });
        last_.picture = graphics->Stats();
    }
    // Taken before onFrame, whose own allocations would otherwise be counted.
    last_.allocations = AllocationCount() - allocationsBefore;
    if (onFrame) onFrame(last_);
}

void MeteredSession::Await(const std::function<bool()>& done) {
    // The condition is tested first: if it already holds, no frame runs, and it still wins when
    // the time is up.
    for (const double end = Time().realNow + kLongestWait; !done(); RunFrames()) {
        ClearTheScreen(*this);
        if (Time().realNow > end) throw Failure("waited in vain");
    }
}

}  // namespace bench
