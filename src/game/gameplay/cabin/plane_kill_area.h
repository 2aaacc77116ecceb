#pragma once

#include "engine/physics/contact_listener.h"
#include "game/game.h"

namespace game {

/// The air round the aircraft, on an object with a trigger. While play runs, a passenger who touches it is gone, and
/// a player who does has lost.
class PlaneKillArea final : public Component, public TriggerListener {
private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace game
