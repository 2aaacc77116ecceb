/*
 * Plays one line with its subtitle, and walks a list of lines in order, reshuffling it whenever
 * the end is reached.
 */
#include "game/gameplay/checkpoint/voice_lines.h"

#include "engine/assets/sound.h"
#include "engine/audio/audio_source.h"
#include "game/gameplay/flow/game_manager.h"

namespace game::Vellmar {

float Speak(const VoiceOverInfo& line, bool male, Ref<AudioSource> source, EmptySubtitle empty) {
    constexpr float kSubtitleTime = 0.5f;
    const std::shared_ptr<const Sound>& clip = male ? line.maleVoice : line.femaleVoice;
    if (source) clip ? source->Play(clip) : source->Stop();
    const bool shows = !line.subtitle.empty() || empty == EmptySubtitle::Show;
    if (GameManager::Instance() && shows) GameManager::Instance()->SubtitleShow(line.subtitle, kSubtitleTime);
    return clip ? clip->Length() : 0;
}

float VoiceList::SpeakNext(bool male, Ref<AudioSource> source) {
    if (lines.empty()) return 0;
    // Spoken before the list moves on, because moving on may shuffle the very element that is
    // being read.
    const float length = Speak(lines[position], male, source);
    CheckArrayForShuffle();
    return length;
}

/// Moves on to the next line, and after the last to a new order.
void VoiceList::CheckArrayForShuffle() {
    // The remainder needs a list that is not empty, which SpeakNext has checked. With three lines
    // the position goes 0, 1, 2 and back to 0.
    position = (position + 1) % lines.size();
    if (position == 0) ShuffleArray();
}

void VoiceList::ShuffleArray() {
    for (std::size_t left = lines.size(); left >= 2; --left) std::swap(lines[left - 1], At(lines, Dice().Index(left)));
}

}  // namespace game::Vellmar
