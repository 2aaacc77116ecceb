// How a user interface reaches the screen.
#pragma once

#include <optional>

#include "engine/render/triangles.h"

namespace engine {

class Texture;

/// How a batch's texture, which multiplies its vertices' colours, is stored.
enum class OverlayMode {
    Picture,
    Premultiplied,  ///< with its colours multiplied by their opacity
};

/// Batches of blended triangles, drawn in order, from both sides.
class Overlay : public Triangles {
public:
    struct Style {
        const Texture* texture = nullptr;  ///< none is white; must live until the picture is drawn
        OverlayMode mode = OverlayMode::Picture;
        std::optional<Rect> clip;  ///< in screen pixels; ignored in world space

        bool operator==(const Style&) const = default;
    };

    struct Batch {
        Style style;
        std::uint32_t firstIndex = 0;
    };

    /// Applies to the triangles added from now on. Each change of style costs a draw call.
    void SetStyle(const Style& style) {
        if (!batches_.empty() && batches_.back().firstIndex == IndexCount()) batches_.pop_back();
        if (batches_.empty() || batches_.back().style != style) batches_.push_back({style, IndexCount()});
    }

    const std::vector<Batch>& Batches() const { return batches_; }
    /// How many indices the batch at this place has.
    std::uint32_t Length(std::size_t batch) const {
        return (batch + 1 < batches_.size() ? batches_[batch + 1].firstIndex : IndexCount()) -
               batches_[batch].firstIndex;
    }

    void Clear() {
        Triangles::Clear();
        batches_.clear();
    }

private:
    std::vector<Batch> batches_;
};

/// Whatever lies on top of all cameras' pictures; see `RenderScene::SetScreenOverlay`. For an interface that stands in
/// the world, derive from `Drawable` and call `DrawList::AddOverlay`.
class ScreenOverlay {
public:
    /// Adds triangles in screen pixels, from the bottom-left corner. Called only for frames that are drawn.
    virtual void Fill(Overlay& overlay) = 0;

protected:
    ~ScreenOverlay() = default;
};

}  // namespace engine
