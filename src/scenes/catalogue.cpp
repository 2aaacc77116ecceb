#include "scenes/catalogue.h"

#include "scenes/props/props.h"

namespace scenes {

void AddScenes(World& world) {
    world.AddScene("Props", BuildProps);
}

}  // namespace scenes
