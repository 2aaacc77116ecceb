#pragma once

#include <vector>

#include "game/gameplay/flow/skip_overlay.h"

namespace engine {
class AudioListener;
}

namespace game {

/// What the aircraft's two cut-scenes have in common: a camera that glides between shots, a skip button, and playing
/// at most once.
class Cutscene : public Component {
public:
    Ref<Camera> cinematicCamera;  ///< without one it does not play
    Ref<AudioListener> cinematicAudioListener;
    std::vector<Ref<Object>> cameraShots;
    Sprite skipShape;  ///< of the skip button; without one it is a rectangle

    bool IsPlaying() const { return isPlaying; }

protected:
    bool HasPlayed() const { return hasPlayed; }
    void BuildSkipOverlay(const SkipOverlay::Style& style);
    void Begin(Callback<> onComplete);
    /// Gives the screen back, and returns what was to be called at the end.
    Callback<> End();
    /// Puts the camera so far, from 0 to 1, between a shot and the next. Both must exist.
    void BlendShots(int from, float amount) const;
    /// The way that `object` faces, made level; the world's forward if it is missing or faces straight up or down.
    static Vec3 LevelForward(Ref<Object> object);

    float elapsed = 0;  ///< seconds

private:
    void SetOnScreen(bool on) const;
    void OnSkipPressed() const;

    SkipOverlay skipOverlay;
    Callback<> completion;
    bool isPlaying = false;
    bool hasPlayed = false;
};

}  // namespace game
