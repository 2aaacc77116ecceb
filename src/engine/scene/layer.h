#pragma once

#include <cstdint>
#include <initializer_list>

namespace engine {

/// One of 32 groups that cameras, rays and contacts select by. The game names those that the engine leaves free.
enum class Layer : std::uint8_t { Default = 0, IgnoreRaycast = 2, UI = 5 };

inline constexpr int kLayerCount = 32;

class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr LayerMask(std::initializer_list<Layer> layers) {
        for (const Layer layer : layers) bits_ |= 1U << static_cast<unsigned>(layer);
    }

    static constexpr LayerMask All() { return LayerMask(~0U); }
    /// What a ray meets unless told otherwise.
    static constexpr LayerMask Raycastable() { return All().Without({Layer::IgnoreRaycast}); }

    constexpr bool Has(Layer layer) const { return ((bits_ >> static_cast<unsigned>(layer)) & 1U) != 0; }
    constexpr LayerMask With(LayerMask other) const { return LayerMask(bits_ | other.bits_); }
    constexpr LayerMask Without(LayerMask other) const { return LayerMask(bits_ & ~other.bits_); }
    constexpr std::uint32_t Bits() const { return bits_; }
    constexpr bool operator==(const LayerMask&) const = default;

private:
    explicit constexpr LayerMask(std::uint32_t bits) : bits_(bits) {}

    std::uint32_t bits_ = 0;
};

}  // namespace engine
