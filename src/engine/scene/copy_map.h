#pragma once

#include <unordered_map>

#include "engine/scene/ref.h"

namespace engine::detail {

/// While one of these lives, copying an entity or a `Ref` goes through it. Every original is given its copy's
/// handle beforehand, so a reference can be re-pointed before its new target exists.
class CopyMap {
public:
    CopyMap();
    ~CopyMap();
    CopyMap(const CopyMap&) = delete;
    CopyMap& operator=(const CopyMap&) = delete;

    void Reserve(const Entity& original);
    Handle Find(Handle original) const;

private:
    std::unordered_map<std::uint32_t, Handle> copies_;  ///< by the original's slot
};

}  // namespace engine::detail
