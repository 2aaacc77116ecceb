// The shows that three tools put on with a passenger: the trumpet, the missile and the jet pack.
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "game/gameplay/checkpoint/crowd_manager.h"
#include "game/gameplay/flow/game_manager.h"
#include "game/gameplay/passenger/ai_character.h"
#include "game/gameplay/passenger/animator_names.h"
#include "game/gameplay/player/first_person_controller.h"
#include "game/gameplay/tools/jet_pack.h"

namespace game::Vellmar {
namespace {

using namespace passenger_anim;
using enum AiCharacter::CharacterState;

struct NoiseReaction {
    std::string_view state;
    float seconds;
};
constexpr NoiseReaction kNoiseReactions[] = {{kSpinInPlace, 4}, {kAgony, 3.2f}};
constexpr float kStartleFade = 0.1f;

constexpr std::string_view kMissilePaths[] = {"Missile", "Missile_1", "Missile_2"};
// The missile ride, in seconds.
constexpr float kSettlingIn = 1;
constexpr float kCountdown = 3.5f;
constexpr float kFlight = 2.5f;
constexpr float kFall = 3;
constexpr float kWatchTheFall = 2;

void HushVoice() {
    if (Crowd()) Crowd()->StopVoiceOver();
}

void MakePlayerWatch(Ref<Object> target, float seconds) {
    const Ref<GameManager> manager = GameManager::Instance();
    const Ref<Object> player = manager ? manager->playerTransform : nullptr;
    if (const Ref<FirstPersonController> controller = player ? player->Get<FirstPersonController>() : nullptr)
        controller->CameraLookAt(seconds, target);
}

std::string_view NextMissilePath() {
    constexpr int kLast = std::size(kMissilePaths) - 1;
    int& next = GameManager::Instance()->animNumber;
    const int path = next >= 0 && next < kLast ? next : kLast;
    next = path == kLast ? 0 : path + 1;
    return At(kMissilePaths, path);
}

}  // namespace

/// Stops whatever it was doing on its feet. A walk is taken up again afterwards.
void AiCharacter::StopGestures() {
    CancelCall(&AiCharacter::SetToIdleFromSpin);
    Halt();
    SetAnimatorBool(kTalking, false);
    SetAnimatorBool(kCombatState, false);
    HushVoice();
}

void AiCharacter::NoiseEffect() {
    if (!IsStanding()) return;
    StopGestures();
    const NoiseReaction& reaction = At(kNoiseReactions, Dice().Index(std::size(kNoiseReactions)));
    if (HasAnimatorState(reaction.state)) animator->CrossFade(reaction.state, kStartleFade);
    CallAfter(reaction.seconds, &AiCharacter::SetToIdleFromSpin);
    currentState = Idle;
    m_talkingTimeWait = 0;
    PlaySound(SoundEffect::NoiseReaction);
}

void AiCharacter::SetToIdleFromSpin() {
    m_talkingTimeWait = 0;
    if (!Crowd()) return;
    bool isNPCTalk = true;
    m_noiseThresholdTime = Crowd()->PlayNoise(IsMale(), isNPCTalk);
    if (isNPCTalk) SetAnimatorBool(kTalking, true);
    m_noiseWaitTime = 0;
    m_isNoisePlaying = true;
}

void AiCharacter::MissileSit(int missileIndex) {
    if (currentState == Regdoll || currentState == GettingUp || IsOnARide()) return;
    m_missile = GameManager::Instance()->GetMissile(missileIndex)->Copy(GetObject().WorldPose());
    m_missile->Get<ClipPlayer>()->Play(NextMissilePath());
    RegDollState(false);
    animator->SetEnabled(true);
    StopGestures();
    currentState = Missile;
    SetAnimatorTrigger(kMissileSit);

    Object& rocket = m_missile->Child(0);
    MakePlayerWatch(rocket, kSettlingIn + kCountdown + kFlight + kFall);
    StartSequence(MissileIEnumerator(rocket));
}

Sequence AiCharacter::MissileIEnumerator(Ref<Object> rocket) {
    co_await WaitSeconds(kSettlingIn);
    if (Crowd()) Crowd()->PlayMissileSit(IsMale());
    co_await WaitSeconds(kCountdown);
    Launch(*rocket);
    co_await WaitSeconds(kFlight);
    BlowUp(*rocket);
    co_await WaitSeconds(kFall);
    Land();
}

// Even one who was knocked off during the countdown goes along, frozen in whatever pose it was in.
void AiCharacter::Launch(Object& rocket) {
    PlaySound(SoundEffect::MissileLaunch);
    if (Crowd()) Crowd()->PlayMissileLaunch(IsMale());
    currentState = Missile;
    airborne = true;
    animator->SetEnabled(false);
    RegDollState(false);
    GetObject().SetParent(rocket);
}

void AiCharacter::BlowUp(Object& rocket) {
    if (const Ref<ParticleSystem> blast = GameManager::Instance()->missileBlastParicles) {
        blast->GetObject().SetPosition(rocket.Position());
        blast->Play();
        if (const auto bang = blast->GetObject().Get<AudioSource>()) bang->Play();
    }

    GetObject().SetParent({});  // or the rest of the rocket's path would drag the falling body along
    detectCollision = true;
    RegDollState(true);
    rocket.GetInChildren<MeshRenderer>()->SetEnabled(false);
    rocket.Get<AudioSource>()->Stop();
    rocket.Child(0).SetActive(false);
    MakePlayerWatch(Hips, kWatchTheFall);
    GenerateBlastImpact();
}

void AiCharacter::Land() {
    std::exchange(m_missile, {})->Destroy();
    airborne = false;
    missileState = true;
    StayDown();
}

void AiCharacter::GenerateJetPack() {
    if (IsOnARide()) return;
    Object& pack = GameManager::Instance()->jetPack->Copy(Pose{Hips->Position()});
    JetPack& jetPack = *pack.Get<JetPack>();
    StopGestures();
    GoLimp();
    onJetPack = airborne = true;
    detectCollision = false;
    currentState = Idle;

    pack.SetActive(true);
    Hips->Get<Rigidbody>()->SetKinematic(true);
    const Vec3 place = Hips->Position();
    Hips->SetParent(jetPack.parent);
    Hips->SetLocalRotation({});
    Hips->SetPosition(place);
    jetPack.Initilize(GetObject());
}

}  // namespace game::Vellmar
