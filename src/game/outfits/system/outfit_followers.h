#pragma once

#include <vector>

#include "game/engine_fwd.h"
#include "game/game.h"

namespace game::Halvard::Garmentry {

/// Keeps a garment's blend shapes at the weights of the body's shapes of the same names.
class OutfitFollowBlendShapes final : public Component {
private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<SkinnedMeshRenderer> mesh;
    Ref<SkinnedMeshRenderer> character;
    std::vector<int> shapes;  ///< for each of the garment's shapes, the body's that it follows, or -1
};

/// Raises its wearer once, as platform soles do.
class OutfitHeightChange final : public Component {
public:
    float HeightOffset = 0;  ///< metres

private:
    void OnStart() override;
};

}  // namespace game::Halvard::Garmentry
