/*
 * Simulates particles in the late update and turns them into sprites or mesh triangles at submit.
 * BeginRun opens a run, Stream emits while it lasts, and Advance moves what is alive. Drawing
 * works on copies made by Shown, so the stored particles keep their birth size and colour.
 * Positions and velocities are kept in world space, or in the object's space when followsObject is
 * set, and Emit, Advance and Shown must agree on which.
 */
#include "engine/render/particle_system.h"

#include <cmath>

#include "engine/render/draw_list.h"
#include "engine/render/limits.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Shares of a particle's life.
constexpr float kGrownAt = 0.08f;
// From here a particle shrinks towards nothing at the end of its life: one that lives 2 s starts
// at 1.3 s.
constexpr float kShrinksFrom = 0.65f;

/// Evenly spread over the directions within so many degrees of Z.
Vec3 InCone(Random& random, float degrees) {
    // Equal slices of a sphere's height have equal area, so an even z gives even directions. 180
    // degrees reaches down to -1, the whole sphere. The max below keeps rounding from putting a
    // negative number under the root.
    const float z = random.Range(std::cos(Radians(degrees)), 1.0f);
    const float turn = random.Range(0.0f, 2 * kPi);
    return {Vec2(std::cos(turn), std::sin(turn)) * std::sqrt(std::max(1 - z * z, 0.0f)), z};
}

Vec3 AnyDirection(Random& random) {
    return InCone(random, 180);
}

float Draw(Random& random, ParticleSystem::Range range) {
    return random.Range(range.min, range.max);
}

/// Bright from above, violet from below.
Color Shade(Vec3 normal) {
    constexpr Vec3 kToLight{-0.4f, 0.85f, -0.35f};
    return Lerp(Rgb(0xA8A0C0), kWhite, 0.6f + 0.5f * glm::dot(normal, kToLight));
}

}  // namespace

void ParticleSystem::Play() {
    GetObject().ForEachInChildren<ParticleSystem>(Among::Active, [](ParticleSystem& system) { system.BeginRun(); });
}

void ParticleSystem::Stop() {
    GetObject().ForEachInChildren<ParticleSystem>(Among::Active,
                                                  [](ParticleSystem& system) { system.state_->emitting = false; });
}

void ParticleSystem::Clear() {
    GetObject().ForEachInChildren<ParticleSystem>(Among::Active,
                                                  [](ParticleSystem& system) { system.state_->particles.clear(); });
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    if (playOnEnable) BeginRun();
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    state_->emitting = false;
    state_->particles.clear();
}

void ParticleSystem::BeginRun() {
    State& state = *state_;
    // A run that does not loop starts over when played again, and particles from before live on
    // beside the new ones.
    if (!IsRunning() || (state.emitting && looping)) return;
    // Room for the full count up front spares allocations while emitting. A negative limit would
    // turn into a huge size without the max.
    state.particles.reserve(std::max(maxParticles, 0));
    state.random = Random(Dice().Bits());
    state.lastPosition = GetObject().Position();
    state.elapsed = 0;
    state.emitting = true;
}

