#pragma once

#include <cstdint>
#include <memory>

namespace engine {

/// What the renderer keeps on the graphics card for one mesh or texture. Dies with it.
class GpuCopy {
public:
    virtual ~GpuCopy() = default;
};

/// Where an asset holds its `GpuCopy`. A copy of the asset starts with an empty slot.
struct GpuSlot {
    GpuSlot() = default;
    GpuSlot(const GpuSlot& /*other*/) {}
    GpuSlot& operator=(const GpuSlot& other) {
        if (this != &other) copy.reset();
        return *this;
    }
    ~GpuSlot() = default;

    std::unique_ptr<GpuCopy> copy;
    std::uint32_t revision = 0;  ///< the asset's revision at the last upload; an asset's own is never 0
};

}  // namespace engine
