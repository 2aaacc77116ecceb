/*
 * Lifts a passenger by setting the velocity of its own rigidbody and copying the resulting
 * position to him on each update. Climb runs until waitTime reaches a random threshold, then Turn
 * takes over for kTurnSeconds and resets the timers; after minimumBreakes turns only Climb is
 * left. Both phases share the speed kept in Thrust. The flight ends once destroyTime passes
 * destroyAfter, whatever the phase.
 */
#include "game/gameplay/tools/jet_pack.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "game/gameplay/checkpoint/crowd_manager.h"
#include "game/gameplay/flow/game_manager.h"
#include "game/gameplay/passenger/ai_character.h"

namespace game {
namespace {

constexpr float kIgnitionSeconds = 0.705f;
constexpr float kTopSpeed = 5;
constexpr float kTurnSeconds = 1;
constexpr int kLeastTurn = 10;  ///< degrees
constexpr int kTurnLimit = 30;

}  // namespace

void JetPack::OnStart() {
    rb = GetObject().Get<Rigidbody>();
    audioSource = GetObject().Get<AudioSource>();
    waitTimeThreshold = Dice().Range(minAccelrationTime, maxAccelrationTime);
    audioSource->loop = false;
    audioSource->Play(jetPackStart);
    CallAfter(kIgnitionSeconds, &JetPack::ChangeSoundToLoop);
}

void JetPack::ChangeSoundToLoop() {
    audioSource->loop = true;
    audioSource->Play(jetPackLoop);
}

void JetPack::OnUpdate() {
    destroyTime += Time().delta;
    if (destroyTime > destroyAfter) return EndFlight();
    if (!m_charTransform) return;
    if (waitTime >= waitTimeThreshold && count < minimumBreakes) {
        Turn();
    } else {
        Climb();
    }
    m_charTransform->SetPosition(GetObject().Position());
}

void JetPack::EndFlight() {
    GetObject().Destroy();
    if (m_charTransform) Crowd()->SendAICharcterToSky(m_charTransform->Get<AiCharacter>()->ID);
}

void JetPack::Turn() {
    // True only on the first frame of a turn, so both ends of the rotation stay fixed while it
    // runs. From a yaw of 40, a roll of 15 gives 55.
    if (!std::exchange(isRotationGenerated, true)) {
        oldEuler = GetObject().LocalEuler();
        newEuler = {0, oldEuler.y + static_cast<float>(Dice().Range(kLeastTurn, kTurnLimit)), 0};
        acceleration = 0;
    }
    rotationTime += Time().delta;
    GetObject().SetLocalRotation(YawOnly(Slerp(Euler(oldEuler), Euler(newEuler), rotationTime / kTurnSeconds)));
    if (rotationTime >= kTurnSeconds) {
        ++count;
        // A waitTime of zero sends the next update back to Climb, and the speed builds up again
        // from nothing.
        waitTime = rotationTime = acceleration = 0;
        waitTimeThreshold = Dice().Range(minAccelrationTime, maxAccelrationTime);
        isRotationGenerated = false;
        oldEuler = newEuler;
    }
    Thrust(GetObject().Forward());
}

void JetPack::Climb() {
    // After the last turn the pack rotates out of its final heading, which Turn left in oldEuler
    // along with a rotationTime of zero.
    if (count >= minimumBreakes) {
        rotationTime += Time().delta;
        GetObject().SetRotation(Slerp(Euler(oldEuler), {}, rotationTime / kTurnSeconds));
    }
    waitTime += Time().delta;
    Thrust(GetObject().Up());
}

void JetPack::Thrust(Vec3 direction) {
    // With a multiplier of 1, two seconds of thrust give a speed of 2, and five seconds reach the
    // cap.
    acceleration = std::clamp(acceleration + Time().delta * accelerationMultiplyer, 0.0f, kTopSpeed);
    rb->SetVelocity(direction * acceleration);
}

}  // namespace game
