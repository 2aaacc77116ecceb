#include "scenes/catalogue.h"

namespace scenes {

void AddScenes(World& /*world*/) {}

}  // namespace scenes
