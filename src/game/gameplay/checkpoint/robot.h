#pragma once

#include <array>

#include "game/gameplay/checkpoint/voice_lines.h"

namespace game::Vellmar {

class AiCharacter;
class ColliderEvents;
class OnHit;

/// Stands by the scanner arch, greets whoever walks through, and has a remark for every knock-down.
class Robot final : public Component {
public:
    Ref<ColliderEvents> colliderEvents;  ///< on the arch's trigger
    std::vector<VoiceOverInfo> welcomeJokesWithSubtitle;
    std::vector<VoiceOverInfo> onSlapVoiceOverWithSubtitle;
    std::vector<VoiceOverInfo> onPunchVoiceOverWithSubtitle;

    // Each gives the line's length in seconds.
    float PlayWelcomeText() { return PlayVoiceOver(welcomeJokesWithSubtitle, lastWelcomAudioIndex); }
    float PlaySlapVoiceOver() { return PlayVoiceOver(onSlapVoiceOverWithSubtitle, lastSlapAudioIndex); }
    float PlayPunchVoiceOver() { return PlayVoiceOver(onPunchVoiceOverWithSubtitle, lastPunchAudioIndex); }

private:
    using History = std::array<int, 4>;  ///< the last lines said, oldest first
    static constexpr History kNothingSaid{-1, -1, -1, -1};

    void OnCreate() override;
    void OnStart() override;

    float PlayVoiceOver(const std::vector<VoiceOverInfo>& voiceOvers, History& history);
    static int GenerateAndGetNewIndex(History& currentIndexArray, int voiceOversLength);
    void OnScanMachineTriggerEnter(Collider& collider);
    void OnScanMachineTriggerExit(Collider& collider);

    Ref<AudioSource> audioSource;
    Ref<AiCharacter> character;  ///< in the arch
    Ref<OnHit> onhit;            ///< the part of it that went in first
    double enterTime = 0;
    History lastWelcomAudioIndex = kNothingSaid;
    History lastSlapAudioIndex = kNothingSaid;
    History lastPunchAudioIndex = kNothingSaid;
};

}  // namespace game::Vellmar
