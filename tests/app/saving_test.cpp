// Whatever happens to the game or the disk while it saves, nothing that was paid for is lost.
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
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

/// Writes a byte to `ready`, then buys an item in every frame. Never returns.
[[noreturn]] void GoShopping(const std::string& dataFolder, const std::vector<Offer>& offers, int ready) {
    app::Game launch(InTheHall(dataFolder));
    launch.Step(test::kFrame);
    GameManager::Instance()->SkipCutscene();
    Hud()->UpdateCash(kWallet);
    launch.Step(test::kFrame);
    std::ignore = write(ready, "!", 1);
    for (const Offer& offer : offers) {
        GameManager::Instance()->funBooth->OpenShop(offer.rack + 1);
        GameManager::Instance()->funBooth->EquipItemFromShop(offer.slot);
        launch.Step(test::kFrame);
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
    int roundsWithPurchases = 0;
    for (int round = 0; round < kKills; ++round) {
        const platform::TemporaryFolder folder;
        KillWhileShopping(folder.Path(), offers);

        const test::LogSpy log;
        const platform::JsonPreferences saved(folder.Path());
        ASSERT_EQ(log.Count(LogLevel::Warning), 0);
        int spent = 0;
        for (const Offer& offer : offers)
            spent += offer.price * saved.GetInt(fmt::format("ItemLock{:02}{:02}", offer.rack, offer.slot));
        EXPECT_EQ(saved.GetInt(PlayerPrefStrings::PlayerCash, kWallet) + spent, kWallet);
        roundsWithPurchases += spent > 0 ? 1 : 0;
    }
    EXPECT_GT(roundsWithPurchases, 0);
}

}  // namespace
}  // namespace game
