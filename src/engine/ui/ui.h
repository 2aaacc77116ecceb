#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/overlay.h"
#include "engine/scene/system.h"
#include "engine/ui/pointer_router.h"

namespace engine {

class Atlas;
class Canvas;
class Font;

/// Runs every canvas: routes pointers and shortcuts as a frame starts, lays out as it ends, and paints when asked.
/// It goes on while the world is suspended. Only painting has anything to do with a graphics context.
class Ui final : public System, public ScreenOverlay {
public:
    Ui();
    ~Ui() override;

    /// In pixels, as are all places here, from the bottom-left corner.
    static Vec2 ScreenSize();
    /// The upright rectangle that holds an element.
    static Rect ScreenRect(const Object& element);
    /// Active on a screen canvas, not faded out, and with its middle on the screen and not clipped away.
    static bool IsVisible(const Object& element);

    /// The element at which a pointer would stop there, if any.
    Ref<Object> TopAt(Vec2 pixel) const;
    /// Visible, and a pointer at its middle would stop at it or at something below it in the tree.
    bool IsReachable(const Object& element) const;
    /// The topmost visible element of that name, if any.
    Ref<Object> FindVisible(std::string_view name) const;

    /// Reads fonts/Text.ttf and fonts/Icons.ttf from the `Assets` on first use.
    const Font& GetFont();
    /// Replaces what `overlay` holds with every screen canvas.
    void Fill(Overlay& overlay) override;
    /// The same for one canvas, in its own space.
    void Fill(Overlay& overlay, Canvas& canvas);

private:
    friend class Canvas;

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    void SortCanvases();
    void OnFrameStart() override;
    void OnFrameEnd() override;
    void PressShortcut();
    void Paint(Overlay& overlay, std::span<Canvas* const> canvases);

    Input& input_;
    PointerRouter router_{*this};
    std::vector<Canvas*> screenCanvases_;  ///< from the bottom up
    std::vector<Canvas*> worldCanvases_;
    std::unique_ptr<Font> font_;
    std::unique_ptr<Atlas> atlas_;
    std::vector<std::shared_ptr<Texture>> oldSheets_;  ///< replaced in this frame, and perhaps yet to be drawn from
};

}  // namespace engine
