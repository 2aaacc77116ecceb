#pragma once

#include "engine/input/input.h"

namespace engine {

/// A finger, or the free mouse with its left button down. Places are screen pixels.
struct Pointer {
    PointerId id = 0;
    Vec2 position;
    Vec2 motion;  ///< since the listener last heard of it
    Vec2 start;
    bool inside = true;      ///< over the listener's element, with nothing else on top
    bool cancelled = false;  ///< it did not lift, but was lost or taken over by a list that scrolls
};

/// For a component that wants the pointers that land on its element, or on those below it that have no listener. It
/// goes on hearing of a pointer, wherever that goes, until it lifts.
class PointerListener {
public:
    virtual void OnPointerDown(const Pointer& /*pointer*/) {}
    virtual void OnPointerDrag(const Pointer& /*pointer*/) {}
    virtual void OnPointerUp(const Pointer& /*pointer*/) {}
    /// The free mouse came or went.
    virtual void OnHover(bool /*hovering*/) {}
    /// True if it made use of the turn; otherwise the listeners above hear of it.
    virtual bool OnWheel(float /*notches*/) { return false; }
    /// Whether a listener above may take over a pointer that starts to drag.
    virtual bool YieldsDrags() const { return false; }

protected:
    ~PointerListener() = default;
};

}  // namespace engine
