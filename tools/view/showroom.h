#pragma once

#include <vector>

#include "engine/animation/puppet.h"
#include "engine/scene/object.h"
#include "options.h"

namespace view {

/// The models that the options name, placed and dressed in the current world.
class Showroom {
public:
    explicit Showroom(const Options& options);

    /// How many different poses the clip and the blend shapes ask for.
    int MomentCount() const;
    void Show(int moment);
    engine::Bounds Bounds() const;

private:
    void Place(std::string argument);
    void Wear(engine::Object& garment, const std::string& bone);
    void LoadClip(std::string argument);
    void SetProperty(std::string argument);
    void SetShape(std::string argument, int moment);
    void Turn(std::string argument);
    void Hide(std::string argument);
    /// The model that a leading "N/" picks, which is cut off; or else all.
    std::vector<engine::Object*> Pick(std::string& argument) const;

    const Options& options_;
    std::vector<engine::Object*> models_;
    std::vector<engine::Puppet> puppets_;  ///< one for each model, when there is a clip
    std::vector<float> times_;
    std::vector<std::pair<engine::Object*, engine::Quat>> unturned_;
};

}  // namespace view
