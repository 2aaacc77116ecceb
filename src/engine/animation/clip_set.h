#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/assets/animation_clip.h"

namespace engine {

using ClipPtr = std::shared_ptr<const AnimationClip>;

/// Clips that play on the same objects, with a number (a slot) for each quantity that any of them animates.
class ClipSet {
public:
    /// The clip's index, which is the old one if it is here already. No clip, or one with a broken track, is a fault.
    int Add(ClipPtr clip);

    std::span<const ClipPtr> Clips() const { return clips_; }
    /// The first of that name, or -1.
    int IndexOf(std::string_view name) const;

    /// For each slot, a track that says what it stands for.
    std::span<const AnimationTrack* const> Slots() const { return slots_; }
    /// For each of a clip's tracks, its slot.
    std::span<const int> SlotsOf(int clip) const { return slotsByClip_[clip]; }

private:
    int SlotFor(const AnimationTrack& track);

    std::vector<ClipPtr> clips_;
    std::vector<const AnimationTrack*> slots_;
    std::vector<std::vector<int>> slotsByClip_;
};

}  // namespace engine
