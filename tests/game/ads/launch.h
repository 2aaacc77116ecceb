/*
 * Runs the whole game under a test's control and reads the outcome from its services and log.
 * Construction starts the game, opens an empty scene unless a mode is set, and makes one step.
 * Tests then advance it with Step, Run or CloseAds and ask for banners, event counts or log lines.
 * The destructor fails the test if the world has recorded a fault.
 */
#pragma once

#include <thread>

#include "app/game.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/ui.h"
#include "game/ads/ad_ids.h"
#include "game/ads/ads_manager.h"
#include "platform/analytics.h"
#include "platform/desktop/ads/ad_stage.h"
#include "platform/web.h"
#include "scenes/services/services.h"
#include "support/world_test.h"

namespace game {

using platform::AdFormat;

/// The real game with its kept services, in an empty scene unless the options name a mode.
class Launch {
public:
    explicit Launch(app::Options options = {}) : game(WithAssets(options)), world(game.GetWorld()) {
        // The scene is registered even when a mode is set, so that a test can switch to it later.
        world.AddScene("Empty", scenes::AddKeptServices);
        if (!options.mode) world.LoadScene("Empty");
        Step();
    }
    ~Launch() { EXPECT_EQ(world.FaultCount(), 0); }

    void Step() { game.Step(test::kFrame); }

    /// No time passes for the game while a server has yet to answer.
    template <class Condition>
    [[nodiscard]] bool RunUntil(Condition condition, float seconds) {
        for (float elapsed = 0; elapsed < seconds && !condition(); elapsed += test::kFrame) {
            Step();
            // Steps of zero seconds let answers arrive without using up the limit. The wait itself
            // has no limit, so the server must answer or its request must time out.
            for (; Service<platform::Web>().IsBusy(); std::this_thread::yield()) game.Step(0);
        }
        return condition();
    }

    void Run(float seconds) {
        // A condition that is never true uses up the full time; the ignored result is always
        // false.
        std::ignore = RunUntil([] { return false; }, seconds);
    }

    // The name must belong to a visible object with a Button, as neither lookup is checked.
    static void Click(std::string_view name) { Service<Ui>().FindVisible(name)->Get<Button>()->Click(); }

    /// Closes every full-screen ad that comes in so many seconds, and returns their formats.
    std::vector<AdFormat> CloseAds(float seconds = 1) {
        std::vector<AdFormat> closed;
        // Unlike RunUntil, this does not wait for the web. It closes at most one ad per frame.
        for (float elapsed = 0; elapsed < seconds; elapsed += test::kFrame) {
            Step();
            if (!Showing()) continue;
            // The format is read before the click, which takes the ad away.
            closed.push_back(*Showing());
            Click("Close Ad");
        }
        return closed;
    }

    static std::optional<AdFormat> Showing() { return Service<platform::AdStage>().FullScreenFormat(); }
    static int Banners() { return Service<platform::AdStage>().CountVisible(AdFormat::Banner); }
    static Ads_Manager& Ads() { return *Ads_Manager::Instance(); }
    static Zelkov_AdIDs& Switches() { return Service<Zelkov_AdIDs>(); }

    static int Events(std::string_view name) {
        const platform::Analytics::Counts& counts = Service<platform::Analytics>().EventCounts();
        const auto found = counts.find(name);
        // An event that was never sent counts as 0.
        return found == counts.end() ? 0 : found->second;
    }

    int Logged(std::string_view text) const { return log.Count(LogLevel::Info, text); }

    // Declared before the game, the spy hears its start and outlives its shutdown. The world
    // belongs to the game and must come after it.
    test::LogSpy log;
    app::Game game;
    World& world;

private:
    static app::Options WithAssets(app::Options options) {
        options.assetsFolder = test::AssetsFolder();
        return options;
    }
};

}  // namespace game
