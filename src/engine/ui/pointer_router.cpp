/*
 * Pointer events become listener calls, with `grips_` remembering which element holds each pressed
 * pointer. A press looks for the nearest listening element and opens a grip; later moves go to
 * that receiver wherever the pointer is, and a lift or cancel closes the grip. A drag that has
 * gone far enough may pass to a listener above. Hover and wheel are handled after the events and
 * need no grip.
 */
#include "engine/ui/pointer_router.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/ui.h"

namespace engine {
namespace {

constexpr float kDragThreshold = 0.016f;  ///< of the screen's height

template <class Visit>
void ForEachListener(const Ref<Object>& element, Visit&& visit) {
    // Null is accepted, so callers can pass a missing receiver or hovered element without a check.
    if (!element) return;
    element->ForEach<Component>([&](Component& component) {
        auto* listener = component.IsRunning() ? dynamic_cast<PointerListener*>(&component) : nullptr;
        if (listener) Guard(&component, "a pointer event", [&] { visit(*listener); });
    });
}

void Tell(const Ref<Object>& element, void (PointerListener::*event)(const Pointer&), const Pointer& pointer) {
    ForEachListener(element, [&](PointerListener& listener) { (listener.*event)(pointer); });
}

Ref<Object> ParentInCanvas(const Object& element) {
    // The canvas's own element ends the climb, so events never leave their canvas.
    return element.Get<Canvas>() ? nullptr : element.Parent();
}

/// The nearest element at or above this one that listens, unless a group has locked it.
Ref<Object> Receiver(Ref<Object> element) {
    while (element && !PointerRouter::Listens(*element)) element = ParentInCanvas(*element);
    // A locked listener gives null instead of passing the pointer to one further up.
    return element && UiState::Of(*element).interactable ? element : nullptr;
}

}  // namespace

bool PointerRouter::Listens(const Object& element) {
    bool listens = false;
    element.ForEach<Component>([&](const Component& component) {
        listens = listens || (component.IsRunning() && dynamic_cast<const PointerListener*>(&component));
    });
    return listens;
}

void PointerRouter::Route(const Input& input) {
    for (const PointerEvent& event : input.PointerEvents()) {
        if (event.phase == PointerPhase::Down) {
            Press(event);
            continue;
        }
        const auto grip = std::ranges::find(grips_, event.id, [](const Grip& each) { return each.pointer.id; });
        // A pointer whose press found no receiver has no grip, and the rest of its events are
        // dropped.
        if (grip == grips_.end()) continue;

        Pointer& pointer = grip->pointer;
        pointer.cancelled = event.phase == PointerPhase::Cancel;
        // A cancelled pointer stays at its last known place, whatever position the event carries.
        pointer.motion = pointer.cancelled ? Vec2() : event.position - pointer.position;
        pointer.position += pointer.motion;
        pointer.inside = !pointer.cancelled && ReceiverAt(pointer.position) == grip->receiver;
        // A lift that also moved is heard as a drag first, then as the end.
        if (pointer.motion != Vec2()) Drag(*grip);
        if (event.phase != PointerPhase::Move) {
            Tell(grip->receiver, &PointerListener::OnPointerUp, pointer);
            grips_.erase(grip);
        }
    }
    Hover(input.Hover());
    if (input.Wheel() != 0 && !input.IsPointerCaptured()) TurnWheel(input.MousePosition(), input.Wheel());
}

Ref<Object> PointerRouter::ReceiverAt(Vec2 pixel) const {
    return Receiver(ui_.TopAt(pixel));
}

void PointerRouter::Press(const PointerEvent& event) {
    const Ref<Object> receiver = ReceiverAt(event.position);
    if (!receiver) return;
    grips_.push_back({{.id = event.id, .position = event.position, .start = event.position}, receiver});
    Tell(receiver, &PointerListener::OnPointerDown, grips_.back().pointer);
}

void PointerRouter::Drag(Grip& grip) {
    const float travel = glm::distance(grip.pointer.start, grip.pointer.position);
    // On a screen 1000 pixels high this takes more than 16 pixels, measured straight from the
    // start. The offer is repeated at each later move, so a drag can climb several listeners, one
    // at a time.
    if (grip.receiver && travel > kDragThreshold * Ui::ScreenSize().y) OfferDragAbove(grip);
    Tell(grip.receiver, &PointerListener::OnPointerDrag, grip.pointer);
}

void PointerRouter::OfferDragAbove(Grip& grip) {
    bool yields = true;
    // One listener that does not yield keeps the pointer for the whole element.
    ForEachListener(grip.receiver, [&](const PointerListener& listener) { yields = yields && listener.YieldsDrags(); });
    const Ref<Object> above = yields ? Receiver(ParentInCanvas(*grip.receiver)) : nullptr;
    if (!above) return;

    Pointer lost = grip.pointer;
    lost.inside = false;
    lost.cancelled = true;
    // The grip changes hands before the old receiver hears its cancelled end. The new one then
    // gets a press with the original start, followed by the drag that `Drag` sends.
    Tell(std::exchange(grip.receiver, above), &PointerListener::OnPointerUp, lost);
    Tell(above, &PointerListener::OnPointerDown, grip.pointer);
}

void PointerRouter::Hover(std::optional<Vec2> pixel) {
    const Ref<Object> hovered = pixel ? ReceiverAt(*pixel) : nullptr;
    if (hovered == hovered_) return;
    // The old element hears of the leaving before the new one hears of the arrival.
    ForEachListener(hovered_, [](PointerListener& listener) { listener.OnHover(false); });
    ForEachListener(hovered, [](PointerListener& listener) { listener.OnHover(true); });
    hovered_ = hovered;
}

void PointerRouter::TurnWheel(Vec2 pixel, float notches) const {
    bool used = false;
    for (Ref<Object> element = ReceiverAt(pixel); element && !used; element = Receiver(ParentInCanvas(*element))) {
        // `OnWheel` stands before `used` so that every listener on this element hears the turn,
        // even after one has used it; only the climb stops.
        ForEachListener(element, [&](PointerListener& listener) { used = listener.OnWheel(notches) || used; });
    }
}

}  // namespace engine
