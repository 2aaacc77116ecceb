/*
 * Serves configs and icons from a local web server to the real game and checks what it accepts.
 * Serve, Redirect and NeverAnswer register a page and return its link, which From turns into
 * launch options. The game fetches the config as it runs, copies its values into the switches and
 * downloads the icons. The last two tests use the web client alone, against a server that stays
 * silent.
 */
#include <httplib.h>

#include <future>

#include "engine/assets/texture.h"
#include "game/ads/firebase_remote_config.h"
#include "game/ads/launch.h"
#include "platform/desktop/curl_web.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using Response = httplib::Response;

std::string Png(int side) {
    // The string keeps its length, so zero bytes inside the image survive.
    const std::vector<std::uint8_t> bytes = EncodePng(Image(side, side, kWhite));
    return {bytes.begin(), bytes.end()};
}

/// A real web server on the loopback.
class RemoteConfig : public testing::Test {
protected:
    // The server is declared before the port, so it exists when it is bound here. The system picks
    // a free port, which lets tests run side by side.
    RemoteConfig() : port(server.bind_to_any_port("127.0.0.1")) {
        // One handler takes every path and looks its page up on request, so pages can be added
        // after the server has started.
        server.Get(".*",
                   [this](const httplib::Request& request, Response& response) { pages.at(request.path)(response); });
        serving = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    ~RemoteConfig() override {
        // Handlers that wait in NeverAnswer must be released first, or the serving thread could
        // not be joined.
        testOver.set_value();
        server.stop();
    }

    /// These return the page's link.
    std::string Serve(std::function<void(Response&)> page) {
        // Pages are never removed, so the map's size gives a new path: /0, then /1. Register a
        // page before its link is fetched, as the map has no lock.
        const std::string path = fmt::format("/{}", pages.size());
        pages[path] = std::move(page);
        return fmt::format("http://127.0.0.1:{}{}", port, path);
    }
    std::string Serve(const std::string& body, int status = 200) {
        return Serve([=](Response& response) {
            response.status = status;
            response.set_content(body, "application/octet-stream");
        });
    }
    std::string Redirect(const std::string& target) {
        return Serve([=](Response& response) { response.set_redirect(target); });
    }
    std::string NeverAnswer() {
        // A promise gives out its future once, so a test can call this a single time.
        return Serve([over = testOver.get_future().share(), this](Response& /*response*/) {
            asked = true;
            over.wait();
        });
    }

    static app::Options From(std::string url) { return {.remoteConfigUrl = std::move(url)}; }
    static bool UpdateIsForced() { return FirebaseRemoteConfig::Instance()->canves->IsActive(); }

    std::atomic<bool> asked = false;

private:
    std::map<std::string, std::function<void(Response&)>> pages;
    std::promise<void> testOver;
    httplib::Server server;
    int port;
    // Declared last, the thread is joined before the server and pages it uses are destroyed.
    std::jthread serving;
};

TEST_F(RemoteConfig, SwitchesTheBannersOffAndServesAnIcon) {
    // The string "7" must be read as a number, and the icon arrives by way of a redirect. Version
    // 92 forces no update, while 92.5 in the next test does.
    Launch launch(From(Serve(fmt::format(
        R"({{"Tarnwick_IfUseSmallBanner": false, "Tarnwick_idle_ad_time": "7", "Tarnwick_version": 92,
             "Tarnwick_icon2_state": true, "Tarnwick_icon2_image": "{}", "Tarnwick_icon2_link": "https://games.test/2"}})",
        Redirect(Serve(Png(64)))))));
    launch.world.LoadScene("MainMenu");
    launch.Run(3);
    EXPECT_EQ(launch.Banners(), 0);
    EXPECT_TRUE(launch.Ads().IsInterstitialAdReady());
    EXPECT_EQ(launch.Switches().idleAdTime, 7);
    EXPECT_FALSE(UpdateIsForced());

    EXPECT_FALSE(Service<Ui>().FindVisible("Promotion 1"));
    // Images are counted from 0, but config keys and promotions from 1, so icon2 is image 1.
    EXPECT_EQ(FirebaseRemoteConfig::Instance()->GetDownloadedImage(1)->Width(), 64);
    launch.Click("Promotion 2");
    EXPECT_EQ(launch.Logged("Opening https://games.test/2"), 1);
}

TEST_F(RemoteConfig, ANewerVersionStopsTheGameBehindTheUpdateCanvas) {
    Launch launch(From(Serve(R"({"Tarnwick_version": 92.5})")));
    launch.Run(2);
    EXPECT_EQ(Time().scale, 0);
    launch.Click("Update");
    EXPECT_EQ(launch.Logged("/store/apps/details?id=com.brindle.tarnwick"), 1);
}

