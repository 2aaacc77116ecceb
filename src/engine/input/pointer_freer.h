#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Gives the mouse back to the player for as long as it runs. Put one on every panel, cut-scene and ad.
class PointerFreer final : public Component {
public:
    PointerFreer() : Component(WakeOrder::Engine) {}

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
