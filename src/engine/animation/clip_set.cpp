/*
 * Collects clips and gives tracks with the same target one shared slot number, so that poses of
 * different clips can be matched slot by slot. Clips and slots are only ever appended, so an index
 * stays good as the set grows.
 */
#include "engine/animation/clip_set.h"

#include <algorithm>
#include <utility>

#include "engine/core/fault.h"

namespace engine {
namespace {

bool IsWhole(const AnimationTrack& track) {
    // Two cubic keys need six values, two others just two.
    const std::size_t valuesPerKey = track.interpolation == AnimationTrack::Interpolation::Cubic ? 3 : 1;
    return !track.times.empty() && track.values.size() == track.times.size() * valuesPerKey;
}

}  // namespace

int ClipSet::Add(ClipPtr clip) {
    Expect(clip != nullptr, "a clip is missing");
    Expect(std::ranges::all_of(clip->tracks, IsWhole), "a track's values do not match its times");
    // Compares pointers, not contents or names. If nothing is found, the index equals the old
    // size, which is where the clip is appended below.
    const auto index = static_cast<int>(std::ranges::find(clips_, clip) - clips_.begin());
    if (index < std::ssize(clips_)) return index;

    std::vector<int>& slots = slotsByClip_.emplace_back();
    for (const AnimationTrack& track : clip->tracks) slots.push_back(SlotFor(track));
    clips_.push_back(std::move(clip));
    return index;
}

int ClipSet::IndexOf(std::string_view name) const {
    const auto found = std::ranges::find(clips_, name, &AnimationClip::name);
    return found == clips_.end() ? -1 : static_cast<int>(found - clips_.begin());
}

int ClipSet::SlotFor(const AnimationTrack& track) {
    const auto found =
        std::ranges::find_if(slots_, [&](const AnimationTrack* slot) { return slot->SharesTarget(track); });
    const auto index = static_cast<int>(found - slots_.begin());
    // Points into the clip's own track list, which stays alive because the set, or a copy of it,
    // shares ownership of the clip.
    if (found == slots_.end()) slots_.push_back(&track);
    return index;
}

}  // namespace engine
