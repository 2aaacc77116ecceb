/*
 * Plays one clip at a time by moving a playhead and having the puppet show the pose at its time.
 * `Play` only chooses the clip and resets the playhead; the objects change once `WhilePosing`
 * runs. `Stop` shows the first pose at once.
 */
#include "engine/animation/clip_player.h"

#include <utility>

#include "engine/scene/object.h"

namespace engine {

ClipPlayer::ClipPlayer(const std::vector<ClipPtr>& clips) {
    auto set = std::make_shared<ClipSet>();
    for (const ClipPtr& clip : clips) set->Add(clip);
    clips_ = std::move(set);
}

void ClipPlayer::AddClip(ClipPtr clip) {
    auto grown = std::make_shared<ClipSet>(*clips_);  // copies of this player share the old set
    grown->Add(std::move(clip));
    clips_ = std::move(grown);
}

float ClipPlayer::Length(std::string_view clip) const {
    return clips_->Clips()[Require(clip)]->length;
}

void ClipPlayer::Play(std::string_view clip) {
    playing_ = Require(clip);
    const AnimationClip& played = *clips_->Clips()[playing_];
    // The playhead holds a bare pointer. The set owns the clip, and the larger set that `AddClip`
    // makes shares it, so the pointer outlasts the swap.
    playhead_ = Playhead(&played, played.loop);
}

void ClipPlayer::Stop() {
    // `playing_` is cleared before the pose is shown, so a setter called on the way already finds
    // the player stopped.
    if (IsPlaying()) Show(std::exchange(playing_, -1), 0);
}

void ClipPlayer::OnEnable() {
    Animated::OnEnable();
    if (!playOnEnable.empty()) Play(playOnEnable);
}

void ClipPlayer::WhilePosing(float seconds) {
    if (!IsPlaying()) return;
    playhead_.Advance(seconds);
    const Playhead moved = playhead_;  // a setter or a listener may start another clip
    const int clip = playing_;
    // This has to precede the setters and listeners: cleared after them, it would end a clip that
    // they had just started.
    if (moved.HasEnded()) playing_ = -1;
    Show(clip, moved.ClipTime());
    moved.FireEvents(GetObject());
}

int ClipPlayer::Require(std::string_view clip) const {
    const int index = clips_->IndexOf(clip);
    if (index < 0) RaiseFault(Describe() + " has no clip '" + std::string(clip) + "'");
    return index;
}

void ClipPlayer::Show(int clip, float time) {
    if (!puppet_.IsBoundTo(*clips_)) puppet_.Bind(GetObject(), clips_);
    puppet_.Take(clip, time);
    puppet_.Show(Puppet::Unkeyed::Stays);
}

}  // namespace engine
