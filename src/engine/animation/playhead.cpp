#include "engine/animation/playhead.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animation_event_listener.h"
#include "engine/assets/animation_clip.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

/// Seconds that a single pose, or no clip at all, counts as lasting.
constexpr double kShortestClip = 1.0 / 60;

void Announce(const AnimationEvent& event, Object& object) {
    object.ForEach<AnimationEventListener>([&](AnimationEventListener& listener) {
        Guard(&object, "an animation event", [&] { listener.OnAnimationEvent(event.name); });
    });
}

}  // namespace

Playhead::Playhead(const AnimationClip* clip, bool loop, float progress)
    : clip_(clip), loop_(loop), before_(std::max(progress, 0.0f) * Length()), now_(before_) {}

void Playhead::Advance(float seconds) {
    before_ = now_;
    now_ += seconds;
}

float Playhead::ClipTime() const {
    return static_cast<float>(loop_ ? std::fmod(now_, Length()) : std::min(now_, Length()));
}

bool Playhead::HasReached(float progress) const {
    const double mark = progress * Length();
    if (now_ < mark) return false;
    return !loop_ || std::floor((now_ - mark) / Length()) > std::floor((before_ - mark) / Length());
}

void Playhead::FireEvents(Object& object) const {
    if (!clip_ || clip_->events.empty()) return;
    // An event at the very end of a round is passed only in the next, so the search starts one round early.
    const auto roundAt = [this](double time) { return loop_ ? static_cast<int>(time / Length()) : 0; };
    for (int round = std::max(roundAt(before_) - 1, 0); round <= roundAt(now_); ++round) {
        for (const AnimationEvent& event : clip_->events) {
            const double time = round * Length() + event.time;
            const bool passed = time < now_ || (time == now_ && HasEnded());
            const bool passedBefore = time < before_ || (!loop_ && before_ >= Length());
            if (passed && !passedBefore) Announce(event, object);
        }
    }
}

double Playhead::Length() const {
    return clip_ ? std::max<double>(clip_->length, kShortestClip) : kShortestClip;
}

}  // namespace engine
