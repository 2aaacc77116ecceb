/*
 * Passes a component's requests on to the current world: changes of state go to its lifetimes,
 * timed calls and sequences to its scheduler. The component itself holds only its flags.
 */
#include "engine/scene/component.h"

#include "engine/core/fault.h"
#include "engine/scene/lifetimes.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace engine {

std::string Component::Describe() const {
    return TypeName(typeid(*this)) + " on " + GetObject().Describe();
}

void Component::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    World::Current().lifetimes_->Reconcile(*this);
}

void Component::DestroyComponent() {
    World::Current().lifetimes_->Doom(*this);
}

void Component::Schedule(float seconds, Method method) {
    World::Current().scheduler_->CallAfter(*this, seconds, method);
}

void Component::Unschedule(Method method) {
    World::Current().scheduler_->CancelCalls(*this, method);
}

bool Component::IsScheduled(Method method) const {
    return World::Current().scheduler_->IsCallPending(*this, method);
}

SequenceId Component::StartSequence(Sequence sequence) {
    if (!GetObject().IsActive()) return {};
    // Set before the sequence starts, because its first stretch runs at once and may deactivate
    // the object, which must then find the flag to stop it.
    life_->hasSequences = true;
    return World::Current().scheduler_->Start(*this, std::move(sequence));
}

void Component::StopSequence(SequenceId id) {
    World::Current().scheduler_->Stop(*this, id);
}

void Component::StopAllSequences() {
    // Spares components without sequences a search in the scheduler, as this runs for each one
    // that is deactivated.
    if (std::exchange(life_->hasSequences, false)) World::Current().scheduler_->StopAll(*this);
}

bool Component::IsSequenceRunning(SequenceId id) const {
    return World::Current().scheduler_->IsRunning(*this, id);
}

}  // namespace engine
