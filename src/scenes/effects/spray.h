#pragma once

#include <string_view>
#include <vector>

#include "engine/render/particle_system.h"
#include "scenes/scenes.h"

namespace scenes {

inline constexpr Color kFadeOut{1, 1, 1, 0};

/// One kind of particle, written as a single value. The fields mean what those of `ParticleSystem` do.
struct Spray {
    SpriteShape shape = SpriteShape::Puff;
    std::string_view picture;  ///< in textures/effects, without the extension; replaces the shape
    int burst = 0;
    float rate = 0;  ///< with any, it runs until it is stopped
    ParticleSystem::Range lifetime{0.5f};
    ParticleSystem::Range speed{0};
    ParticleSystem::Range size{0.1f};
    float growth = 1;
    float spread = 180;
    float radius = 0;
    float gravity = 0;
    float drag = 0;
    float spin = 0;
    float stretch = 0;
    std::vector<Color> colors{kWhite};
    Color endTint = kWhite;
    bool additive = false;
    bool followsObject = false;
    bool playOnEnable = false;
};

/// A new child of `parent` that sprays along its Z axis. Below another system, it plays and stops with that one.
ParticleSystem& AddSpray(Object& parent, std::string name, const Spray& spray, Pose pose = {});

}  // namespace scenes
