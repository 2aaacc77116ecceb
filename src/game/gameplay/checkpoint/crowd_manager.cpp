// The queue. The voices are in crowd_manager_voices.cpp.
#include "game/gameplay/checkpoint/crowd_manager.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "game/gameplay/flow/game_manager.h"
#include "game/gameplay/flow/player_pref_strings.h"
#include "game/gameplay/passenger/ai_character.h"
#include "game/outfits/system/outfit_system.h"
#include "game/ui/hud/ui_manager.h"
#include "platform/preferences.h"

namespace game::Vellmar {
namespace {

// Seconds.
constexpr float kUntilFirstPassenger = 2;
constexpr float kUntilSecondPassenger = 2;
constexpr float kUntilReplacement = 1;
constexpr float kDressingTime = 3;
constexpr float kRetry = 0.5f;

constexpr int kOneHonestPassengerIn = 4;

}  // namespace

void CrowdManager::OnCreate() {
    audioSource = GetObject().Get<AudioSource>();
    HideTemplate();
}

void CrowdManager::OnStart() {
    levelNumber =
        static_cast<std::uint32_t>(Service<platform::Preferences>().GetInt(PlayerPrefStrings::LevelNumber, 1));
    ShowLevel();
}

void CrowdManager::HideTemplate() const {
    if (characterPrefab) characterPrefab->GetObject().SetActive(false);
}

void CrowdManager::ShowLevel() const {
    if (Hud()) Hud()->LevelNumberUpdate(levelNumber);
}

void CrowdManager::SetDynamicSpawningEnabled(bool enabled) {
    dynamicSpawningEnabled = enabled;
    if (enabled) return;
    // Calls and sequences already under way would outlive the flag, so they are cancelled one by
    // one. Passengers who have been spawned stay in the list with their stages.
    CancelCall(&CrowdManager::Initialize);
    CancelCall(&CrowdManager::GenerateCharacter);
    CancelCall(&CrowdManager::CheckForSearchPoint);
    StopAllSequences();
    deskHolder.reset();
    HideTemplate();
}

void CrowdManager::StartCrowd() {
    if (dynamicSpawningEnabled) CallAfter(kUntilFirstPassenger, &CrowdManager::Initialize);
}

void CrowdManager::Initialize() {
    if (!dynamicSpawningEnabled) return;
    if (!audioSource) audioSource = GetObject().Get<AudioSource>();
    HideTemplate();
    deskHolder.reset();
    GenerateCharacter();
    CallAfter(kUntilSecondPassenger, &CrowdManager::GenerateCharacter);
}

void CrowdManager::GenerateCharacter() {
    if (!dynamicSpawningEnabled || !characterPrefab || !spawnPointTransform || vornObjects.empty()) return;
    Object& copy = characterPrefab->GetObject().Copy(spawnPointTransform->WorldPose());
    copy.Get<OutfitSystem>()->characterData = At(vornObjects, PickLook());
    AiCharacter& passenger = *passengers.emplace_back(copy.Get<AiCharacter>());
    passenger.ID = currentIdOfAiInSession++;
    // Look, id and stage are in place before `SetActive(true)`, so nothing that runs on activation
    // finds them missing.
    stages[passenger.ID] = Stage::ToLine;
    copy.SetActive(true);
    StartSequence(MoveCharacterToLinePoint(passenger.ID, kDressingTime));
    HideSomethingOn(passenger);
}

/// At random it differs from the last two, if there are looks enough for that.
int CrowdManager::PickLook() {
    const int count = static_cast<int>(vornObjects.size());
    // The index starts at -1, so three looks come as 0, 1, 2, 0.
    if (sequence) return currentOutfitIndex = (currentOutfitIndex + 1) % count;

    auto& [older, newer] = currentOutfitIndexArray;
    int pick = Dice().Range(0, count);
    // Needs at least three looks: with two, both could be barred and the loop would never end.
    // After looks 1 and 2 out of four, only 0 or 3 can come; a 3 leaves the history at 2, 3.
    while (count > std::ssize(currentOutfitIndexArray) && (pick == older || pick == newer))
        pick = Dice().Range(0, count);
    older = std::exchange(newer, pick);
    return pick;
}

void CrowdManager::HideSomethingOn(AiCharacter& passenger) {
    const int count = static_cast<int>(bodyHideInteractables.size());
    // The draw gives 0 to 3, and a 3 means that this passenger carries nothing.
    if (Dice().Range(0, kOneHonestPassengerIn) == kOneHonestPassengerIn - 1 || count == 0) return;
    // Items are taken in the order of a drawn list of `count` indexes. The start value of -1 and
    // running off the end both cause a new list to be drawn.
    if (m_currentHideableIndex < 0 || m_currentHideableIndex >= count) {
        m_currentHideableIndex = 0;
        m_hideableRandomIndexArray = GameManager::UniqueRandomNumbers(0, count, count);
    }
    const int item = At(m_hideableRandomIndexArray, m_currentHideableIndex++);
    passenger.GenerateInteractableInBody(At(bodyHideInteractables, item));
}

Ref<AiCharacter> CrowdManager::Find(std::uint32_t id) const {
    for (const Ref<AiCharacter>& passenger : passengers)
        if (passenger && passenger->ID == id) return passenger;
    return {};
}

Ref<AiCharacter> CrowdManager::Inspected() const {
    // The desk is held from the moment its passenger sets off, so the stage has to be checked as
    // well.
    return deskHolder && IsAt(*deskHolder, Stage::AtDesk) ? Find(*deskHolder) : nullptr;
}

bool CrowdManager::IsAt(std::uint32_t id, Stage stage) const {
    // Uses `find` because `stages[id]` would add an unknown id, and at `ToLine`, the first stage.
    const auto found = stages.find(id);
    return found != stages.end() && found->second == stage;
}

bool CrowdManager::Advance(std::uint32_t id, Stage from, Stage to) {
    if (!IsAt(id, from)) return false;
    stages[id] = to;
    return true;
}

void CrowdManager::Walk(std::uint32_t id, Ref<Object> point, Step onArrival) {
    if (const Ref<AiCharacter> passenger = Find(id)) passenger->OrderWalk(point->Position(), {this, onArrival});
}

Sequence CrowdManager::MoveCharacterToLinePoint(std::uint32_t id, float time) {
    co_await WaitSeconds(time);
    // During the wait the passenger may have been removed, or called straight to the desk by
    // `MoveTowordsSearchPoint`; it must not be sent back to the line then.
    if (IsAt(id, Stage::ToLine)) Walk(id, lineStopPointTransform, &CrowdManager::OnCompleteLinePoint);
}

void CrowdManager::OnCompleteLinePoint(std::uint32_t id) {
    if (Advance(id, Stage::ToLine, Stage::Waiting) && !deskHolder) CallLongestWaiting();
}

/// With nobody at the line, the next to arrive there finds the desk free and needs no call.
void CrowdManager::CallLongestWaiting() {
    // The map is ordered by id and ids are given out in ascending order, so this finds the
    // earliest spawned of those waiting, even if a later one reached the line first.
    const auto waiting =
        std::find_if(stages.begin(), stages.end(), [](const auto& entry) { return entry.second == Stage::Waiting; });
    if (waiting == stages.end()) return;
    calledId = waiting->first;
    CheckForSearchPoint();
}

void CrowdManager::MoveTowordsSearchPoint(int index) {
    if (index < 0 || index >= std::ssize(passengers)) return;
    calledId = At(passengers, index)->ID;
    CheckForSearchPoint();
}

void CrowdManager::CheckForSearchPoint() {
    // Drops a pending retry, so that a direct call and the timer never both act on `calledId`.
    CancelCall(&CrowdManager::CheckForSearchPoint);
    const Ref<AiCharacter> passenger = Find(calledId);
    // A passenger who is gone or already past the line gives way to the next one waiting. The null
    // test goes first, so `stages[]` is not asked about a removed id.
    if (!passenger || stages[calledId] > Stage::Waiting) return CallLongestWaiting();
    if (deskHolder || !passenger->IsFreeToWalk()) return CallAfter(kRetry, &CrowdManager::CheckForSearchPoint);

    deskHolder = calledId;
    stages[calledId] = Stage::ToTurn;
    Walk(calledId, checkingTurnPointTransform, &CrowdManager::OnCompleteCheckingTurnPoint);
}

void CrowdManager::OnCompleteCheckingTurnPoint(std::uint32_t id) {
    if (Advance(id, Stage::ToTurn, Stage::ToDesk))
        Walk(id, checkingPointTransform, &CrowdManager::OnCompleteCheckingPoint);
}

void CrowdManager::OnCompleteCheckingPoint(std::uint32_t id) {
    if (!Advance(id, Stage::ToDesk, Stage::AtDesk)) return;
    // Raises the level once for each new id at the desk. With ids starting at 0, the first
    // passenger equals the initial `currentLevelId` and leaves the level at, say, 1; the next
    // makes it 2.
    if (std::exchange(currentLevelId, id) != id) {
        Service<platform::Preferences>().SetInt(PlayerPrefStrings::LevelNumber, static_cast<int>(++levelNumber));
        ShowLevel();
    }
    AiCharacter& passenger = *Find(id);
    passenger.inSearchState = true;
    passenger.isStamped = false;
}

bool CrowdManager::Dismiss(std::uint32_t id) {
    // Only a passenger at the desk can be dismissed, so a second verdict on the same one does
    // nothing. Leaving `AtDesk` also ends its time as `Inspected`.
    if (!Advance(id, Stage::AtDesk, Stage::Dismissed)) return false;
    AiCharacter& passenger = *Find(id);
    passenger.OnStampApply();
    passenger.inSearchState = false;
    return true;
}

void CrowdManager::SendAiCharacterToClub(std::uint32_t id) {
    if (!Dismiss(id)) return;
    CancelCall(&CrowdManager::CheckForSearchPoint);
    Walk(id, clubPointTransform, &CrowdManager::OnCompeleteClubEntry);
    // Frees the desk as soon as the accepted passenger sets off, though the next is called from
    // the line only when this one reaches the club point.
    Release(id);
}

void CrowdManager::SendAiCharacterToExit(std::uint32_t id) {
    if (Dismiss(id)) Walk(id, exitPointTransform, &CrowdManager::OnCompleteCharacterExit);
}

void CrowdManager::OnCompeleteClubEntry(std::uint32_t id) {
    if (!Advance(id, Stage::Dismissed, Stage::Leaving)) return;
    MakeRoom("Send Next Customer_Accept");
    // Together with the cleared `inSearchState`, this is what makes `CinemaDoor` open for the
    // passenger.
    Find(id)->towordsCinema = true;
    Walk(id, innerClubPointTransform, &CrowdManager::OnCompeleteClubEntryInner);
}

void CrowdManager::OnCompleteCharacterExit(std::uint32_t id) {
    if (!Advance(id, Stage::Dismissed, Stage::Leaving)) return;
    MakeRoom("Send Next Customer_Reject");
    Walk(id, leavePointTransform, &CrowdManager::OnCompleteCharacterAiLeave);
    // The desk is still held while `MakeRoom` calls the next passenger, so that one is put on the
    // 0.5 s retry and sets off once this has freed it.
    Release(id);
}

void CrowdManager::SendAICharcterToSky(std::uint32_t id) {
    if (!Find(id)) return;
    // Read before `Remove` erases the stage. A passenger already `Leaving` has been through
    // `MakeRoom`; a second call would spawn two replacements for one departure.
    const bool replacedAlready = IsAt(id, Stage::Leaving);
    Release(id);
    Remove(id);
    if (!replacedAlready) MakeRoom("Send Next Customer_Accept");
}

/// Once for each passenger that goes: the next is called forward and a new one is spawned.
void CrowdManager::MakeRoom(std::string_view logLine) {
    Log(LogLevel::Info, logLine);
    CallLongestWaiting();
    if (dynamicSpawningEnabled) CallAfter(kUntilReplacement, &CrowdManager::GenerateCharacter);
}

void CrowdManager::Release(std::uint32_t id) {
    // Compares first, because by the time a passenger is removed the desk may belong to somebody
    // else.
    if (deskHolder == id) deskHolder.reset();
}

void CrowdManager::Remove(std::uint32_t id) {
    const Ref<AiCharacter> passenger = Find(id);
    if (passenger) passenger->GetObject().Destroy();
    std::erase(passengers, passenger);
    // With its stage gone, an arrival reported late for this id fails in `Advance`.
    stages.erase(id);
}

void CrowdManager::SetScanerCamera(Ref<Camera> camera, int scanType) {
    for (const Ref<AiCharacter>& passenger : passengers)
        if (passenger) passenger->ScanLookAt(camera->GetObject(), scanType);
}

void CrowdManager::RemoveScanerCamera() {
    for (const Ref<AiCharacter>& passenger : passengers)
        if (passenger) passenger->ScanLookAtDisable();
}

}  // namespace game::Vellmar
