/*
 * Turns a Spray value into a new child object with a ParticleSystem, copying the look and motion
 * across and working out from the burst, rate and lifetime whether it loops and how many particles
 * it may hold.
 */
#include "scenes/effects/spray.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/assets/assets.h"

namespace scenes {

ParticleSystem& AddSpray(Object& parent, std::string name, const Spray& spray, Pose pose) {
    constexpr int kOverlappingBursts = 2;
    ParticleSystem& system = parent.NewChild(std::move(name), pose.position, pose.rotation).Add<ParticleSystem>();
    system.shape = spray.shape;
    if (!spray.picture.empty())
        system.texture = Service<Assets>().LoadTexture(fmt::format("textures/effects/{}.png", spray.picture));
    system.burst = spray.burst;
    system.rate = spray.rate;
    system.looping = spray.rate > 0;
    // Room for two whole bursts, the most that the rate can keep alive at once, and one spare. A
    // burst of 9 without a rate gives 18 + 0 + 1 = 19; a rate of 40 with lifetimes up to 0.14 s
    // gives 0 + 6 + 1 = 7.
    system.maxParticles =
        spray.burst * kOverlappingBursts + static_cast<int>(std::ceil(spray.rate * spray.lifetime.max)) + 1;
    system.lifetime = spray.lifetime;
    system.speed = spray.speed;
    system.size = spray.size;
    system.growth = spray.growth;
    system.spread = spray.spread;
    system.radius = spray.radius;
    system.gravity = spray.gravity;
    system.drag = spray.drag;
    system.spin = spray.spin;
    system.stretch = spray.stretch;
    system.colors = spray.colors;
    system.endTint = spray.endTint;
    system.additive = spray.additive;
    system.followsObject = spray.followsObject;
    system.playOnEnable = spray.playOnEnable;
    return system;
}

}  // namespace scenes
