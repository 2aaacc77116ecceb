#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animated.h"
#include "engine/animation/playhead.h"
#include "engine/animation/puppet.h"

namespace engine {

/// Plays plain clips by name, one at a time, on the objects at and below its own. It writes only what the playing clip
/// animates; a clip that does not loop ends on its last pose.
class ClipPlayer final : public Animated {
public:
    explicit ClipPlayer(const std::vector<ClipPtr>& clips = {});

    std::string playOnEnable;  ///< a clip that starts each time the player is enabled, if any

    void AddClip(ClipPtr clip);
    /// Seconds. This and `Play` are a fault for an unknown clip.
    float Length(std::string_view clip) const;

    /// From the start, even if it is playing already. The objects follow in this frame's animation.
    void Play(std::string_view clip);
    /// Ends the playing clip, if any, and puts back its first pose.
    void Stop();
    bool IsPlaying() const { return playing_ >= 0; }
    bool IsPlaying(std::string_view clip) const { return IsPlaying() && clips_->IndexOf(clip) == playing_; }

    /// Hands the values of the clips' tracks for `property` to `setter`:
    /// `Drive("alpha", {group, [](CanvasGroup& self, float alpha) { self.alpha = alpha; }})`.
    void Drive(std::string property, Callback<float> setter) { puppet_.Drive(std::move(property), std::move(setter)); }

private:
    void OnEnable() override;
    void WhilePosing(float seconds) override;

    int Require(std::string_view clip) const;
    void Show(int clip, float time);

    std::shared_ptr<const ClipSet> clips_;
    int playing_ = -1;
    Playhead playhead_;
    Puppet puppet_;
};

}  // namespace engine
