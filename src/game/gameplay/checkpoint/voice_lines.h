#pragma once

#include <string>
#include <vector>

#include "game/engine_fwd.h"
#include "game/game.h"

namespace game::Vellmar {

struct VoiceOverInfo {
    std::shared_ptr<const Sound> femaleVoice;
    std::shared_ptr<const Sound> maleVoice;  ///< also the robot's
    std::string subtitle;
};

/// Whether a line without words still puts up its (empty) subtitle: a passenger's does, the robot's does not.
enum class EmptySubtitle { Show, Skip };

/// Says a line on `source`, cutting off the one before even when the line has no clip, and shows its subtitle.
/// Gives its length in seconds.
float Speak(const VoiceOverInfo& line, bool male, Ref<AudioSource> source, EmptySubtitle empty = EmptySubtitle::Show);

/// The lines for one occasion. None is repeated until all have been said; then they are shuffled.
class VoiceList {
public:
    VoiceList() = default;
    VoiceList(std::vector<VoiceOverInfo> lines) : lines(std::move(lines)) {}

    /// Gives the line's length in seconds; 0 when the list is empty.
    float SpeakNext(bool male, Ref<AudioSource> source);

private:
    void CheckArrayForShuffle();
    void ShuffleArray();

    std::vector<VoiceOverInfo> lines;
    std::size_t position = 0;
};

}  // namespace game::Vellmar
