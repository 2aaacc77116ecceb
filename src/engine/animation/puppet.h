#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/clip_set.h"
#include "engine/scene/callback.h"

namespace engine {

class Object;
class SkinnedMeshRenderer;

/// The strings from a set of clips to one tree of objects. A pose is made by `Take` and perhaps `Blend`, then shown.
///
/// A blend shape or a value is written only while a clip in the pose animates it; a blend shape then gets back the
/// weight that others last gave it. Objects that are missing, destroyed or moved out of the tree are passed over.
class Puppet {
public:
    /// What becomes of a position, rotation or scale that the pose leaves out but another clip of the set animates.
    enum class Unkeyed { Rests, Stays };

    /// Finds the objects by name, and notes where each rests. Those that were bound before keep their old rest.
    void Bind(Object& root, std::shared_ptr<const ClipSet> clips);
    bool IsBoundTo(const ClipSet& clips) const { return clips_.get() == &clips; }
    void Drive(std::string property, Callback<float> setter);

    /// Starts a pose with a clip of the set; -1 is the rest pose.
    void Take(int clip, float time);
    /// Makes `weight` of the pose that of another clip.
    void Blend(int clip, float time, float weight);
    /// Keeps the last pose, for `BlendKept`.
    void Keep();
    void BlendKept(float weight);
    void Show(Unkeyed unkeyed);

private:
    struct Quantity {
        Vec4 value;
        bool keyed = false;
    };

    struct Slot {
        const AnimationTrack* what = nullptr;
        Ref<Object> object;
        Ref<SkinnedMeshRenderer> renderer;
        int shape = -1;
        Vec4 rest;
        Quantity pose;
        Quantity other;  ///< what is being blended in
        Quantity kept;
        float shownWeight = 0;  ///< of a blend shape
        bool holdsShape = false;
    };

    struct Driver {
        std::string property;
        Callback<float> setter;
    };

    Slot NewSlot(Object& root, const AnimationTrack& what) const;
    void Sample(int clip, float time, Quantity Slot::*into);
    void Mix(Quantity Slot::*with, float weight);
    static void NoticeOthersWeight(Slot& slot);
    static void ShowBlendShape(Slot& slot);
    void ShowPlacement(const Slot& slot) const;
    void ShowValue(const Slot& slot) const;

    Ref<Object> root_;
    std::shared_ptr<const ClipSet> clips_;
    std::vector<Slot> slots_;
    std::vector<Driver> drivers_;
};

}  // namespace engine
