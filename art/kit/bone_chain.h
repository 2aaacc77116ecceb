// Sharing a vertex out among the bones of a limb or a spine.
#pragma once

#include <initializer_list>
#include <iterator>

#include "art/kit/basics.h"

namespace art {

/// One of a chain of bones, which takes over from the one before it between two measures along the chain.
struct ChainLink {
    const char* bone;
    float from = 0;
    float to = 0;
};

/// Calls `give(bone, weight)` for every link, for a vertex `at` that measure. The weights sum to `share`.
template <class Give>
void ShareAlong(std::initializer_list<ChainLink> chain, float at, float share, Give give) {
    for (auto link = std::rbegin(chain); link != std::rend(chain); ++link) {
        const float taken = link->from == link->to ? share : share * SmoothStep(link->from, link->to, at);
        give(link->bone, taken);
        share -= taken;
    }
}

}  // namespace art
