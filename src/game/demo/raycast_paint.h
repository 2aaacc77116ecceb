#pragma once

#include <vector>

#include "game/demo/disc_brush.h"
#include "game/game.h"

namespace engine {
class Camera;
}

namespace game {

/// On a camera: while the left mouse button is held, wipes the mask of the `Painter` under the mouse.
class RaycastPaint final : public Component {
public:
    Ref<Camera> cam;   ///< its object's, from the first frame on
    int radius = 100;  ///< pixels of the mask, as are the next two
    int blockWidth = 50;
    int blockHeight = 50;
    std::vector<Color> colors;  ///< what is stamped; made clear on the first frame

private:
    void OnStart() override;
    void OnUpdate() override;

    DiscBrush brush;
};

}  // namespace game
