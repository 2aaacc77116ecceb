/*
 * Assembles the world for one launch and steps it. The constructor adds the scenes, picks the
 * starting one, then provides engine, platform and ad services according to the options. The
 * starting scene is settled first, so a wrong name throws before the log is opened or a service
 * provided. Step runs the world, joins the kept services once if the launch named its own scene or
 * mode, and then commits the preferences.
 */
#include "app/game.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "app/command_line.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/display.h"
#include "game/gameplay/flow/scene_names.h"
#include "platform/application.h"
#include "platform/desktop/ads/ad_stage.h"
#include "platform/desktop/ads/house_admob.h"
#include "platform/desktop/ads/house_max.h"
#include "platform/desktop/curl_web.h"
#include "platform/desktop/files.h"
#include "platform/desktop/journals.h"
#include "platform/desktop/json_notifications.h"
#include "platform/desktop/json_preferences.h"
#include "platform/desktop/system.h"
#include "platform/desktop/web_remote_config.h"
#include "scenes/catalogue.h"
#include "scenes/services/house_ad_artwork.h"
#include "scenes/services/services.h"

namespace app {
namespace {

constexpr std::string_view kLogFileName = "tarnwick.log";

void OpenLog(const std::filesystem::path& dataFolder) {
    std::error_code ignored;
    // A failure here is not reported by itself: if the folder is still missing, opening the log
    // fails and leads to the warning below. The launch goes on either way.
    std::filesystem::create_directories(dataFolder, ignored);
    const std::string file = dataFolder / kLogFileName;
    if (!engine::OpenLogFile(file)) engine::LogWarning("Cannot keep a log in {}", file);
}

bool IsOnThisMachine(std::string_view url) {
    constexpr std::string_view kLoopbackHosts[] = {"://127.", "://localhost", "://[::1]"};
    const std::string_view afterScheme = url.substr(std::min(url.find(':'), url.size()));
    return std::ranges::any_of(kLoopbackHosts, [&](std::string_view host) { return afterScheme.starts_with(host); });
}

}  // namespace

Game::Game(const Options& options, engine::AudioOutput audio) : world_(options.seed.value_or(0)) {
    scenes::AddScenes(world_);
    ChooseStart(options);
    ProvideEngine(options, audio);
    ProvidePlatform(options);
    ProvideAds(options.ads);
}

void Game::ChooseStart(const Options& options) {
    if (options.mode) world_.Service<game::ModeChoice>().mode = *options.mode;
    // The first scene is used only when neither a scene nor a mode was asked for. It returns
    // before the flag is set, so no services are owed on this path.
    if (options.scene.empty() && !options.mode) return world_.LoadScene(0);
    // A mode alone leads to the gameplay scene, while a named scene wins even when a mode is given
    // too.
    const std::string_view scene = options.scene.empty() ? game::scene_names::kGameplay : options.scene;
    if (!world_.HasScene(scene)) throw UsageError(fmt::format("there is no scene '{}'", scene));
    world_.LoadScene(scene);
    servicesAreOwed_ = true;
}

void Game::ProvideEngine(const Options& options, engine::AudioOutput audio) {
    const std::string& assets = options.assetsFolder;
    world_.Provide<engine::Assets>(assets.empty() ? platform::FindAssetsFolder().string() : assets);
    world_.Provide<engine::Display>().windowSize = options.size;
    world_.Provide<engine::Input>();
    world_.Provide<engine::AudioSystem>(audio);
}

void Game::ProvidePlatform(const Options& options) {
    if (!options.dataFolder.empty()) {
        OpenLog(options.dataFolder);
        world_.Provide<platform::Preferences, platform::JsonPreferences>(options.dataFolder);
        world_.Provide<platform::Analytics, platform::JournalAnalytics>(options.dataFolder);
        world_.Provide<platform::RevenueReports, platform::JournalRevenueReports>(options.dataFolder);
        world_.Provide<platform::Notifications, platform::JsonNotifications>(options.dataFolder);
    }
    // While every service is embedded or on this machine, the game has no use for the machine's network.
    if (const std::string& url = options.remoteConfigUrl; !url.empty()) {
        world_.Provide<platform::RemoteConfig, platform::WebRemoteConfig>(url);
        if (!IsOnThisMachine(url)) world_.Provide<platform::Network, platform::SystemNetwork>();
    }
    // This comes after the choice above, so that the forced value reaches whichever Network
    // service ends up in place.
    world_.Service<platform::Network>().Force(options.network);
    world_.Provide<platform::Web, platform::CurlWeb>();
    world_.Provide<platform::Device>(platform::DetectDevice());
}

void Game::ProvideAds(Ads ads) {
    world_.Provide<platform::AdStage>();
    if (ads == Ads::None) return;
    world_.Provide<platform::AdArtwork, scenes::HouseAdArtwork>();
    // House gives stock to both networks, AdMobOnly to the second alone and NoFill to neither,
    // though both are still provided then.
    world_.Provide<platform::MaxSdk, platform::HouseMax>(/*hasInventory=*/ads == Ads::House);
    world_.Provide<platform::AdMobSdk, platform::HouseAdMob>(/*hasInventory=*/ads != Ads::NoFill);
}

void Game::Step(float seconds) {
    world_.Step(seconds);
    // The exchange clears the flag as it reads it, so the wiring happens after the first step and
    // not again. Committing comes last to include what the wiring changed.
    if (std::exchange(servicesAreOwed_, false)) world_.Wire(scenes::AddKeptServices);
    world_.Service<platform::Preferences>().Commit();
}

bool Game::HasQuit() {
    return world_.Service<platform::Application>().IsQuitting();
}

}  // namespace app
