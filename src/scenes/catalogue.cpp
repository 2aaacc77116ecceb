#include "scenes/catalogue.h"

#include "game/gameplay/flow/game_mode.h"
#include "game/gameplay/flow/scene_names.h"
#include "scenes/aircraft/aircraft.h"
#include "scenes/checkpoint/checkpoint.h"
#include "scenes/creator/creator.h"
#include "scenes/menus/menus.h"
#include "scenes/props/props.h"
#include "scenes/samplekit/sample_kit.h"

namespace scenes {
namespace {

/// With whichever content the player has chosen.
void BuildGameplay(World& world) {
    Service<ModeChoice>().mode == GameMode::Aircraft ? BuildAircraft(world) : BuildCheckpoint(world);
}

}  // namespace

void AddScenes(World& world) {
    // The first is where the game starts, and it goes on to the second by its index.
    world.AddScene("Boot", BuildBoot);
    world.AddScene("Splash", BuildSplash);
    world.AddScene(std::string(scene_names::kMainMenu), BuildMainMenu);
    world.AddScene("Creator", BuildCreator);
    world.AddScene("Props", BuildProps);
    world.AddScene("SampleKit", BuildSampleKit);
    world.AddScene(std::string(scene_names::kGameplay), BuildGameplay);
}

}  // namespace scenes
