/*
 * Turns trigger and collision notifications into callbacks that other code can set from outside.
 * Each private override hands its argument unchanged to the public field for the same event, and
 * nothing is remembered between contacts.
 */
#pragma once

#include "engine/physics/contact_listener.h"
#include "game/game.h"

namespace game::Vellmar {

/// Passes its object's contacts on to whoever has set a callback.
class ColliderEvents final : public Component, public ContactListener {
public:
    Callback<Collider&> onTriggerEnter;
    Callback<Collider&> onTriggerExit;
    Callback<Collider&> onTriggerStay;
    // Collision callbacks may only read the contact, while the trigger ones above get the other
    // collider itself and can change it.
    Callback<const Collision&> onCollisionEnter;
    Callback<const Collision&> onCollisionExit;
    Callback<const Collision&> onCollisionStay;

private:
    void OnTriggerEnter(Collider& other) override { onTriggerEnter(other); }
    void OnTriggerExit(Collider& other) override { onTriggerExit(other); }
    void OnTriggerStay(Collider& other) override { onTriggerStay(other); }
    void OnCollisionEnter(const Collision& collision) override { onCollisionEnter(collision); }
    void OnCollisionExit(const Collision& collision) override { onCollisionExit(collision); }
    void OnCollisionStay(const Collision& collision) override { onCollisionStay(collision); }
};

}  // namespace game::Vellmar
