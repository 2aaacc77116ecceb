/*
 * Plays the real game through Launch and checks which ads open, when, and what they log, count and
 * pay. A test changes switches or services, advances time frame by frame and lets CloseAds report
 * the full-screen ads that came. Tests that start from Settled have the first-open ads behind
 * them; those about these ads, or about early loading, start from Launch. Times are simulated
 * seconds, so waits of hours cost nothing.
 */
#include "game/ads/ads_with_loading.h"
#include "game/ads/launch.h"
#include "game/gameplay/flow/game_manager.h"
#include "platform/desktop/ads/house_max.h"
#include "platform/network.h"
#include "platform/preferences.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr AdFormat kAppOpen = AdFormat::AppOpen;
constexpr AdFormat kInterstitial = AdFormat::Interstitial;

/// A launch whose first-open ads have come and gone.
struct Settled : Launch {
    explicit Settled(app::Options options = {}) : Launch(std::move(options)) { CloseAds(7); }

    void ReturnToApp() {
        world.SetFocus(false);
        world.SetFocus(true);
    }
};

platform::HouseMax& HouseMax() {
    // The cast is unchecked, so the launch must have been set up with HouseMax as its MaxSdk.
    return static_cast<platform::HouseMax&>(Service<platform::MaxSdk>());
}

TEST(Ads, TheFirstOpenShowsAsManyAsTheSwitchesSay) {
    const struct {
        int percent;
        int count;
        std::size_t shown;
    } cases[] = {{100, 2, 2}, {100, 7, 3}, {100, 0, 0}, {0, 3, 1}};
    for (const auto& [percent, count, shown] : cases) {
        Launch launch;
        launch.Run(1);
        launch.Switches().App_open_percent = percent;
        launch.Switches().App_open_count = count;
        EXPECT_EQ(launch.CloseAds(10), std::vector(shown, kAppOpen)) << percent << "% " << count;
        // The event's name carries the configured count, not the number shown: 7 in the second
        // case, though three ads open.
        EXPECT_EQ(launch.Events(fmt::format("first_app_open_called_times_{}_dw", count)), 1);
    }
}

TEST(Ads, TheGameStandsStillUnderOneAdAtATime) {
    Settled launch;
    // Both requests come before a frame has passed. One opens and the other must fail with a log
    // line rather than wait its turn.
    launch.Ads().ShowInterstitial();
    launch.Ads().ShowAdmobInterstitial();
    launch.Step();
    const double before = Time().now;
    launch.ReturnToApp();  // the window's focus is not the game's meanwhile
    launch.Run(10);
    EXPECT_EQ(Time().now, before);
    EXPECT_FALSE(launch.world.HasFocus());

    EXPECT_THAT(launch.CloseAds(3), ElementsAre(kInterstitial, kAppOpen, kAppOpen));
    EXPECT_TRUE(launch.world.HasFocus());
    EXPECT_EQ(launch.Logged("Interstitial Ad failed to show"), 1);
    EXPECT_EQ(launch.Logged("show addmob app oppen"), 0);
    EXPECT_EQ(launch.Events("Max:max-interstitial"), 1);
}

TEST(Ads, AReturnToTheAppEarnsAnAdAtMostEveryFiveSeconds) {
    Settled launch;
    // Each pass lasts three seconds. The second return comes about 3 seconds after the first ad,
    // too soon, and the third about 6 seconds after it.
    for (const std::size_t shown : {1U, 0U, 1U}) {
        Time().scale = 0;
        launch.ReturnToApp();
        // The scale is back at 1 without a step, so the return itself restores it.
        EXPECT_EQ(Time().scale, 1);
        EXPECT_EQ(launch.CloseAds(3).size(), shown);
    }

    // Five hours pass in a single step, which makes the loaded ad too old to show.
    launch.game.Step(5 * 60 * 60);
    launch.ReturnToApp();
    EXPECT_THAT(launch.CloseAds(), IsEmpty()) << "a stale ad is replaced, not shown";
    EXPECT_TRUE(launch.Ads().IsAppOpenAdAvailable());
}

