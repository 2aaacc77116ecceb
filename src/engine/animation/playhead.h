#pragma once

namespace engine {

class Object;
struct AnimationClip;

/// A place in a clip, and the stretch that it last moved over. Whoever holds one keeps its clip alive.
class Playhead {
public:
    Playhead() = default;
    /// `clip` may be null. `progress` is in lengths of the clip.
    Playhead(const AnimationClip* clip, bool loop, float progress = 0);

    void Advance(float seconds);

    /// Seconds into the clip: wrapped when it loops, held at its end when it does not.
    float ClipTime() const;
    /// Lengths of the clip played so far; goes on beyond 1.
    float Progress() const { return static_cast<float>(now_ / Length()); }
    bool HasEnded() const { return !loop_ && now_ >= Length(); }
    /// Whether it is beyond that progress; in a loop, whether the last move passed that point of any round.
    bool HasReached(float progress) const;

    /// Tells the listeners on `object` of the events that the last move passed.
    void FireEvents(Object& object) const;

private:
    double Length() const;

    const AnimationClip* clip_ = nullptr;
    bool loop_ = false;
    double before_ = 0;
    double now_ = 0;
};

}  // namespace engine
