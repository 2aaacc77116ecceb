/*
 * Mixes poses slot by slot and writes the result to objects, blend shapes and setters. `Bind`
 * makes a slot for each quantity in a clip set. After that `Take` starts a pose, `Blend` and
 * `BlendKept` mix others into it, `Keep` stores a copy for later mixing, and `Show` writes it out.
 * A slot that a clip does not animate holds its rest value and is marked as not keyed.
 */
#include "engine/animation/puppet.h"

#include <algorithm>
#include <utility>

#include "engine/assets/mesh.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

using Channel = AnimationTrack::Channel;

Vec4 ReadPlacement(const Object& object, Channel channel) {
    switch (channel) {
        case Channel::Position: return {object.LocalPosition(), 0};
        case Channel::Rotation: return PackRotation(object.LocalRotation());
        case Channel::Scale: return {object.LocalScale(), 0};
        default: return {};
    }
}

}  // namespace

void Puppet::Bind(Object& root, std::shared_ptr<const ClipSet> clips) {
    for (Slot& slot : slots_) {  // the new clips may never touch a shape that the old ones hold
        if (!slot.holdsShape) continue;
        // Comes before the write, so that a weight set by someone else since the last show is what
        // gets put back.
        NoticeOthersWeight(slot);
        slot.pose = {slot.rest, false};
        ShowBlendShape(slot);
    }
    // Built apart from `slots_`, because `NewSlot` still searches the old slots, whose tracks
    // belong to the old clips. Both are replaced only at the end.
    std::vector<Slot> slots;
    slots.reserve(clips->Slots().size());
    for (const AnimationTrack* what : clips->Slots()) slots.push_back(NewSlot(root, *what));
    root_ = root;
    slots_ = std::move(slots);
    clips_ = std::move(clips);
}

Puppet::Slot Puppet::NewSlot(Object& root, const AnimationTrack& what) const {
    const auto old = std::ranges::find_if(slots_, [&](const Slot& slot) { return slot.what->SharesTarget(what); });
    // An old slot is carried over to keep its rest value. Reading the object again now could take
    // an animated pose for its rest.
    if (old != slots_.end() && old->object && (what.channel != Channel::BlendShape || old->renderer)) {
        Slot slot = *old;
        // The old track may vanish with the old clip set.
        slot.what = &what;
        return slot;
    }

    Slot slot{.what = &what, .object = what.node.empty() ? root : root.Find(what.node)};
    slot.rest = slot.object ? ReadPlacement(*slot.object, what.channel) : PackRotation({});
    slot.pose.value = slot.rest;
    if (slot.object && what.channel == Channel::BlendShape) {
        const Ref<SkinnedMeshRenderer> renderer = slot.object->Get<SkinnedMeshRenderer>();
        if (renderer && renderer->mesh) slot.shape = renderer->mesh->BlendShapeIndex(what.property);
        // A slot has a renderer only if its mesh has the shape, so later code need test only the
        // renderer.
        if (slot.shape >= 0) slot.renderer = renderer;
    }
    return slot;
}

void Puppet::Drive(std::string property, Callback<float> setter) {
    drivers_.push_back({std::move(property), std::move(setter)});
}

void Puppet::Take(int clip, float time) {
    // `Sample` fills the pose from the rest values, so these must be up to date first.
    for (Slot& slot : slots_) {
        if (slot.shape >= 0) NoticeOthersWeight(slot);
    }
    Sample(clip, time, &Slot::pose);
}

void Puppet::Blend(int clip, float time, float weight) {
    Sample(clip, time, &Slot::other);
    Mix(&Slot::other, weight);
}

void Puppet::Keep() {
    for (Slot& slot : slots_) slot.kept = slot.pose;
}

void Puppet::BlendKept(float weight) {
    Mix(&Slot::kept, weight);
}

void Puppet::Show(Unkeyed unkeyed) {
    for (std::size_t i = 0; i < slots_.size(); ++i) {  // NOLINT(modernize-loop-convert): a setter may bind anew
        Slot& slot = slots_[i];
        if (slot.what->channel == Channel::BlendShape) {
            ShowBlendShape(slot);
        } else if (slot.what->channel == Channel::Value) {
            // Without a key the setter is not called, even when other slots go back to rest.
            if (slot.pose.keyed) ShowValue(slot);
        } else if (slot.pose.keyed || unkeyed == Unkeyed::Rests) {
            ShowPlacement(slot);
        }
    }
}

void Puppet::Sample(int clip, float time, Quantity Slot::*into) {
    // Clears what the previous sample left, since the clip may have no track for some slots. A
    // negative clip leaves it at that: the pose is all rest.
    for (Slot& slot : slots_) slot.*into = {slot.rest, false};
    if (clip < 0) return;
    const std::vector<AnimationTrack>& tracks = clips_->Clips()[clip]->tracks;
    const std::span<const int> slots = clips_->SlotsOf(clip);
    // `SlotsOf` runs parallel to the tracks. If two tracks share a slot, the later one wins.
    for (std::size_t i = 0; i < tracks.size(); ++i) slots_[slots[i]].*into = {tracks[i].Sample(time), true};
}

void Puppet::Mix(Quantity Slot::*with, float weight) {
    for (Slot& slot : slots_) {
        const Quantity& other = slot.*with;
        Quantity& pose = slot.pose;
        // Where neither side has a key the slot stays unkeyed, so `Show` can still leave that
        // object alone.
        if (!pose.keyed && !other.keyed) continue;
        const bool rotation = slot.what->channel == Channel::Rotation;
        // One keyed side is enough, the other adding its rest value: a rest of 10 and a key of 20
        // at weight 0.25 give 12.5.
        pose.value = rotation ? BlendRotations(pose.value, other.value, weight) : Lerp(pose.value, other.value, weight);
        pose.keyed = true;
    }
}

void Puppet::NoticeOthersWeight(Slot& slot) {
    if (!slot.renderer) return;
    const float weight = slot.renderer->BlendShapeWeight(slot.shape);
    // A weight other than the one last shown was set from outside and becomes the new rest. After
    // showing 0.4, reading 0.4 changes nothing, but reading 0.7 makes the rest 0.7.
    if (!slot.holdsShape || weight != slot.shownWeight) slot.rest.x = weight;
}

void Puppet::ShowBlendShape(Slot& slot) {
    // When the keys stop, one last write brings back the rest weight and lets go of the shape.
    // From then on others can set it undisturbed.
    if (!slot.renderer || (!slot.pose.keyed && !slot.holdsShape)) return;
    slot.holdsShape = slot.pose.keyed;
    slot.shownWeight = slot.pose.value.x;
    slot.renderer->SetBlendShapeWeight(slot.shape, slot.shownWeight);
}

void Puppet::ShowPlacement(const Slot& slot) const {
    Object* object = slot.object.Get();
    // The object may be gone, or may have been moved out from under the root since `Bind`; then it
    // is no longer posed.
    if (!object || !object->IsAtOrBelow(*root_)) return;
    switch (slot.what->channel) {
        case Channel::Position: object->SetLocalPosition(slot.pose.value); break;
        case Channel::Rotation: object->SetLocalRotation(UnpackRotation(slot.pose.value)); break;
        default: object->SetLocalScale(slot.pose.value); break;
    }
}

void Puppet::ShowValue(const Slot& slot) const {
    // The first setter added for a property is the one that is called.
    const auto driver = std::ranges::find(drivers_, slot.what->property, &Driver::property);
    if (driver != drivers_.end()) driver->setter(slot.pose.value.x);
}

}  // namespace engine
