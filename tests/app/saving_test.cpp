// Whatever happens to the game or the disk while it saves, nothing that was paid for is lost.
#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <random>
#include <thread>

#include "app/game.h"
#include "game/gameplay/flow/game_manager.h"
#include "game/gameplay/flow/player_pref_strings.h"
#include "game/gameplay/items/fun_booth.h"
#include "game/gameplay/items/interactable_item.h"
#include "game/ui/hud/ui_manager.h"
#include "platform/desktop/files.h"
#include "platform/desktop/json_preferences.h"
#include "shell.h"
#include "support/world_test.h"

namespace game {
namespace {

using namespace std::chrono_literals;

constexpr int kWallet = 100000;
constexpr std::size_t kMostBytes = 1 << 20;
constexpr int kKills = 10;  ///< --gtest_repeat makes more of them

struct Offer {
    int rack;
    int slot;
    int price;
};

app::Options InTheHall(const std::string& dataFolder) {
    app::Options options;
    options.mode = GameMode::Checkpoint;
    options.ads = app::Ads::None;
    options.dataFolder = dataFolder;
    return options;
}

std::vector<Offer> EverythingOnSale() {
    app::Game launch(InTheHall(""));
    launch.Step(test::kFrame);
    std::vector<Offer> offers;
    const auto& racks = GameManager::Instance()->funBooth->shopRacksObjects;
    for (int rack = 0; rack < std::ssize(racks); ++rack)
        for (int slot = 0; slot < std::ssize(racks[rack]->Children()); ++slot)
            offers.push_back({rack, slot, racks[rack]->Child(slot).Get<InteractableItem>()->GetPrice()});
    return offers;
}

int Spent(const platform::Preferences& saved, const std::vector<Offer>& offers) {
    int spent = 0;
    for (const Offer& offer : offers)
        spent += offer.price * saved.GetInt(fmt::format("ItemLock{:02}{:02}", offer.rack, offer.slot));
    return spent;
}

/// Skips the opening and fills the wallet.
void GetReadyToShop(app::Game& launch) {
    launch.Step(test::kFrame);
    GameManager::Instance()->SkipCutscene();
    Hud()->UpdateCash(kWallet);
    launch.Step(test::kFrame);
}

void Buy(app::Game& launch, const Offer& offer) {
    GameManager::Instance()->funBooth->OpenShop(offer.rack + 1);
    GameManager::Instance()->funBooth->EquipItemFromShop(offer.slot);
    launch.Step(test::kFrame);
}

/// Writes a byte to `ready`, then buys an item in every frame. Never returns.
[[noreturn]] void GoShopping(const std::string& dataFolder, const std::vector<Offer>& offers, int ready) {
    app::Game launch(InTheHall(dataFolder));
    GetReadyToShop(launch);
    std::ignore = write(ready, "!", 1);
    for (const Offer& offer : offers) {
        Buy(launch, offer);
        std::this_thread::sleep_for(5ms);
    }
    for (;;) pause();
}

void KillWhileShopping(const std::string& dataFolder, const std::vector<Offer>& offers) {
    std::array<int, 2> ends{};
    ASSERT_EQ(pipe(ends.data()), 0);
    const pid_t shopper = fork();
    if (shopper == 0) GoShopping(dataFolder, offers, ends[1]);
    close(ends[1]);
    char byte = 0;
    EXPECT_EQ(read(ends[0], &byte, 1), 1);
    close(ends[0]);

    // The random moment is counted from the first purchase saved, however slow the machine is today.
    const auto file = std::filesystem::path(dataFolder) / platform::JsonPreferences::kFileName;
    EXPECT_TRUE(test::Eventually(
        [&] { return platform::ReadSmallFile(file, kMostBytes).value_or("").find("ItemLock") != std::string::npos; }));
    std::random_device device;
    std::this_thread::sleep_for(std::uniform_int_distribution(0, 150000)(device) * 1us);
    kill(shopper, SIGKILL);
    waitpid(shopper, nullptr, 0);
}

TEST(Saving, AKillAtAnyMomentLeavesAWholeFileInWhichAllThatIsPaidForIsOwned) {
    const std::vector<Offer> offers = EverythingOnSale();
    for (int round = 0; round < kKills; ++round) {
        const platform::TemporaryFolder folder;
        KillWhileShopping(folder.Path(), offers);

        const test::LogSpy log;
        const platform::JsonPreferences saved(folder.Path());
        ASSERT_EQ(log.Count(LogLevel::Warning), 0);
        // A purchase was on the disk before the kill, so a file that is whole still holds one.
        const int spent = Spent(saved, offers);
        EXPECT_GT(spent, 0) << "the save went missing";
        EXPECT_EQ(saved.GetInt(PlayerPrefStrings::PlayerCash, kWallet) + spent, kWallet);
    }
}

/// Something that makes every save into the data folder fail while it is in the way.
struct Obstacle {
    const char* name;
    std::function<void(const std::filesystem::path& folder)> put;
    std::function<void(const std::filesystem::path& folder)> clear;
};

const Obstacle kFullDisk{
    "a full disk",
    [](const auto&) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit fourBytes{4, RLIM_INFINITY};  // a write stops part of the way, as on a full disk
        setrlimit(RLIMIT_FSIZE, &fourBytes);
    },
    [](const auto&) {
        const rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &unlimited);
    },
};