TEST_F(RemoteConfig, ABadAnswerChangesNothing) {
    // Were this config accepted, both banners would go and the update canvas would appear, so the
    // checks below would notice.
    const std::string good = R"({"Tarnwick_IfUseSmallBanner": false, "Tarnwick_version": 99})";
    // Each address is paired with part of its expected warning. The padded config is still valid
    // JSON and fails on length alone. The nested one, at 800,006 characters, gets past the length
    // limit and has to be refused by the parser without exhausting the stack.
    const std::pair<std::string, const char*> cases[] = {
        {"http://127.0.0.1:1/", "connect"},
        {Serve(good, 500), "status 500"},
        {Serve(good + std::string(1 << 20, ' ')), "longer than"},
        {Serve(good.substr(0, good.size() - 1)), "not a flat"},
        {Serve("[1]"), "not a flat"},
        {Serve(R"({"a":)" + std::string(400'000, '[') + std::string(400'000, ']') + "}"), "not a flat"},
        {Redirect("file:///etc/hostname"), "protocol"},
        {"file:///etc/hostname", "not http"},
    };
    for (const auto& [url, complaint] : cases) {
        SCOPED_TRACE(complaint);
        Launch launch(From(url));
        launch.Run(3);
        EXPECT_EQ(launch.Banners(), 2);
        EXPECT_TRUE(launch.Switches().isSecondIntersitialShow) << "not even the remote defaults are copied";
        EXPECT_FALSE(UpdateIsForced());
        EXPECT_EQ(launch.log.Count(LogLevel::Warning, complaint), 1) << "though both clients have fetched";
        // An answer that arrives but cannot be parsed counts as a completed fetch with an invalid
        // result; the other cases count as errors. The string_view makes this compare text rather
        // than pointers.
        const bool answered = complaint == std::string_view("not a flat");
        EXPECT_EQ(launch.Logged(answered ? "LastFetchStatus.Failure: Invalid" : "Fetch encountered an error."), 1);
        EXPECT_EQ(launch.Logged("Fetch completed successfully!"), answered ? 1 : 0);
    }
}

TEST_F(RemoteConfig, AValueOfTheWrongTypeStopsTheCopyAndIsNamed) {
    Launch launch(From(Serve(fmt::format(
        R"({{"Tarnwick_App_open_count": 1, "Tarnwick_IfUseMRec": "perhaps", "Tarnwick_IfUseAppOpen": false,
             "Tarnwick_version": "newest", "Tarnwick_icon1_image": "{}"}})",
        Serve(Png(8))))));
    launch.Run(2);
    // The count is copied before the bad value stops the copy, and IfUseAppOpen keeps its true.
    // The version and the icon are read apart from that copy, so the version gets its own error
    // and the icon still loads.
    EXPECT_EQ(launch.Switches().App_open_count, 1);
    EXPECT_TRUE(launch.Switches().IfUseAppOpen);
    EXPECT_EQ(launch.log.Count(LogLevel::Error, "Tarnwick_IfUseMRec"), 1);
    EXPECT_EQ(launch.log.Count(LogLevel::Error, "Tarnwick_version"), 1);
    EXPECT_FALSE(UpdateIsForced());
    EXPECT_TRUE(FirebaseRemoteConfig::Instance()->GetDownloadedImage(0));
}

TEST_F(RemoteConfig, ABadIconIsSkippedAndTheNextStillComes) {
    const std::string good = Serve(Png(8));
    // The bad icons are text, a PNG cut to 40 bytes, one a pixel wider than the limit of 1024, a
    // good one with status 404, one with 2 MiB of padding, and two with a protocol other than
    // http.
    for (const std::string& bad : {Serve("<html>"), Serve(Png(8).substr(0, 40)), Serve(Png(1025)), Serve(Png(8), 404),
                                   Serve(Png(8) + std::string(2 << 20, ' ')), Redirect("ftp://127.0.0.1/icon.png"),
                                   std::string("file:///etc/hostname")}) {
        Launch launch(
            From(Serve(fmt::format(R"({{"Tarnwick_icon1_image": "{}", "Tarnwick_icon2_image": "{}"}})", bad, good))));
        launch.Run(2);
        EXPECT_FALSE(FirebaseRemoteConfig::Instance()->GetDownloadedImage(0)) << bad;
        EXPECT_TRUE(FirebaseRemoteConfig::Instance()->GetDownloadedImage(1)) << bad;
        EXPECT_EQ(launch.log.Count(LogLevel::Warning, "icon 1"), 1) << bad;
    }
}

TEST_F(RemoteConfig, ASilentServerRunsIntoTheTimeLimit) {
    World world;
    std::optional<platform::WebResponse> answer;
    // The limit is 50 ms of real time, while the callback can come only from a step. The loop
    // therefore keeps stepping until the answer is there.
    world.Provide<platform::Web, platform::CurlWeb>(50ms).Get(NeverAnswer(), 100, [&](const auto& r) { answer = r; });
    for (; !answer; std::this_thread::yield()) world.Step(test::kFrame);
    EXPECT_THAT(answer->error, testing::HasSubstr("Timeout"));
}

// With a limit of a day, this ends only if neither a frame nor quitting waits for the server.
TEST_F(RemoteConfig, ASilentServerHoldsUpNeitherFramesNorQuitting) {
    // The world is destroyed at the end of the test, before the fixture releases the server, so it
    // has to quit with the request still open.
    World world;
    auto& web = world.Provide<platform::Web, platform::CurlWeb>(24h);
    // The callback must not run at all, not even when the request is dropped on quitting.
    web.Get(NeverAnswer(), 100, [](const auto& /*response*/) { ADD_FAILURE() << "there was an answer"; });
    while (!asked) std::this_thread::yield();
    world.Step(test::kFrame);
    EXPECT_TRUE(web.IsBusy());
}

}  // namespace
}  // namespace game
