/*
 * Turns the pairs of shapes found touching in a step into enter, stay and exit calls. Record
 * gathers the pairs, CloseStep merges the step before into them and swaps the two lists, and
 * Announce then makes the calls. Both lists stay sorted by key, which the binary search relies on.
 * A contact's phase changes before its listeners are called, so that they may cause a Drop
 * meanwhile.
 */
#include "engine/physics/internal/contact_log.h"

#include <algorithm>
#include <array>

#include "engine/physics/internal/shape.h"

namespace engine::physics {
namespace {

// Gives the first contact whose key is not below `key`: with keys 3 and 7, asking for 5 gives 7.
// So callers must compare the key, and may insert there without breaking the order.
template <class Contacts>
auto FindPlace(Contacts& contacts, std::uint64_t key) {
    return std::partition_point(contacts.begin(), contacts.end(),
                                [key](const auto& contact) { return contact.key < key; });
}

template <class Interface, class Argument>
void Call(const std::vector<Listener<Interface>>& listeners, void (Interface::*callback)(Argument&),
          Argument& argument) {
    for (std::size_t i = 0; i < listeners.size(); ++i) {  // NOLINT(modernize-loop-convert): a callback may refill it
        const Component* component = listeners[i].component.Get();
        if (!component || !component->IsEnabled() || !component->GetObject().IsActive()) continue;
        // The callbacks are copied, since a listener that changes the list while it runs could
        // move or destroy the entry.
        Guard(component, "a contact", [&, callbacks = listeners[i].callbacks] { (callbacks->*callback)(argument); });
    }
}

}  // namespace

// The order matters: ids 1 and 2 give 0x100000002 one way and 0x200000001 the other, so each side
// has its own contact.
std::uint64_t ContactLog::Key(const Shape& self, const Shape& other) {
    return std::uint64_t{self.Id()} << 32U | other.Id();
}

bool ContactLog::Touched(const Shape& self, const Shape& other) const {
    const auto place = FindPlace(contacts_, Key(self, other));
    return place != contacts_.end() && place->key == Key(self, other) && place->phase == Phase::Lasts;
}

void ContactLog::Record(Shape& self, Shape& other, Vec3 point, Vec3 normal) {
    const std::uint64_t key = Key(self, other);
    const auto place = FindPlace(recorded_, key);
    if (place == recorded_.end() || place->key != key)
        recorded_.insert(place, {key, &self, &other, point, normal, Phase::Begins});
}

void ContactLog::RecordAllAgain() {
    for (const Contact& contact : contacts_)
        if (contact.phase == Phase::Lasts) Record(*contact.self, *contact.other, contact.point, contact.normal);
}

void ContactLog::CloseStep() {
    for (Contact old : contacts_) {
        // One that began but was never announced is forgotten here, so nobody hears an exit
        // without an enter.
        if (old.phase != Phase::Lasts) continue;
        const auto place = FindPlace(recorded_, old.key);
        if (place != recorded_.end() && place->key == old.key) {
            place->phase = Phase::Lasts;
        } else {
            // If 3 and 7 lasted and 7 and 9 are recorded, 3 ends, 7 lasts and 9 begins.
            old.phase = Phase::Ends;
            recorded_.insert(place, old);
        }
    }
    contacts_.swap(recorded_);
    recorded_.clear();
}

void ContactLog::Announce() {
    // Exits first: whoever remembers only the latest contact must not have it wiped by the end of an older one.
    for (Contact& contact : contacts_) {
        if (contact.phase != Phase::Ends) continue;
        const Contact ended = contact;
        contact.phase = Phase::Over;
        Tell(ended);
    }
    for (Contact& contact : contacts_) {
        if (contact.phase == Phase::Over) continue;
        const Contact touching = contact;
        // A Drop from within the callback must find it entered already, or it would send no exit.
        contact.phase = Phase::Lasts;
        Tell(touching);
    }
}

void ContactLog::Drop(const Shape& shape) {
    for (Contact& contact : contacts_) {
        if (contact.phase == Phase::Over || (contact.self != &shape && contact.other != &shape)) continue;
        // Its enter was never told, so it goes silently.
        if (std::exchange(contact.phase, Phase::Over) == Phase::Begins) continue;
        Contact ended = contact;
        ended.phase = Phase::Ends;
        Tell(ended);
    }
}

void ContactLog::Tell(Contact contact) const {
    static constexpr std::array kOnTrigger{&TriggerListener::OnTriggerEnter, &TriggerListener::OnTriggerStay,
                                           &TriggerListener::OnTriggerExit};
    static constexpr std::array kOnCollision{&CollisionListener::OnCollisionEnter, &CollisionListener::OnCollisionStay,
                                             &CollisionListener::OnCollisionExit};

    // The phase is the index: Begins 0, Lasts 1, Ends 2. Over has no callback and must not get
    // here.
    const auto phase = static_cast<std::size_t>(contact.phase);
    if (kind_ == Kind::Trigger) {
        Call(contact.self->triggerListeners, kOnTrigger[phase], contact.other->Owner());
    } else {
        const Collision collision{contact.other->Owner(), contact.point, contact.normal};
        Call(contact.self->collisionListeners, kOnCollision[phase], collision);
    }
}

}  // namespace engine::physics