const Obstacle kUnwritableFolder{
    "an unwritable data folder",
    [](const std::filesystem::path& folder) {
        constexpr uid_t kNobody = 65534;  // the superuser may write anywhere
        chmod(folder.c_str(), 0555);
        if (geteuid() == 0) seteuid(kNobody);
    },
    [](const std::filesystem::path& folder) {
        if (getuid() == 0) seteuid(0);
        chmod(folder.c_str(), 0700);
    },
};

/// Runs `body` in a process of its own, so that it may change the limits and the user that it runs under.
template <class Body>
void Apart(const Body& body) {
    const pid_t child = fork();
    if (child == 0) {
        body();
        std::fflush(stdout);
        _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "see above";
}

TEST(Saving, AFullDiskOrAnUnwritableFolderLogsOneErrorKeepsTheOldSaveAndPlayGoesOn) {
    const std::vector<Offer> offers = EverythingOnSale();
    const Offer& first = offers.front();
    for (const Obstacle& obstacle : {kFullDisk, kUnwritableFolder}) {
        SCOPED_TRACE(obstacle.name);
        const platform::TemporaryFolder folder;
        const auto file = folder.Path() / platform::JsonPreferences::kFileName;
        {
            app::Game launch(InTheHall(folder.Path()));
            GetReadyToShop(launch);
            Buy(launch, first);
        }
        const std::optional<std::string> oldSave = platform::ReadSmallFile(file, kMostBytes);
        ASSERT_TRUE(oldSave);

        Apart([&] {
            const test::LogSpy log;
            {
                app::Game launch(InTheHall(folder.Path()));
                launch.Step(test::kFrame);
                GameManager::Instance()->SkipCutscene();
                obstacle.put(folder.Path());
                for (const Offer& offer : offers) Buy(launch, offer);
                for (int frame = 0; frame < 60; ++frame) launch.Step(test::kFrame);
                dynamic_cast<platform::JsonPreferences&>(launch.GetWorld().Service<platform::Preferences>()).Flush();

                const platform::Preferences& playing = launch.GetWorld().Service<platform::Preferences>();
                EXPECT_EQ(playing.GetInt(PlayerPrefStrings::PlayerCash) + Spent(playing, offers), kWallet)
                    << "everything is bought, as if nothing were amiss";
                EXPECT_EQ(launch.GetWorld().FaultCount(), 0);
                EXPECT_FALSE(launch.HasQuit());
                EXPECT_EQ(log.Count(LogLevel::Error), 1);
                EXPECT_EQ(log.Count(LogLevel::Error, std::string(platform::JsonPreferences::kFileName)), 1);
                EXPECT_EQ(platform::ReadSmallFile(file, kMostBytes), oldSave);
                obstacle.clear(folder.Path());
            }
            // Once the way is clear, the launch's end saves what it could not.
            const platform::JsonPreferences saved(folder.Path());
            EXPECT_EQ(saved.GetInt(PlayerPrefStrings::PlayerCash) + Spent(saved, offers), kWallet);
            EXPECT_EQ(saved.GetInt(fmt::format("ItemLock{:02}{:02}", offers.back().rack, offers.back().slot)), 1);
        });
    }
}

}  // namespace
}  // namespace game
