#include "art/furniture/assembly.h"

#include <algorithm>

namespace art {
namespace {

/// Metres between the vertices that carry a block's baked shade.
constexpr float kShadeSpacing = 0.3f;
/// Half the thickness below which a block shades nothing.
constexpr float kThinBlock = 0.024f;
/// A bevel wider than this shows its facets unless it has more of them.
constexpr float kWideBevel = 0.058f;
/// Metres by which a blob shadow floats, clear of the surface that it lies on.
constexpr float kShadowLift = 0.003f;

void AddPlaced(std::vector<Solid>& solids, const std::vector<Solid>& added, const Mat4& placement) {
    for (Solid solid : added) {
        solid.placement = placement * solid.placement;
        solids.push_back(solid);
    }
}

}  // namespace

void Assembly::Add(const Assembly& other, const Mat4& placement) {
    mesh.Add(other.mesh, placement);
    veil.Add(other.veil, placement);
    AddPlaced(shading, other.shading, placement);
    AddPlaced(obstacles, other.obstacles, placement);
}

void Assembly::Add(Mesh shape, Color color, Finish finish, const Mat4& placement) {
    mesh.Add(shape.Paint(color, finish).Transform(placement));
}

void Assembly::Block(Vec3 center, Vec3 halfSize, float bevel, Color color, const Mat4& turn, Finish finish) {
    const Mat4 placement = Move(center) * turn;
    Add(Box(halfSize, bevel, bevel > kWideBevel ? 2 : 1, kShadeSpacing), color, finish, placement);
    const float thinnest = std::min({halfSize.x, halfSize.y, halfSize.z});
    if (thinnest > kThinBlock) shading.push_back({placement, halfSize, std::min(bevel, thinnest)});
}

void Assembly::Patch(Vec3 center, Vec2 halfSize, float cornerRadius, Color color, float glow) {
    Add(Plate(halfSize, cornerRadius), color, {0, glow}, Move(center));
}

void Assembly::Label(Vec3 at, std::string_view text, float size, Color color, Align align) {
    Add(Text(text, size, align), color, kGlowing, Move(at));
}

void Assembly::Ground(Vec3 at, Vec2 radii, float opacity) {
    veil.Add(BlobShadow(radii, opacity), Move(at + kUp * kShadowLift));
}

void Assembly::Shade(Vec3 center, Vec3 halfSize, float bevel) {
    shading.push_back({Move(center), halfSize, bevel});
}

void Assembly::Obstruct(Vec3 center, Vec3 halfSize) {
    obstacles.push_back({Move(center), halfSize});
}

}  // namespace art
