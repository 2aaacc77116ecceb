/*
 * Turns the description of a tool into an item that rests on the desk and a second object for the
 * officer's hand. It can also tie a hand gesture to a sound, by watching whether the source plays.
 */
#include "scenes/tools/tool_kit.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "scenes/items/item.h"

namespace scenes {
namespace {

class SoundGesture final : public Component {
public:
    Ref<AudioSource> sound;
    Ref<Animator> hand;
    const char* gesture = "";

private:
    void OnUpdate() override { Follow(sound->IsPlaying()); }
    void OnDisable() override { Follow(false); }

    void Follow(bool sounding) {
        // The exchange stores the new state and gives back the old, so the animator hears of
        // changes and not of every frame.
        if (std::exchange(sounding_, sounding) == sounding) return;
        hand->SetBool(gesture, sounding);
        if (sounding) hand->SetTrigger(gesture);
    }

    bool sounding_ = false;
};

}  // namespace

InteractableItem& LayOut(Gameplay& gameplay, const ToolLook& look, Pose spot) {
    Object& object = gameplay.items.NewChild(look.name);
    InteractableItem& item = MakeItem(object, look.model);
    item.normalScale = Vec3(look.scale);
    object.SetLocalScale(item.normalScale);
    // Turned at the origin and already scaled, so that the bounds below are offsets from the
    // object's own position.
    object.SetWorldPose({{}, spot.rotation * Euler(look.lying)});
    const Bounds bounds = item._innerCollider->WorldBounds();
    // With the middle at (0.1, 0.2, 0) and the lowest point at -0.05, the item shifts by -0.1 in X
    // and rises by 0.05: its middle is over the spot and its underside at the spot's height.
    object.SetPosition(spot.position - Flat(bounds.Center()) - kUp * bounds.min.y);
    return item;
}

Tool NewTool(Gameplay& gameplay, const ToolLook& look, Pose spot) {
    return {LayOut(gameplay, look, spot), gameplay.officer.NewHeldTool(look.name, look.model, {{}, Euler(look.held)})};
}

void GestureWith(AudioSource& sound, const Officer& officer, const char* gesture) {
    auto& cue = sound.GetObject().Add<SoundGesture>();
    cue.sound = sound;
    cue.hand = officer.hands.right.animator;
    cue.gesture = gesture;
}

}  // namespace scenes
