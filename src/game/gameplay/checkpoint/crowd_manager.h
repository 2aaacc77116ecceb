#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "game/gameplay/checkpoint/voice_lines.h"
#include "game/gameplay/passenger/hidden_item.h"
#include "game/outfits/system/outfit_type.h"

namespace game::Halvard::Garmentry {
class Vorn_CharacterObject;
}

namespace game::Vellmar {

class AiCharacter;

/// The checkpoint's queue, and the voice of everybody in it.
///
/// Passengers walk from the spawn point to the line stop, one at a time on to the desk, and from there to the lounge
/// or the exit. Each one that leaves calls the next forward and has a new one spawned.
class CrowdManager final : public Component {
public:
    using InteractableHideType = Vellmar::InteractableHideType;
    using BodyHidenInteractable = Vellmar::BodyHidenInteractable;
    using VoiceOverInfo = Vellmar::VoiceOverInfo;

    Ref<Object> spawnPointTransform;
    Ref<Object> lineStopPointTransform;
    Ref<Object> checkingTurnPointTransform;
    Ref<Object> checkingPointTransform;
    Ref<Object> clubPointTransform;
    Ref<Object> innerClubPointTransform;
    Ref<Object> exitPointTransform;
    Ref<Object> leavePointTransform;

    Ref<AiCharacter> characterPrefab;  ///< stays hidden, and is copied
    std::vector<std::shared_ptr<Vorn_CharacterObject>> vornObjects;
    bool sequence = false;                     ///< take the looks in order, not at random
    std::uint32_t currentIdOfAiInSession = 0;  ///< the next passenger's id
    std::vector<BodyHidenInteractable> bodyHideInteractables;

    VoiceList acceptVoiceOvers, rejectVoiceOvers, friendlyVoiceOvers, punchVoiceOvers;
    VoiceList grabTopVoiceOvers, wearTopVoiceOvers;
    VoiceList grabBottomVoiceOvers, wearBottomVoiceOvers;
    VoiceList grabHatVoiceOvers, wearHatVoiceOvers;
    VoiceList grabFaceVoiceOvers, wearFaceVoiceOvers;
    VoiceList grabFeetVoiceOvers, wearFeetVoiceOvers;
    VoiceList grabHairsVoiceOvers, wearHairsVoiceOvers;
    VoiceList noiseRobotVoiceOvers, noiseVoiceOvers;
    VoiceList missileSitVoiceOver, missileLaunchVoiceOver, missileLandVoiceOver, missileLandRobotVoiceOver;

    // The queue

    /// Switching it off also calls off whatever the queue was about to do.
    void SetDynamicSpawningEnabled(bool enabled);
    void StartCrowd();
    /// The living passengers, oldest first.
    const std::vector<Ref<AiCharacter>>& aiCharacters() const { return passengers; }
    Ref<AiCharacter> GetCurrentAI() const { return passengers.empty() ? nullptr : passengers.front(); }
    /// Whoever stands at the desk, until they set off again.
    Ref<AiCharacter> Inspected() const;

    /// Calls the passenger at that place in the list to the desk, as soon as it and the desk are free.
    void MoveTowordsSearchPoint(int index);
    void SendAiCharacterToClub(std::uint32_t id);
    void SendAiCharacterToExit(std::uint32_t id);
    /// A jet pack has taken it: it counts as accepted, and is removed.
    void SendAICharcterToSky(std::uint32_t id);

    void SetScanerCamera(Ref<Camera> camera, int scanType);
    void RemoveScanerCamera();

    // The voices. A new line cuts off the one before; the result is its length in seconds.

    float PlayTalking(bool male) { return friendlyVoiceOvers.SpeakNext(male, audioSource); }
    float PlayAccept(bool male) { return acceptVoiceOvers.SpeakNext(male, audioSource); }
    float PlayReject(bool male) { return rejectVoiceOvers.SpeakNext(male, audioSource); }
    /// Silent until the last of these has had its time.
    void PlayPunchVoice(bool male);
    float PlayRemoveOutfit(bool male, OutfitType outfitType) { return PlayOutfitLine(male, outfitType, false); }
    float PlayWearOutfit(bool male, OutfitType outfitType) { return PlayOutfitLine(male, outfitType, true); }
    float PlayMissileSit(bool ismale) { return missileSitVoiceOver.SpeakNext(ismale, audioSource); }
    float PlayMissileLaunch(bool ismale) { return missileLaunchVoiceOver.SpeakNext(ismale, audioSource); }
    /// Passenger and robot take turns at these two; `isNPCTalk` becomes true when it was the passenger's.
    float PlayNoise(bool male, bool& isNPCTalk);
    float PlayMissileLand(bool male, bool& isNPCTalk);
    void StopVoiceOver();

private:
    /// How far a passenger has come. An arrival counts only at the stage that expects it, so one that is repeated
    /// after a fall changes nothing.
    enum class Stage { ToLine, Waiting, ToTurn, ToDesk, AtDesk, Dismissed, Leaving };
    using Step = void (CrowdManager::*)(std::uint32_t);

    void OnCreate() override;
    void OnStart() override;

    void HideTemplate() const;
    void Initialize();
    void GenerateCharacter();
    int PickLook();
    void HideSomethingOn(AiCharacter& passenger);

    Ref<AiCharacter> Find(std::uint32_t id) const;
    bool IsAt(std::uint32_t id, Stage stage) const;
    bool Advance(std::uint32_t id, Stage from, Stage to);
    void Walk(std::uint32_t id, Ref<Object> point, Step onArrival);
    Sequence MoveCharacterToLinePoint(std::uint32_t id, float time);
    void OnCompleteLinePoint(std::uint32_t id);
    void CallLongestWaiting();
    void CheckForSearchPoint();
    void OnCompleteCheckingTurnPoint(std::uint32_t id);
    void OnCompleteCheckingPoint(std::uint32_t id);
    bool Dismiss(std::uint32_t id);
    void OnCompeleteClubEntry(std::uint32_t id);
    void OnCompeleteClubEntryInner(std::uint32_t id) { Remove(id); }
    void OnCompleteCharacterExit(std::uint32_t id);
    void OnCompleteCharacterAiLeave(std::uint32_t id) { Remove(id); }
    void MakeRoom(std::string_view logLine);
    void Release(std::uint32_t id);
    void Remove(std::uint32_t id);
    void ShowLevel() const;

    float PlayOutfitLine(bool male, OutfitType outfitType, bool wearing);
    float TakeTurns(VoiceList& passenger, VoiceList& robot, bool& robotsTurn, bool male, bool& isNPCTalk);

    std::vector<Ref<AiCharacter>> passengers;
    std::map<std::uint32_t, Stage> stages;
    std::optional<std::uint32_t> deskHolder;  ///< on the way to the desk or at it: the queue is busy
    std::uint32_t calledId = 0;               ///< whom the retry is for
    bool dynamicSpawningEnabled = true;

    std::array<int, 2> currentOutfitIndexArray{};  ///< the last two random looks, older first
    int currentOutfitIndex = -1;
    int m_currentHideableIndex = -1;
    std::vector<int> m_hideableRandomIndexArray;
    std::uint32_t levelNumber = 1;
    std::uint32_t currentLevelId = 0;  ///< who raised the level last

    Ref<AudioSource> audioSource;
    bool robot_noise_Turn_Index = false;
    bool robot_missileLnd_Turn_Index = false;
    double punchSoundPlayTime = 0;
};

}  // namespace game::Vellmar