TEST(Ads, MaxCanServeTheAppOpenAdsInstead) {
    Launch launch;
    // This has to be set before the first-open ads come, which is why the test does not start from
    // Settled.
    launch.Ads().isAdmobAppOpen = false;
    EXPECT_THAT(launch.CloseAds(8), ElementsAre(kAppOpen));
    launch.world.SetFocus(false);
    launch.world.SetFocus(true);
    EXPECT_THAT(launch.CloseAds(), ElementsAre(kAppOpen));
    EXPECT_EQ(launch.Events("appOpen_shown_admob_dw"), 0);
}

TEST(Ads, AVideoPaysOnlyItsOwnLivingCallerAndOnlyWhenWatchedOut) {
    Settled launch;
    // At 0 no app-open ad follows a video, so CloseAds returns the rewarded one alone.
    launch.Switches().AppOpenAfterRewardedOccurance = 0;
    int paid = 0;
    // The callback is tied to the Caller object and must do nothing once that object is gone.
    const Callback<> pay{launch.world.NewObject("Caller"), [&paid] { ++paid; }};
    const auto watch = [&](float seconds) {
        launch.Run(seconds);
        EXPECT_THAT(launch.CloseAds(), ElementsAre(AdFormat::Rewarded));
    };

    launch.Ads().ShowRewardedVideo(pay);
    // Closing before five seconds pays nothing: 4.8 is too short, 5.1 is enough.
    watch(4.8f);
    EXPECT_EQ(paid, 0);

    launch.Ads().ShowRewardedVideo(pay);
    watch(5.1f);
    EXPECT_EQ(paid, 1);

    // This video has no callback, and the one from the previous video must not be paid again.
    EXPECT_TRUE(launch.Ads().ShowRewardedVideo());
    watch(6);
    EXPECT_EQ(paid, 1);

    // Loading a scene destroys Caller. The video still counts as completed, which makes three with
    // the two before it, but nobody is paid.
    launch.world.LoadScene("Empty");
    launch.Step();
    launch.Ads().ShowRewardedVideo(pay);
    watch(6);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(launch.Events("rewarded_video_completed_dw"), 3);
}

TEST(Ads, AdMobStandsInWhileMaxIsAskedEverMoreRarely) {
    Launch launch({.ads = app::Ads::AdMobOnly});
    launch.Run(1);
    // Nothing closes ads in this test, so an app-open ad would stay up and hold the game's clock.
    launch.Switches().IfUseAppOpen = false;
    for (const float gap : {2.0f, 4.0f, 8.0f, 16.0f, 32.0f, 64.0f, 64.0f}) {
        const int failures = launch.Logged("MaxBanner1 ad failed");
        // A round starts at the next failure, as the gap is measured from there. Gaps double from
        // 2 seconds and stay at 64.
        ASSERT_TRUE(launch.RunUntil([&] { return launch.Logged("MaxBanner1 ad failed") > failures; }, 2));
        const auto retries = [&] {
            return launch.Logged("Force retry MAX Banner") + launch.Logged("Load Inters") +
                   launch.Logged("Load Reward");
        };
        const int before = retries();
        // The two runs bracket the retry: none until 0.1 seconds before the gap ends, and four log
        // lines by 0.05 seconds after it.
        launch.Run(gap - 0.1f);
        EXPECT_EQ(retries(), before) << gap;
        launch.Run(0.15f);
        EXPECT_EQ(retries(), before + 4) << gap;
        EXPECT_EQ(launch.Banners(), 2);
    }

    // The next retry is 64 seconds away, so what fills within this second are the requests that
    // the last round has just sent.
    HouseMax().hasInventory = true;
    launch.Run(1);
    EXPECT_EQ(launch.Events("banner_shown_left_dw"), 1);
    EXPECT_EQ(launch.Banners(), 2) << "the stand-ins give way";
}

TEST(Ads, ABannerThatMaxHasShownGetsASecondChance) {
    Settled launch;
    // Inventory vanishes after the banners are up, so moving the banner leaves one of the two
    // until the third second.
    HouseMax().hasInventory = false;
    launch.Ads().ResetBannerPos(platform::AdViewPosition::BottomCenter);
    launch.Run(1);
    EXPECT_EQ(launch.Banners(), 1);
    launch.Run(2);
    EXPECT_EQ(launch.Banners(), 2);
}

