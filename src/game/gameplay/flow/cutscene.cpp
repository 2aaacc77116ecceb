/*
 * Keeps the playback state that cut-scenes share. Begin stores the completion callback and puts
 * the camera, listener and skip button on screen; End takes them off and hands the callback back
 * for the caller to run or drop.
 */
#include "game/gameplay/flow/cutscene.h"

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "game/gameplay/flow/game_manager.h"

namespace game {

void Cutscene::BuildSkipOverlay(const SkipOverlay::Style& style) {
    skipOverlay.Ensure(GetObject(), style, skipShape, {this, &Cutscene::OnSkipPressed});
}

void Cutscene::Begin(Callback<> onComplete) {
    completion = std::move(onComplete);
    isPlaying = hasPlayed = true;
    elapsed = 0;
    SetOnScreen(true);
}

Callback<> Cutscene::End() {
    isPlaying = false;
    SetOnScreen(false);
    // The exchange empties the stored callback, so a second End returns nothing to call.
    return std::exchange(completion, nullptr);
}

void Cutscene::SetOnScreen(bool on) const {
    if (cinematicCamera) cinematicCamera->SetEnabled(on);
    if (cinematicAudioListener) cinematicAudioListener->SetEnabled(on);
    skipOverlay.SetVisible(on);
}

void Cutscene::BlendShots(int from, float amount) const {
    const Ref<Object> a = At(cameraShots, from);
    const Ref<Object> b = At(cameraShots, from + 1);
    if (!cinematicCamera || !a || !b) return;
    cinematicCamera->GetObject().SetWorldPose(
        {Lerp(a->Position(), b->Position(), amount), Slerp(a->Rotation(), b->Rotation(), amount)});
}

Vec3 Cutscene::LevelForward(Ref<Object> object) {
    const Vec3 forward = object ? Normalized(Flat(object->Forward())) : Vec3();
    return forward == Vec3() ? kForward : forward;
}

void Cutscene::OnSkipPressed() const {
    // The press goes to the manager, which finds out what is playing and moves the whole chain on.
    if (isPlaying && GameManager::Instance()) GameManager::Instance()->SkipCutscene();
}

}  // namespace game
