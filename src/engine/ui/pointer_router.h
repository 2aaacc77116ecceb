#pragma once

#include <vector>

#include "engine/scene/ref.h"
#include "engine/ui/pointer.h"

namespace engine {

class Object;
class Ui;

/// Hands each pointer to the listeners of the element it landed on.
class PointerRouter {
public:
    explicit PointerRouter(const Ui& ui) : ui_(ui) {}

    void Route(const Input& input);

    /// Whether a running component of the element is a `PointerListener`.
    static bool Listens(const Object& element);

private:
    struct Grip {
        Pointer pointer;
        Ref<Object> receiver;
    };

    Ref<Object> ReceiverAt(Vec2 pixel) const;
    void Press(const PointerEvent& event);
    void Drag(Grip& grip);
    void OfferDragAbove(Grip& grip);
    void Hover(std::optional<Vec2> pixel);
    void TurnWheel(Vec2 pixel, float notches) const;

    const Ui& ui_;
    std::vector<Grip> grips_;
    Ref<Object> hovered_;
};

}  // namespace engine