TEST(Ads, NothingShowsWhenBarred) {
    const struct {
        const char* why;
        app::Ads ads;
        void (*bar)();
    } cases[] = {
        {"switched off", app::Ads::House, [] { Launch::Switches().IfUseInetstitial = false; }},
        {"offline", app::Ads::House, [] { Service<platform::Network>().Force(platform::Reachability::None); }},
        {"by preference", app::Ads::AdMobOnly, [] { Service<platform::Preferences>().SetInt("Hack", 1); }},
        {"no fill", app::Ads::NoFill, [] {}},
    };
    // The bar goes up after the first-open ads are over, so what it stops is the interstitial
    // asked for here.
    for (const auto& [why, ads, bar] : cases) {
        Settled launch({.ads = ads});
        bar();
        launch.Ads().ShowInterstitial();
        EXPECT_THAT(launch.CloseAds(), IsEmpty()) << why;
    }
}

TEST(Ads, ASecondManagerGoesAway) {
    Settled launch;
    const Ads_Manager* first = &launch.Ads();
    // Ref turns false once its object is destroyed, so it can be tested after the second manager
    // is gone.
    const Ref<Ads_Manager> second = launch.world.NewObject("Second").Add<Ads_Manager>();
    launch.Run(2);
    EXPECT_FALSE(second);
    EXPECT_EQ(&launch.Ads(), first);
    EXPECT_EQ(launch.Logged("Initial Max AppLovin"), 1);
}

TEST(Ads, ASlotFollowsItsSwitchesAndNeverLeavesTheOverlayUp) {
    Settled launch;
    launch.Switches().IfUseAppOpen = false;
    const Object& overlay = *launch.Ads().Loading;
    auto& slots = launch.world.NewObject("Slots").Add<AdsWithLoading>();

    slots.ShowSecondInterstitial();
    EXPECT_FALSE(overlay.IsActive()) << "an empty remote config switches it off";

    // The slot's wait must run on even though the game's time is stopped.
    Time().scale = 0;
    slots.ShowThirdInterstitial();
    EXPECT_THAT(launch.CloseAds(1.9f), IsEmpty());
    // The ad comes between 1.9 and 3.3 seconds after the call. The overlay outlasts it and is gone
    // by 3.7.
    EXPECT_THAT(launch.CloseAds(1.4f), ElementsAre(kInterstitial));
    EXPECT_EQ(launch.Events("interstitial_shown_admob_dw"), 1);
    EXPECT_TRUE(overlay.IsActive());
    launch.Run(0.4f);
    EXPECT_FALSE(overlay.IsActive());

    slots.ShowFirstInterstitial();
    EXPECT_TRUE(overlay.IsActive());
    // The scene change destroys the slots in the middle of their wait. The ad must not come, and
    // the overlay must still go down.
    launch.world.LoadScene("Empty");
    EXPECT_THAT(launch.CloseAds(4), IsEmpty());
    EXPECT_FALSE(overlay.IsActive());
}

TEST(Ads, TheBreakSkipsEverySecondAndEveryFifthTurn) {
    Launch launch({.mode = GameMode::Checkpoint});
    launch.Run(1);
    launch.Switches().IfUseAppOpen = false;
    launch.Run(1);
    GameManager& manager = *GameManager::Instance();
    // With a wait of 2 seconds, each later pass of 2.03 seconds takes in one turn. The first pass
    // finds its ad already open, so 1 second is enough.
    manager.adWaitTime = 2;
    manager.adPanelShowTime = 1;
    manager.SkipCutscene();

    std::vector<int> turns;
    ASSERT_TRUE(launch.RunUntil([] { return Launch::Showing().has_value(); }, 20));
    for (int turn = 1; turn <= 13; ++turn)
        if (!launch.CloseAds(turn == 1 ? 1 : 2.03f).empty()) turns.push_back(turn);
    // Even turns are skipped, and so is turn 5; turn 10 falls under both rules.
    EXPECT_THAT(turns, ElementsAre(1, 3, 7, 9, 11, 13));
}

}  // namespace
}  // namespace game