void ParticleSystem::OnLateUpdate() {
    const float seconds = Time().delta;
    // A step of zero must not reach Stream: elapsed would stay 0 and the burst would fire again in
    // the next frame.
    if (!IsPlaying() || seconds <= 0) return;
    // The old ones move before new ones are added, because Emit already advances each newcomer by
    // its own age.
    for (Particle& particle : state_->particles) Advance(particle, seconds);
    std::erase_if(state_->particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (state_->emitting) Stream(seconds);
}

void ParticleSystem::Stream(float seconds) {
    State& state = *state_;
    const Vec3 position = GetObject().Position();
    // The burst waits until now, so that an effect may be played first and put in its place afterwards.
    if (state.elapsed == 0) {
        // Otherwise the first streamed particles would be strung out from where the object stood
        // when the run began.
        state.lastPosition = position;
        for (int i = 0; i < burst; ++i) Emit(position, 0);
    }
    // Each starts where and when it was due, or a fast stream would come in clumps.
    for (state.owed += rate * seconds; state.owed >= 1 && rate > 0; --state.owed) {
        // At a rate of 100 and a step of 0.05 s, 5 are owed: the first is 0.04 s old and starts
        // 0.8 of the way back to the last position, the fifth is new and starts at the current
        // one.
        const float age = (state.owed - 1) / rate;
        Emit(Lerp(position, state.lastPosition, age / seconds), age);
    }
    state.lastPosition = position;
    state.elapsed += seconds;
    // Back at 0, the next frame counts as a start and fires the burst again.
    if (looping && state.elapsed >= duration) state.elapsed = 0;
    if (!looping && (state.elapsed >= duration || rate <= 0)) state.emitting = false;
}

void ParticleSystem::Emit(Vec3 origin, float age) {
    // Those over the limit are lost, not postponed, since Stream counts them as paid all the same.
    if (ParticleCount() >= maxParticles) return;
    Random& random = state_->random;
    Particle& particle = state_->particles.emplace_back();
    // In the object's space the cone already points along Z; Shown applies the rotation later. In
    // world space the rotation at birth is final.
    const Quat facing = followsObject ? Quat() : GetObject().Rotation();
    particle.position = AnyDirection(random);
    // An even draw of the distance, not of the volume, gathers the starts towards the middle.
    particle.position *= random.Range(0.0f, radius);
    if (!followsObject) particle.position += origin;
    particle.velocity = facing * InCone(random, spread);
    particle.velocity *= Draw(random, speed);
    particle.axis = AnyDirection(random);
    particle.color = colors.empty() ? kWhite : colors[random.Index(colors.size())];
    particle.lifetime = Draw(random, lifetime);
    particle.size = Draw(random, size);
    particle.angle = spin == 0 ? 0 : random.Range(0.0f, 360.0f);
    particle.spin = random.Range(-spin, spin);
    Advance(particle, age);
}

void ParticleSystem::Advance(Particle& particle, float seconds) const {
    // Gravity pulls down in the world, so for particles in the object's space the world's up is
    // turned back into that space.
    const Vec3 up = followsObject ? glm::conjugate(GetObject().Rotation()) * kUp : kUp;
    // Dividing by the drag, unlike subtracting it, cannot reverse the motion however long the
    // step: a drag of 2 over 0.5 s halves the speed.
    particle.velocity = (particle.velocity - up * (gravity * seconds)) / (1 + drag * seconds);
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
    particle.age += seconds;
}

void ParticleSystem::Submit(DrawList& list) {
    if (state_->particles.empty()) return;
    const Pose& eye = list.View().pose;
    // The whole system is sorted by its object's distance; its particles are drawn in the order
    // they are stored.
    Triangles& triangles = BeginSprites(list, glm::distance(eye.position, GetObject().Position()));
    for (const Particle& particle : state_->particles) {
        mesh ? AddMesh(triangles, Shown(particle)) : AddSprite(triangles, Shown(particle), eye);
    }
}

void ParticleSystem::Rehearse(DrawList& list) {
    BeginSprites(list, 0).AddSprite({}, {}, {}, {});
}

/// The particle in the world, with the size and colour of its age.
ParticleSystem::Particle ParticleSystem::Shown(Particle particle) const {
    // The velocity is turned as well, because AddSprite takes the direction of its streak from it.
    if (followsObject) {
        particle.position = GetObject().Position() + GetObject().Rotation() * particle.position;
        particle.velocity = GetObject().Rotation() * particle.velocity;
    }
    const float life = InverseLerp(0, particle.lifetime, particle.age);
    const float pop = Lerp(0.5f, 1.0f, life / kGrownAt);
    // What fades away need not shrink as well.
    const float shrink = Lerp(1.0f, SmoothStep(1, kShrinksFrom, life), mesh ? 1 : endTint.a);
    // Growth is quick at first and then slows: at half of life 0.75 of it is done, so a growth of
    // 3 gives 2.5 times the size. The tint below lags instead, with a quarter done by then.
    particle.size *= Lerp(1.0f, growth, life * (2 - life)) * pop * shrink;
    particle.color *= Lerp(kWhite, endTint, life * life);
    return particle;
}

Triangles& ParticleSystem::BeginSprites(DrawList& list, float distance) const {
    // The last of the opaque queues, just before the decals.
    if (mesh) return list.AddSprites(SpriteShader::Solid, nullptr, kDecalQueue - 1, distance);
    return list.AddSprites(additive ? SpriteShader::Additive : SpriteShader::Blended,
                           texture ? texture.get() : &TextureOf(shape), kBlendedQueue, distance);
}

void ParticleSystem::AddSprite(Triangles& triangles, const Particle& particle, const Pose& eye) const {
    const float half = particle.size / 2;
    const Vec3 sight = Normalized(particle.position - eye.position);
    // Only motion across the line of sight stretches a sprite. At 5 m/s across and a stretch of
    // 0.1, a sprite of 0.2 m becomes 0.7 m long.
    const Vec3 streak = (particle.velocity - sight * glm::dot(particle.velocity, sight)) * stretch;
    // Without stretch, or flying straight along the line of sight, there is no streak to follow,
    // and the sprite faces the camera, turned by its own angle.
    if (const Vec3 along = Normalized(streak); along != Vec3()) {
        triangles.AddSprite(particle.position, glm::cross(along, sight) * half, along * half + streak / 2.0f,
                            Pack(particle.color));
    } else {
        const Quat turn = eye.rotation * AngleAxis(particle.angle, kForward);
        triangles.AddSprite(particle.position, turn * kRight * half, turn * kUp * half, Pack(particle.color));
    }
}

void ParticleSystem::AddMesh(Triangles& triangles, const Particle& particle) const {
    if (mesh->subMeshes.empty()) return;
    const Mat3 turn = glm::mat3_cast(AngleAxis(particle.angle, particle.axis));
    // All particles share one vertex list, so the mesh's indices are shifted by what is there
    // already.
    const std::uint32_t first = triangles.VertexCount();
    for (std::size_t i = 0; i < mesh->positions.size(); ++i) {
        Color color = mesh->colors.empty() ? particle.color : particle.color * FromLinear(mesh->colors[i]);
        if (!mesh->normals.empty()) color *= Shade(turn * mesh->normals[i]);
        triangles.vertices.push_back({particle.position + turn * mesh->positions[i] * particle.size, {}, Pack(color)});
    }
    for (const std::uint32_t index : mesh->indices) triangles.indices.push_back(first + index);
}

}  // namespace engine
