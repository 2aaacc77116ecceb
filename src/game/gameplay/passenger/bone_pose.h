#pragma once

#include <span>
#include <vector>

#include "game/game.h"

namespace game::Vellmar {

/// The local pose of each bone in a list. Every operation stops at the shorter of the two and skips lost bones.
class BonePose {
public:
    using Bones = std::span<const Ref<Object>>;

    void Resize(std::size_t boneCount) { entries.assign(boneCount, {}); }
    void Capture(Bones bones);
    /// Poses the bones part of the way from this pose to `other`; `t` is limited to 0..1.
    void BlendTo(const BonePose& other, float t, Bones bones) const;

    std::size_t Size() const { return entries.size(); }
    Pose& operator[](std::size_t bone) { return At(entries, bone); }
    const Pose& operator[](std::size_t bone) const { return At(entries, bone); }

private:
    std::vector<Pose> entries;
};

}  // namespace game::Vellmar
