/*
 * Collects what one view draws, then sorts it and joins neighbouring sprites into fewer draws.
 * Begin sets the view and empties the list, Add and its sprite forms fill it, and End must come
 * last. All sprites share one buffer of triangles: each sprite item owns a run of its indices,
 * which stays open until the next Add or End closes it. So a caller must write its sprites before
 * anything else is added.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <tuple>

#include "engine/assets/material.h"
#include "engine/render/limits.h"
#include "engine/render/overlay.h"

namespace engine {
namespace {

const Material& MaterialOf(SpriteShader shader) {
    static const auto kMaterials = [] {
        // The names must stand in the order of SpriteShader, whose value is the index. The
        // materials are made once, so their addresses stay the same and CanMerge can compare them.
        constexpr std::array kShaders{"Sprite", "SpriteAdditive", "Debris", "SpritePremultiplied"};
        std::array<Material, kShaders.size()> materials;
        for (std::size_t i = 0; i < kShaders.size(); ++i) materials[i].shader = kShaders[i];
        return materials;
    }();
    return kMaterials[static_cast<std::size_t>(shader)];
}

SpriteShader ShaderOf(OverlayMode mode) {
    return mode == OverlayMode::Premultiplied ? SpriteShader::Premultiplied : SpriteShader::Blended;
}

bool IsSprites(const DrawList::Item& item) {
    return item.posed.mesh == nullptr;
}

bool CanMerge(const DrawList::Item& a, const DrawList::Item& b) {
    return IsSprites(a) && IsSprites(b) && a.material == b.material && a.texture == b.texture && a.clip == b.clip;
}

}  // namespace

void Morph::Reset(const Mesh& mesh) {
    vertices.resize(mesh.positions.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        // A mesh without normals gets upward ones.
        vertices[i] = {mesh.positions[i], mesh.normals.empty() ? kUp : mesh.normals[i]};
    }
    ++revision;
}

void DrawList::Begin(const Viewpoint& viewpoint) {
    view_ = viewpoint;
    // A point is in view when -w <= x, y, z <= w in clip space. Each of these six tests is the
    // last row plus or minus another, and transposing makes the rows easy to reach.
    const Mat4 rows = glm::transpose(viewpoint.viewProjection);
    planes_ = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
               rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    items_.clear();
    sprites_.Clear();
}

bool DrawList::Sees(const Bounds& bounds) const {
    if (bounds.IsEmpty()) return false;
    const Vec4 center(bounds.Center(), 1);
    const Vec3 extent = bounds.Size() / 2.0f;
    // The second term is how far the box reaches along the plane's normal. A box is refused only
    // when it lies wholly beyond one plane, so one near a corner of the view may pass unseen.
    return std::ranges::all_of(
        planes_, [&](Vec4 plane) { return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), extent) >= 0; });
}

float DrawList::Tolerance(const Bounds& bounds) const {
    constexpr float kPixels = 0.8f;
    if (bounds.IsEmpty()) return 0;
    // Measured to the nearest point of the box, so it is 0 with the eye inside. With a pixelSize
    // of 0.001, a box 10 m away gets 0.008.
    return kPixels * view_.pixelSize * glm::distance(view_.pose.position, bounds.ClosestPoint(view_.pose.position));
}

float DrawList::Distance(const Bounds& bounds, int queue) const {
    const float toCenter = glm::distance(view_.pose.position, bounds.Center());
    // An opaque thing counts from its far side, so that a room is drawn after what stands in it and hides it.
    return queue < kDecalQueue ? toCenter + glm::length(bounds.Size()) / 2 : toCenter;
}

void DrawList::Add(const Item& item) {
    // Must come before the new item, since it closes the run of whichever item is last.
    CloseSprites();
    Item& added = items_.emplace_back(item);
    // Unique, so it settles ties in End(), whose sort does not keep equal items in order by
    // itself.
    added.order = static_cast<std::uint32_t>(items_.size());
    // A NaN among the keys would leave the sort without a valid order.
    if (!std::isfinite(added.distance)) added.distance = 0;
}

Triangles& DrawList::AddSprites(SpriteShader shader, const Texture* texture, int queue, float distance) {
    // The run starts at the present end of the indices with length 0; what the caller appends to
    // the returned triangles becomes its content.
    Add({.material = &MaterialOf(shader),
         .texture = texture,
         .range = {sprites_.IndexCount(), 0},
         .queue = queue,
         .distance = distance});
    return sprites_;
}

void DrawList::AddOverlay(const Overlay& overlay, const Mat4& toWorld, bool clipped) {
    // The overlay's vertices are added once for all its batches, and its indices are shifted to
    // match: with 100 vertices already there, index 3 becomes 103.
    const std::uint32_t firstVertex = sprites_.VertexCount();
    for (const Triangles::Vertex& vertex : overlay.vertices) {
        sprites_.vertices.push_back({TransformPoint(toWorld, vertex.position), vertex.uv, vertex.color});
    }
    // All batches share this distance, so they keep their own order among themselves when sorted.
    const float distance = glm::distance(view_.pose.position, Vec3(toWorld[3]));
    for (std::size_t i = 0; i < overlay.Batches().size(); ++i) {
        const auto& [style, firstIndex] = overlay.Batches()[i];
        AddSprites(ShaderOf(style.mode), style.texture, kBlendedQueue, distance);
        if (clipped) items_.back().clip = style.clip;
        for (const std::uint32_t index : std::span(overlay.indices).subspan(firstIndex, overlay.Length(i))) {
            sprites_.indices.push_back(firstVertex + index);
        }
    }
}

void DrawList::End() {
    // The last run is still open, and its length of 0 would get it erased on the next line.
    CloseSprites();
    std::erase_if(items_, [](const Item& item) { return item.range.indexCount == 0; });
    std::ranges::sort(items_, {}, [](const Item& item) {
        // Before kDecalQueue the nearest goes first, so that it hides what is behind. From there
        // on the furthest goes first, as blending needs.
        return std::tuple(item.queue, item.queue < kDecalQueue ? item.distance : -item.distance, item.order);
    });
    MergeSprites();
}

void DrawList::CloseSprites() {
    if (items_.empty() || !IsSprites(items_.back())) return;
    SubMesh& range = items_.back().range;
    range.indexCount = sprites_.IndexCount() - range.firstIndex;
}

void DrawList::MergeSprites() {
    // Runs are copied out in drawing order, which makes neighbours adjacent. Two runs of 6 indices
    // at 30 and 0 move to 0 and 6, and can then be one run of 12.
    sortedIndices_.clear();
    std::size_t kept = 0;
    for (Item& item : items_) {
        if (IsSprites(item)) {
            const auto indices = std::span(sprites_.indices).subspan(item.range.firstIndex, item.range.indexCount);
            item.range.firstIndex = static_cast<std::uint32_t>(sortedIndices_.size());
            sortedIndices_.insert(sortedIndices_.end(), indices.begin(), indices.end());
        }
        // Only the last kept item is compared, so nothing is drawn out of order to save a draw.
        if (kept > 0 && CanMerge(items_[kept - 1], item)) {
            items_[kept - 1].range.indexCount += item.range.indexCount;
        } else {
            // `kept` never passes the item being read, so compacting in place overwrites only
            // items already dealt with.
            items_[kept++] = item;
        }
    }
    items_.resize(kept);
    sprites_.indices = sortedIndices_;
}

}  // namespace engine
