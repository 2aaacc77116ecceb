#pragma once

#include "game/game.h"

namespace game::Pellow {

/// Something that can be swapped for its own broken pieces.
class CellFracture final : public Component {
public:
    Ref<Object> cells_prefab;  ///< its children are the pieces
    float lifeTime = 60;       ///< seconds that a piece lasts, on average
    float delta = 10;          ///< seconds by which that varies either way

    /// Leaves loose pieces in its place, and destroys its object.
    void OnBreakdown();
};

}  // namespace game::Pellow
