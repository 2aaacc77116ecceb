/*
 * Children are placed in lines by walking them twice with the same limits: once to measure the
 * content, once to set anchors and positions. Row, column and grid share this path and differ
 * mainly in the width at which a line breaks. `OnUiFrame` only sets the sizes of stretched
 * children, which `Arrange` then reads.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>

namespace engine {
namespace {

using Children = std::span<Object* const>;

template <class Visit>
void ForEachItem(Children children, Visit&& visit) {
    // Inactive children, those without a `UiRect` and those that ignore layout take up neither
    // room nor spacing.
    for (const Object* child : children) {
        const Ref<UiRect> item = child->IsActiveSelf() ? child->Get<UiRect>() : nullptr;
        if (item && !item->ignoreLayout) visit(*item);
    }
}

/// Every flow is a stack of lines: a row is one line, and a column has one item to a line.
struct Line {
    Children children;
    Vec2 size;
    int items = 0;
};

template <class Visit>
void ForEachLine(Children children, float maxWidth, float spacing, Visit&& visit) {
    Line line;
    std::size_t first = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        ForEachItem(children.subspan(i, 1), [&](const UiRect& item) {
            // An item wider than the limit still gets a line of its own, since an empty line never
            // breaks. With a limit of 100, spacing 10 and items 40 wide, two take 90 and the third
            // starts a new line.
            if (line.items > 0 && line.size.x + spacing + item.size.x > maxWidth) {
                visit(std::exchange(line, {}));
                first = i;
            }
            line.size.x += item.size.x + (line.items > 0 ? spacing : 0);
            line.size.y = std::max(line.size.y, item.size.y);
            // The span may include skipped children; `ForEachItem` filters them again when the
            // line is visited.
            line.children = children.subspan(first, i + 1 - first);
            ++line.items;
        });
    }
    if (line.items > 0) visit(line);
}

}  // namespace

Vec2 LayoutGroup::Room() const {
    return UiState::Of(GetObject()).rect.Size() - 2.0f * padding;
}

// Before the children settle, since how high a text is depends on how wide it may be.
void LayoutGroup::OnUiFrame(float /*seconds*/) {
    if (!stretch || flow == Flow::Grid) return;
    const int across = flow == Flow::Column ? 0 : 1;
    const float room = Room()[across];
    ForEachItem(GetObject().Children(), [&](UiRect& item) { item.size[across] = room; });
}

void LayoutGroup::Arrange() {
    const Children children = GetObject().Children();
    // Infinity never breaks a line; minus infinity breaks before each item but the first.
    const float maxWidth = flow == Flow::Row ? kInfinity : flow == Flow::Column ? -kInfinity : Room().x;

    // Starting one spacing short leaves gaps only between lines: two lines of 20 with spacing 5
    // give 45. Without lines, the clamp below brings the height back to zero.
    Vec2 content(0, -spacing);
    ForEachLine(children, maxWidth, spacing, [&](const Line& line) {
        content = {std::max(content.x, line.size.x), content.y + spacing + line.size.y};
    });
    content = glm::max(content, 0.0f);
    if (fitWidth || fitHeight) GetObject().GetOrAdd<UiRect>().Resize(content + 2.0f * padding, fitWidth, fitHeight);

    // Read after the resize, which may have changed the rectangle.
    const Vec2 room = Room();
    float top = padding.y + (room.y - content.y) * alignment.y + content.y;
    ForEachLine(children, maxWidth, spacing, [&](const Line& line) {
        // A grid's lines all start where its widest one does, so that they share a left edge.
        float left = padding.x + (room.x - (flow == Flow::Grid ? content.x : line.size.x)) * alignment.x;
        ForEachItem(line.children, [&](UiRect& item) {
            const float bottom = top - line.size.y + (line.size.y - item.size.y) * alignment.y;
            item.anchorMin = item.anchorMax = anchor::kBottomLeft;
            item.position = Vec2(left, bottom) + item.pivot * item.size;
            left += item.size.x + spacing;
        });
        top -= line.size.y + spacing;
    });
}

}  // namespace engine
