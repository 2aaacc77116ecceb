/*
 * Gives each entity a numbered slot, and tells a living target from a dead one by the slot's
 * generation. Destruction raises the generation, which empties old references at once, and frees
 * the slot for reuse. While a CopyMap exists, copied entities and references take the handles it
 * has reserved, so the order of copying does not matter.
 */
#include "engine/scene/ref.h"

#include "engine/core/fault.h"
#include "engine/scene/copy_map.h"

namespace engine {
namespace detail {
namespace {

std::vector<std::uint32_t> freeSlots;

Handle TakeSlot() {
    if (freeSlots.empty()) {
        slots.emplace_back();
        return {static_cast<std::uint32_t>(slots.size() - 1), 0};
    }
    const std::uint32_t slot = freeSlots.back();
    freeSlots.pop_back();
    return {slot, slots[slot].generation};
}

void ReleaseSlot(std::uint32_t slot) {
    slots[slot] = {nullptr, slots[slot].generation + 1};
    freeSlots.push_back(slot);
}

}  // namespace

CopyMap::CopyMap() {
    copyInProgress = this;
}

CopyMap::~CopyMap() {
    copyInProgress = nullptr;
    for (const auto& [original, copy] : copies_) {
        const Slot& slot = slots[copy.slot];
        // An entity that was filled and has since died has already raised the generation, so its
        // slot is not released twice.
        const bool neverFilled = !slot.entity && slot.generation == copy.generation;
        if (neverFilled) ReleaseSlot(copy.slot);
    }
}

void CopyMap::Reserve(const Entity& original) {
    copies_[original.handle_.slot] = TakeSlot();
}

Handle CopyMap::Find(Handle original) const {
    const auto copy = copies_.find(original.slot);
    const bool alive = slots[original.slot].generation == original.generation;
    return alive && copy != copies_.end() ? copy->second : original;
}

Handle Repoint(Handle handle) {
    return copyInProgress->Find(handle);
}

void RaiseEmptyRef(const std::type_info& type) {
    throw Fault("used an empty Ref<" + TypeName(type) + ">");
}

}  // namespace detail

Entity::Entity() : handle_(detail::TakeSlot()) {
    detail::slots[handle_.slot].entity = this;
}

// During a copy, Reserve must have seen the original: an unmapped handle comes back unchanged, and
// the copy would take the original's slot.
Entity::Entity(const Entity& original)
    : handle_(detail::copyInProgress ? detail::Repoint(original.handle_) : detail::TakeSlot()) {
    detail::slots[handle_.slot].entity = this;
}

Entity::~Entity() {
    detail::ReleaseSlot(handle_.slot);
}

}  // namespace engine
