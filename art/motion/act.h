// From postures to clips, and the signs of life that every clip gets.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "art/kit/model.h"
#include "art/motion/posture.h"
#include "art/posing/keys.h"

namespace art::motion {

using Keys = posing::Keys<Posture>;
using posing::During, posing::Swing;

/// One clip in the making: a posture for every moment, built up in layers.
class Act {
public:
    /// Changes the posture of so many seconds in.
    using Layer = std::function<void(Posture&, float seconds)>;

    /// Plays the keys, with the head and arms trailing after them, and breathes and blinks.
    Act(std::string name, const Keys& keys);
    /// A loop that stands at ease until layers say otherwise.
    Act(std::string name, float seconds);

    Act& Add(Layer layer);
    /// Moves the mouth, and the head and brows with the stresses, throughout.
    Act& Speaking(float syllablesPerSecond = 6);
    /// Moves the whole finished figure by this pose at each moment, as something that it sits on would.
    Act& CarriedBy(std::function<engine::Pose(float seconds)> carrier);
    /// Blows a bone up, as a cartoon does with whatever comes at the viewer.
    Act& Swelling(std::string bone, const Curve<Vec3>& scale);
    Act& Event(float time, std::string name);

    Clip Record() const;

private:
    void Breathe();
    void Blink();
    /// The rate nearest to `hertz` that fits the clip a whole number of times.
    float Fitted(float hertz) const;

    Clip clip_;
    std::vector<Layer> layers_;
    std::function<engine::Pose(float)> carrier_;
};

/// The skeleton and a token body with the expression shapes: what clips need in a file of their own.
Model EmptyFigure();

}  // namespace art::motion
