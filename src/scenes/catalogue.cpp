#include "scenes/catalogue.h"

#include "game/gameplay/flow/scene_names.h"
#include "scenes/gameplay.h"
#include "scenes/props/props.h"

namespace scenes {

void AddScenes(World& world) {
    world.AddScene("Props", BuildProps);
    world.AddScene(std::string(scene_names::kGameplay), BuildGameplay);
}

}  // namespace scenes
