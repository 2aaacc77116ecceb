#pragma once

#include <vector>

#include "game/game.h"

namespace game::Vellmar {

/// Marks of one kind on a passenger. When there are too many, the oldest goes.
class DecalList {
public:
    explicit DecalList(std::size_t limit) : limit(limit) {}

    void Add(Object& decal) {
        decals.emplace_back(decal);
        if (decals.size() > limit) DestroyOldest();
    }

    /// The marks fade one by one, each after `cleanAfter` shared between those left; so the last at `cleanAfter`.
    void Wash(float washedFor, float cleanAfter) {
        if (!decals.empty() && washedFor >= cleanAfter / static_cast<float>(decals.size())) DestroyOldest();
    }

    std::size_t Size() const { return decals.size(); }

private:
    void DestroyOldest() {
        if (decals.front()) decals.front()->Destroy();
        decals.erase(decals.begin());
    }

    std::size_t limit;
    std::vector<Ref<Object>> decals;
};

}  // namespace game::Vellmar
