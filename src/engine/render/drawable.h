#pragma once

#include "engine/scene/component.h"

namespace engine {

class DrawList;

/// A component that cameras see while it is running, if they look at its object's layer.
/// A subclass that overrides `OnEnable` or `OnDisable` calls these too.
class Drawable : public Component {
public:
    /// Adds what the list's viewpoint sees of it. Called only for frames that are drawn, once for each camera, so it
    /// must change nothing that the rules can notice.
    virtual void Submit(DrawList& list) = 0;
    /// Adds a sample of all that it may ever draw, so that it is ready before it is first seen. It may be asleep.
    virtual void Rehearse(DrawList& /*list*/) {}

protected:
    Drawable() : Component(WakeOrder::Engine) {}

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
