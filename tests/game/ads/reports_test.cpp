/*
 * Checks what the game writes down or hands on: revenue, analytics events, reminders and store
 * links. The tests that use Reports launch the game with its data in a temporary folder, trigger a
 * report and read back the last line of the journal. Because the folder outlives a launch, a
 * second launch in it finds what the first has saved.
 */
#include <nlohmann/json.hpp>

#include <fstream>

#include "game/ads/custom_analytics.h"
#include "game/ads/formats/revenue.h"
#include "game/ads/launch.h"
#include "game/ads/notification_manager.h"
#include "platform/desktop/files.h"
#include "platform/desktop/journals.h"
#include "platform/desktop/json_notifications.h"
#include "platform/store.h"

namespace game {
namespace {

using Json = nlohmann::json;
using platform::JournalAnalytics;
using platform::JsonNotifications;

class Reports : public testing::Test {
protected:
    app::Options Saving() const { return {.dataFolder = data.Path(), .ads = app::Ads::None}; }

    Json LastLine(const char* file) const {
        std::ifstream in(data.Path() / file);
        Json last;
        // Every line has to be valid JSON, as parse throws otherwise. A missing or empty file
        // gives null, which the tests take as nothing reported.
        for (std::string line; std::getline(in, line);) last = Json::parse(line);
        return last;
    }
    Json LastRevenue() const { return LastLine(platform::JournalRevenueReports::kFileName); }
    Json LastEvent() const { return LastLine(JournalAnalytics::kFileName); }

    platform::TemporaryFolder data;
};

TEST_F(Reports, RevenueIsScaledByAnyFiniteMultiplier) {
    const Launch launch(Saving());
    // Spaces, a plus sign and an exponent are accepted, so " +2e1 " turns 0.002 into 0.04. Text
    // that is no finite number counts as 1, and so does 1e39, which a double could hold but a
    // float could not.
    const std::pair<const char*, double> cases[] = {
        {"1.5", 1.5}, {" +2e1 ", 20}, {"", 1}, {"1,5", 1}, {"two", 1}, {"NaN", 1}, {"Infinity", 1}, {"1e39", 1},
    };
    for (const auto& [text, factor] : cases) {
        Launch::Switches().revenue_multiplier = text;
        OnAdRevenuePaidEvent(AdFormat::Banner, "unit", {"Source", "unit", "BANNER", 0.002});
        EXPECT_DOUBLE_EQ(LastRevenue()["revenue"].get<double>(), 0.002 * factor) << text;
        EXPECT_EQ(LastEvent()["parameters"]["value"], LastRevenue()["revenue"]) << text;
    }
}

TEST_F(Reports, AdMobRevenueKeepsItsCurrencyAndReachesAnalyticsOnlyWhenAsked) {
    const Launch launch(Saving());
    OnAdmobAdRevenuePaidEvent({1500, "EUR"}, std::nullopt, "unit", "Banner");
    // Without an adapter response nothing is reported, so the journal has no line yet.
    EXPECT_TRUE(LastRevenue().is_null());

    const platform::AdapterResponse adapter{"Source"};
    OnAdmobAdRevenuePaidEvent({1500, "EUR"}, adapter, "unit", "Banner");
    EXPECT_EQ(LastRevenue()["currency"], "EUR");
    // The amount comes in millionths of the currency: 1500 / 1,000,000 = 0.0015.
    EXPECT_EQ(LastRevenue()["revenue"], 0.0015);
    EXPECT_EQ(Launch::Events("ad_impression"), 0);

    Launch::Switches().Ifsend_admob_duplicate_revenue = true;
    OnAdmobAdRevenuePaidEvent({1500, "EUR"}, adapter, "unit", "Banner");
    // The whole object is compared, so an extra parameter would fail the test as well.
    EXPECT_EQ(LastEvent()["parameters"], Json::parse(R"({"ad_platform": "AdMob", "ad_source": "Source",
        "ad_unit_name": "unit", "ad_format": "Banner", "value": 0.0015, "currency": "EUR"})"));
}

TEST_F(Reports, TheJournalStaysBoundedAndKeepsTheNewest) {
    const Launch launch(Saving());
    // The names alone come to two million characters, to push the journal to its limit.
    for (int i = 0; i < 200; ++i) CustomAnalytics::FirebaseEvent(std::string(10'000, 'x'));
    CustomAnalytics::FirebaseEvent("GAME  PAUSE");
    // Each space becomes an underscore of its own, so two spaces give two.
    EXPECT_EQ(LastEvent()["event"], "GAME__PAUSE");
    for (const auto& file : std::filesystem::directory_iterator(data.Path()))
        EXPECT_LE(file.file_size(), platform::Journal::kMaxBytes) << file;
}

TEST_F(Reports, RemindersAccumulateAcrossLaunchesAndPastOnesGo) {
    // The file holds a number where a reminder belongs. The launch must survive it and count it as
    // nothing.
    std::ofstream(data.Path() / JsonNotifications::kFileName) << R"({"reminders": [7]})";
    // The first launch leaves its four reminders in the file, and the second adds four more.
    for (const std::size_t expected : {4U, 8U}) {
        Launch launch(Saving());
        auto& notifications = Service<platform::Notifications>();
        const platform::Date start = notifications.Now();
        // Neither this past reminder nor the title without a text below may add to the count.
        notifications.Schedule({.title = "Long ago", .fireTime = start - std::chrono::hours(1)});
        launch.world.NewObject("Speechless").Add<NotificationManager>().titles = {"A title without a text"};
        launch.world.Wire(scenes::AddReminders);
        launch.Step();

        ASSERT_EQ(notifications.Scheduled().size(), expected);
        std::vector<int> hours;
        // The newest four belong to this launch. They are set a moment after start, so rounding
        // down gives whole hours.
        for (const platform::Notification& reminder : std::span(notifications.Scheduled()).last(4))
            hours.push_back(
                static_cast<int>(std::chrono::floor<std::chrono::hours>(reminder.fireTime - start).count()));
        EXPECT_THAT(hours, testing::ElementsAre(24, 48, 72, 168));
        ASSERT_EQ(notifications.Channels().size(), 1U);
        EXPECT_EQ(notifications.Channels()[0].id, notifications.Scheduled()[0].channel);
    }
}

TEST(Store, EncodesIdsAndOpensOnlyWebLinks) {
    const test::LogSpy log;
    platform::Store store;
    store.host = "shop.test";
    store.OpenDeveloperPage("A&B \xC3\xA9;`x`");
    // A local file, something like a command-line option, an address with a space and an empty
    // link must all be refused. The single "Opening" counted below is the developer page's.
    for (const char* link : {"file:///etc/passwd", "--help", "http://a b", ""}) store.OpenLink(link);
    // Encoding goes byte by byte, so the two UTF-8 bytes of é become %C3%A9.
    EXPECT_EQ(log.Count(LogLevel::Info, "https://shop.test/store/apps/developer?id=A%26B%20%C3%A9%3B%60x%60"), 1);
    EXPECT_EQ(log.Count(LogLevel::Info, "Opening"), 1);
}

}  // namespace
}  // namespace game
