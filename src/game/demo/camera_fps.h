#pragma once

#include "game/game.h"

namespace engine {
class Input;
}

namespace game::Pellow {

/// Flies its object about, through anything, by a fixed amount each frame: the move axes steer, the mouse looks,
/// Space or E rises and C or Q sinks. Escape frees the cursor and a click takes it back.
class CameraFPS final : public Component {
private:
    void OnStart() override;
    void OnUpdate() override;
    void Move(const Input& input);
    void Rotate(const Input& input);

    float h = 0;       ///< all the mouse's movement up
    float v = 0;       ///< all the mouse's movement to the right
    float updown = 0;  ///< metres a frame
};

}  // namespace game::Pellow
