/*
 * Drives the canvases through a frame and answers which element is where. Pointers and shortcuts
 * are handled as the frame starts, against the layout as it then stands; widgets settle as it
 * ends, and Fill paints on request. Painting and the searches share one walk that goes down the
 * tree in drawing order and hands each element its UiState, so what is hit agrees with what is
 * seen. The canvas lists hold plain pointers, which Canvas enters and withdraws through Add and
 * Remove.
 */
#include "engine/ui/ui.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/render/display.h"
#include "engine/render/render_scene.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/draw/ui_painter.h"

namespace engine {
namespace {

constexpr int kPaintAttempts = 4;  ///< enough for a full atlas to be emptied and then to grow to its limit

/// A canvas below another is not part of it.
template <class Visit>
void ForEachChild(const Object& element, Visit&& visit) {
    for (Object* child : element.Children()) {
        if (child->IsActiveSelf() && !child->Get<Canvas>()) visit(*child);
    }
}

/// Calls `visit(Object&, UiState&)` for an element and those below it, in the order they are drawn.
template <class Visit>
void Walk(Object& element, UiState state, Visit&& visit) {
    // The visitor gets the state by reference, and the children descend from it afterwards, so
    // whatever a visitor changes carries down the tree. Paint relies on this for Embellish.
    visit(element, state);
    ForEachChild(element, [&](Object& child) { Walk(child, state.Descend(child), visit); });
}

template <class Visit>
void Walk(std::span<Canvas* const> canvases, Visit&& visit) {
    for (const Canvas* canvas : canvases) Walk(canvas->GetObject(), UiState::Of(canvas->GetObject()), visit);
}

// Goes down with OnUiFrame and comes back up with OnChildrenSettled, so a parent can first set up
// its children and later use the sizes they ended up with.
void Settle(const Object& element, float seconds) {
    bool hasWidgets = false;
    ForEachWidget(element, [&](Widget& widget) {
        hasWidgets = true;
        Guard(&widget, "its frame", [&] { widget.OnUiFrame(seconds); });
    });
    if (!hasWidgets && element.Children().empty()) return;
    ForEachChild(element, [&](const Object& child) { Settle(child, seconds); });
    if (hasWidgets) ForEachWidget(element, [](Widget& widget) { widget.OnChildrenSettled(); });
}

bool StopsPointers(const Object& element) {
    bool touchable = false;
    ForEachWidget(element, [&](const Widget& widget) { touchable = touchable || widget.IsTouchable(); });
    return touchable || PointerRouter::Listens(element);
}

}  // namespace

Ui::Ui() : input_(Service<Input>()) {
    Service<RenderScene>().SetScreenOverlay(this);
}

Ui::~Ui() {
    // The scene holds a plain pointer to this object, so it must be withdrawn before the object
    // goes.
    Service<RenderScene>().SetScreenOverlay(nullptr);
}

Vec2 Ui::ScreenSize() {
    // A window without any area counts as one pixel each way.
    return glm::max(Service<Display>().windowSize, 1);
}

Rect Ui::ScreenRect(const Object& element) {
    return UiState::Of(element).Extent();
}

bool Ui::IsVisible(const Object& element) {
    const Ref<Canvas> canvas = element.GetInParents<Canvas>();
    // The state of an element on a world canvas is in that canvas's units, so comparing it with
    // screen pixels would mean nothing.
    if (!element.IsActive() || !canvas || !canvas->IsRunning() || canvas->worldSize) return false;
    const UiState state = UiState::Of(element);
    const Vec2 middle = state.Extent().Center();
    return state.tint.w > 0 && state.Covers(middle) && Rect{{}, ScreenSize()}.Contains(middle);
}

Ref<Object> Ui::TopAt(Vec2 pixel) const {
    Ref<Object> top;
    Walk(screenCanvases_, [&](Object& element, const UiState& state) {
        // Later elements are drawn over earlier ones, so the last match is the topmost.
        // FindVisible and PressShortcut rely on the same order.
        if (state.blocksPointers && state.tint.w > 0 && state.Covers(pixel) && StopsPointers(element)) top = element;
    });
    return top;
}

bool Ui::IsReachable(const Object& element) const {
    if (!IsVisible(element)) return false;
    // Only the middle is tested: an element covered there counts as out of reach even if its edges
    // are free.
    const Ref<Object> top = TopAt(ScreenRect(element).Center());
    return top && top->IsAtOrBelow(element);
}

Ref<Object> Ui::FindVisible(std::string_view name) const {
    Ref<Object> found;
    Walk(screenCanvases_, [&](Object& element, const UiState& /*state*/) {
        if (element.Name() == name && IsVisible(element)) found = element;
    });
    return found;
}

const Font& Ui::GetFont() {
    if (!font_) {
        const Assets& assets = Service<Assets>();
        const auto file = [&](const std::string& path) {
            return Font::File{assets.PathOf(path), assets.ReadBytes(path)};
        };
        font_ = std::make_unique<Font>(file("fonts/Text.ttf"), file("fonts/Icons.ttf"));
    }
    return *font_;
}

// The list is chosen by `worldSize` as it is at this moment.
void Ui::Add(Canvas& canvas) {
    (canvas.worldSize ? worldCanvases_ : screenCanvases_).push_back(&canvas);
    SortCanvases();
}

void Ui::Remove(Canvas& canvas) {
    // Both lists are searched, so removal works even if `worldSize` has changed since Add.
    std::erase(screenCanvases_, &canvas);
    std::erase(worldCanvases_, &canvas);
}

// The sort is stable, so canvases of equal order keep their places. It runs again at the end of
// each frame to pick up a changed `sortingOrder`.
void Ui::SortCanvases() {
    if (!std::ranges::is_sorted(screenCanvases_, {}, &Canvas::sortingOrder)) {
        std::ranges::stable_sort(screenCanvases_, {}, &Canvas::sortingOrder);
    }
}

void Ui::OnFrameStart() {
    router_.Route(input_);
    if (input_.Keys().AnyPressed()) PressShortcut();
}

// One button at most, so that a key that closes an ad does not also skip what lies under it.
void Ui::PressShortcut() {
    Ref<Button> topmost;
    Walk(screenCanvases_, [&](const Object& element, const UiState& state) {
        const Ref<Button> button = element.Get<Button>();
        if (!button || !input_.Pressed(button->shortcut) || !button->IsRunning()) return;
        if (button->interactable && state.interactable && IsReachable(element)) topmost = button;
    });
    // The click waits until the walk is over, so nothing it does to the tree or the canvas lists
    // can upset the walk.
    if (topmost) topmost->Click();
}

void Ui::OnFrameEnd() {
    oldSheets_.clear();
    SortCanvases();
    for (const auto* canvases : {&screenCanvases_, &worldCanvases_}) {
        for (const Canvas* canvas : *canvases) Settle(canvas->GetObject(), Time().realDelta);
    }
}

void Ui::Fill(Overlay& overlay) {
    Paint(overlay, screenCanvases_);
}

void Ui::Fill(Overlay& overlay, Canvas& canvas) {
    Canvas* const only[] = {&canvas};
    Paint(overlay, only);
}

// Paints everything again whenever the atlas fills up on the way. If attempt 0 fills it, attempt 1
// starts by making room without growing, and attempts 2 and 3 may grow it. Should the last one
// fill it too, the overlay keeps what that attempt drew.
void Ui::Paint(Overlay& overlay, std::span<Canvas* const> canvases) {
    // Even with nothing to paint, the picture from before has to go.
    if (canvases.empty()) return overlay.Clear();
    if (!atlas_) atlas_ = std::make_unique<Atlas>();
    for (int attempt = 0; attempt < kPaintAttempts; ++attempt) {
        if (atlas_->IsFull()) {
            // Overlays filled earlier in the frame may still draw from this sheet, so it is kept
            // alive until OnFrameEnd.
            oldSheets_.push_back(atlas_->Sheet());
            atlas_->MakeRoom(/*grow=*/attempt > 1);
        }
        // What an earlier attempt added may refer to the sheet just replaced.
        overlay.Clear();
        for (const Canvas* canvas : canvases) {
            UiPainter painter(overlay, *atlas_, GetFont(), canvas->Scale(), /*onScreen=*/!canvas->worldSize);
            Walk(canvas->GetObject(), UiState::Of(canvas->GetObject()), [&](const Object& element, UiState& state) {
                // This skips the element alone; the walk still goes on to its children.
                if (state.tint.w <= 0) return;
                // A pass of its own, so that every widget's changes are in the state before the
                // first one draws.
                ForEachWidget(element, [&](const Widget& widget) { widget.Embellish(state); });
                ForEachWidget(element, [&](Widget& widget) { widget.Draw(painter, state); });
            });
        }
        if (!atlas_->IsFull()) return;
    }
}

}  // namespace engine
