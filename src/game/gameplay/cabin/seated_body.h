#pragma once

#include <optional>

#include "game/game.h"

namespace game {

/// Where a seated passenger's hips belong, learnt by watching them come to rest. Places are in the root's space.
class SeatedBody {
public:
    /// The passenger has just sat down.
    void Reset(Vec3 hips) {
        expected = hips;
        stableTimer = 0;
        settled = false;
    }

    /// Follows the hips until they have kept still for `stableTime` seconds.
    void Settle(Vec3 hips, float stableTime) {
        constexpr float kStill = 0.003f;  // metres in a frame
        if (settled || !expected) return;
        stableTimer = glm::distance(hips, *expected) <= kStill ? stableTimer + Time().delta : 0;
        expected = hips;
        settled = stableTimer >= stableTime;
    }

    /// Zero for one who has never sat.
    Vec3 Displacement(Vec3 hips) const { return hips - expected.value_or(hips); }

    /// Never before they have settled.
    bool HasLeft(Vec3 hips, float sideways, float upOrDown) const {
        const Vec3 off = Displacement(hips);
        return settled && (glm::length(Flat(off)) > sideways || std::abs(off.y) > upOrDown);
    }

private:
    std::optional<Vec3> expected;
    float stableTimer = 0;
    bool settled = false;
};

}  // namespace game
