#pragma once

#include <vector>

#include "game/engine_fwd.h"
#include "game/game.h"

namespace game {

/// Keeps the working robot out of sight and earshot while the intro, which has a robot of its own, is playing.
class IntroPresentation {
public:
    /// Empties the intro's dialogue, and remembers how `robotObject`, which may be none, was.
    void PrepareFirstCutscenePresentation(Ref<Object> robotObject);
    void SuppressTinyRobotInFirstCutscene();
    /// The robot's cameras stay off.
    void RestoreRobotAfterFirstCutscene();

private:
    static void SetCutsceneDialog(std::string_view objectName, const std::string& dialog);

    Ref<Object> robot;
    bool robotWasActiveBeforeCutscene = false;
    std::vector<std::pair<Ref<Renderer>, bool>> firstCutsceneRobotRenderers;        ///< and whether it was forced off
    std::vector<std::pair<Ref<AudioSource>, bool>> firstCutsceneRobotAudioSources;  ///< and whether it was mute
    std::vector<Ref<Object>> firstCutsceneRobotCameras;
};

}  // namespace game
