// Skin that clothes always cover is not drawn: passengers are most of what a picture holds.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "game/engine_fwd.h"

namespace game::Halvard::Garmentry {

/// Metres. A garment covers the skin it lies on at most this far out; a looser one, a skirt, say, may show what
/// is under it from below.
inline constexpr float kCloseFit = 0.035f;

/// Flags the vertices of `body` that the triangles of `garment` lie on, within `kCloseFit` along each vertex's
/// normal. Both at rest, in the space that a skin shares with what it wears.
std::vector<bool> VerticesUnder(const engine::Mesh& body, const engine::Mesh& garment, std::span<const int> subMeshes);

/// Keeps only the covered vertices that no uncovered one is near, so that an opening shows skin a little way in.
std::vector<bool> AwayFromOpenings(const engine::Mesh& body, std::vector<bool> covered);

/// Trims a body to the skin that what it wears leaves showing, and trims it again when that changes.
class CoveredSkin {
public:
    /// Every frame, with the garments now worn and shown, whose opaque cloth covers skin.
    void Refresh(engine::Renderer& body, std::span<engine::Renderer* const> garments);

private:
    struct Worn {
        const engine::Renderer* renderer;
        const engine::Mesh* mesh;
        std::uint32_t revision;
        bool operator==(const Worn&) const = default;
    };

    std::vector<Worn> worn_;
    std::vector<Worn> now_;
};

}  // namespace game::Halvard::Garmentry
