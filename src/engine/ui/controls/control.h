#pragma once

#include <optional>

#include "engine/ui/pointer.h"
#include "engine/ui/widget.h"

namespace engine {

/// A widget that one pointer at a time can hold. Every press ends in a release, even if it is disabled meanwhile.
class Control : public Widget, public PointerListener {
public:
    bool IsHeld() const { return holder_->has_value(); }
    virtual bool LooksPressed() const { return IsHeld(); }
    virtual bool LooksHovered() const { return *hovered_; }

protected:
    virtual void OnPress(const Pointer& /*pointer*/) {}
    virtual void OnDrag(const Pointer& /*pointer*/) {}
    virtual void OnRelease(const Pointer& /*pointer*/) {}

    bool IsHeldInside() const { return IsHeld() && (*holder_)->inside; }

private:
    void OnDisable() final;
    void OnPointerDown(const Pointer& pointer) final;
    void OnPointerDrag(const Pointer& pointer) final;
    void OnPointerUp(const Pointer& pointer) final;
    void OnHover(bool hovering) final { *hovered_ = hovering; }
    bool IsHeldBy(const Pointer& pointer) const { return IsHeld() && (*holder_)->id == pointer.id; }

    Transient<std::optional<Pointer>> holder_;
    Transient<bool> hovered_;
};

}  // namespace engine
