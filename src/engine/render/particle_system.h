#pragma once

#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/random.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite_shapes.h"

namespace engine {

class Mesh;
struct Triangles;

/// Sprays sprites or small meshes along its object's Z axis. Each particle pops up to its size and shrinks away at
/// the end of its life. An effect of several kinds is a system with further systems on its children.
class ParticleSystem final : public Drawable {
public:
    /// Each particle draws its own value between these.
    struct Range {
        float min = 0;
        float max = min;
    };

    // When
    bool playOnEnable = false;
    int burst = 0;       ///< particles at the start of each run
    float rate = 0;      ///< particles a second during a run
    float duration = 1;  ///< seconds that a run lasts; one without a rate is over with its burst
    bool looping = false;
    int maxParticles = 256;

    // How they move
    Range lifetime{0.5f, 0.8f};  ///< seconds
    Range speed{1, 2};           ///< metres a second
    float spread = 180;          ///< degrees off the axis: 0 is a jet, 180 a ball
    float radius = 0;            ///< metres round the object within which they start
    float gravity = 0;           ///< metres a second squared, down; negative rises
    float drag = 0;              ///< how fast speed fades, per second
    float spin = 0;              ///< the most degrees a second; with any, each also starts turned at random
    bool followsObject = false;  ///< they move with the object instead of staying behind in the world

    // How they look
    Range size{0.1f, 0.2f};             ///< metres across; for a mesh, its scale
    float growth = 1;                   ///< the size at the end of life, as a multiple of that at the start
    float stretch = 0;                  ///< a sprite is drawn as long as the way it goes in so many seconds
    std::vector<Color> colors{kWhite};  ///< each takes one at random
    Color endTint = kWhite;             ///< multiplies the colour by the end of life; an alpha of 0 fades out
    bool additive = false;              ///< adds light instead of covering
    SpriteShape shape = SpriteShape::Puff;
    std::shared_ptr<const Texture> texture;  ///< replaces the shape
    std::shared_ptr<const Mesh> mesh;        ///< replaces the sprite: solid, lit and tumbling; keep it tiny

    // These also act on the systems of the active objects below.

    /// Starts a run, unless the object is inactive. A loop that is running just goes on.
    void Play();
    /// Ends the run; the particles live out their lives.
    void Stop();
    /// Removes the particles at once.
    void Clear();

    /// During a run, and for as long as particles remain.
    bool IsPlaying() const { return state_->emitting || ParticleCount() > 0; }
    bool IsEmitting() const { return state_->emitting; }
    int ParticleCount() const { return static_cast<int>(state_->particles.size()); }

    void Submit(DrawList& list) override;
    void Rehearse(DrawList& list) override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Vec3 axis;  ///< about which a mesh tumbles
        Color color;
        float age = 0;
        float lifetime = 0;
        float size = 0;
        float angle = 0;
        float spin = 0;
    };

    struct State {
        std::vector<Particle> particles;
        Random random{0};
        Vec3 lastPosition;
        float elapsed = 0;
        float owed = 0;  ///< the part of a particle that the rate has earned so far
        bool emitting = false;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    void BeginRun();
    void Stream(float seconds);
    void Emit(Vec3 origin, float age);
    void Advance(Particle& particle, float seconds) const;

    Particle Shown(Particle particle) const;
    Triangles& BeginSprites(DrawList& list, float distance) const;
    void AddSprite(Triangles& triangles, const Particle& particle, const Pose& eye) const;
    void AddMesh(Triangles& triangles, const Particle& particle) const;

    Transient<State> state_;
};

}  // namespace engine
