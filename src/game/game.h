// What every rule of the game starts from.
#pragma once

#include "engine/scene/world.h"

namespace game {

using namespace engine;  // the rules are written in the engine's words

// The passengers' world and the wardrobe call each other all the time, so both are in plain sight.
namespace Vellmar {}
namespace Halvard::Garmentry {}
namespace Garmentry = Halvard::Garmentry;
using namespace Vellmar;
using namespace Halvard::Garmentry;

/// The one living `T` that claimed to be it, or none: for managers that everything else must be able to reach.
template <class T>
class Singleton {
public:
    static Ref<T> Instance() { return instance; }

protected:
    static inline Ref<T> instance;
};

}  // namespace game
