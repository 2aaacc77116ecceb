/*
 * Plays a list of cues and a list of camera shots against one clock. BeforePosing moves the clock
 * on and runs the cues that have fallen due; AfterPosing then sets the camera from the current
 * shot and ends the run once the clock reaches `duration`. Both lists are sorted as they are
 * filled, so one index can walk the cues and a backward search finds the newest shot.
 */
#include "engine/animation/timeline.h"

#include <algorithm>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

template <class Timed>
void InsertByTime(std::vector<Timed>& list, Timed entry) {
    // The upper bound lies behind entries of equal time, which keeps those in the order they were
    // added.
    const auto later = std::ranges::upper_bound(list, entry.time, {}, &Timed::time);
    list.insert(later, std::move(entry));
}

Callback<> Switch(Object& object, bool active) {
    return {object, [active](Object& self) { self.SetActive(active); }};
}

VirtualCamera::View Blend(const VirtualCamera::View& from, const VirtualCamera::View& to, float t) {
    return {{Lerp(from.pose.position, to.pose.position, t), Slerp(from.pose.rotation, to.pose.rotation, t)},
            Lerp(from.fieldOfView, to.fieldOfView, t)};
}

}  // namespace

void Timeline::Cue(float time, Callback<> action) {
    InsertByTime(cues_, {time, std::move(action)});
}

void Timeline::Activate(Object& object, float from, float until) {
    // Before time 0, so that it cannot undo another span of the same object that begins there.
    if (from > 0) Cue(-kInfinity, Switch(object, false));
    Cue(from, Switch(object, true));
    Cue(until, Switch(object, false));
}

void Timeline::PlayState(float time, Animator& animator, std::string state, float fadeSeconds) {
    Cue(time,
        {animator, [state = std::move(state), fadeSeconds](Animator& self) { self.CrossFade(state, fadeSeconds); }});
}

void Timeline::Shot(float time, VirtualCamera& viewpoint, float blendSeconds) {
    InsertByTime(shots_, {time, viewpoint, blendSeconds});
}

void Timeline::Play() {
    time_ = 0;
    nextCue_ = 0;
    playing_ = true;
}

void Timeline::OnEnable() {
    Animated::OnEnable();
    if (playOnEnable) Play();
}

void Timeline::BeforePosing(float seconds) {
    if (!playing_) return;
    // Holding the clock at `duration` still lets a cue at exactly that time run. The index moves
    // on before the action is called, so an action may itself call Play or Stop.
    time_ = std::min(time_ + seconds, duration);
    while (playing_ && nextCue_ < cues_.size() && cues_[nextCue_].time <= time_) cues_[nextCue_++].action();
}

void Timeline::AfterPosing(float /*seconds*/) {
    if (!playing_) return;
    const int shot = LiveShotBefore(static_cast<int>(shots_.size()));
    if (shot >= 0 && camera) {
        const VirtualCamera::View view = ViewOf(shot);
        camera->GetObject().SetWorldPose(view.pose);
        camera->fieldOfView = view.fieldOfView;
    }
    if (time_ < duration) return;
    // Cleared before the callback, so that a handler which calls Play is not undone.
    playing_ = false;
    onFinished();
}

int Timeline::LiveShotBefore(int end) const {
    for (int index = end - 1; index >= 0; --index) {
        const TimedShot& shot = shots_[index];
        if (shot.time <= time_ && shot.viewpoint && shot.viewpoint->IsRunning()) return index;
    }
    return -1;
}

VirtualCamera::View Timeline::ViewOf(int shot) const {
    const auto& [start, viewpoint, blendSeconds] = shots_[shot];
    const float end = shot + 1 < std::ssize(shots_) ? shots_[shot + 1].time : duration;
    const VirtualCamera::View view = viewpoint->ViewAt(InverseLerp(start, end, time_));
    // The earlier shot may itself still be blending, so ViewOf recurses with a lower index. For a
    // start of 10 and a blend of 2 seconds, time 11 gives the halfway mix.
    const int before = time_ < start + blendSeconds ? LiveShotBefore(shot) : -1;
    return before < 0 ? view : Blend(ViewOf(before), view, SmoothStep(start, start + blendSeconds, time_));
}

}  // namespace engine
