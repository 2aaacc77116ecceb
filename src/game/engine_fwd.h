// The engine's classes that the rules' headers only point at.
#pragma once

#include <memory>

namespace engine {

class Animator;
class AudioSource;
class BoxCollider;
class Button;
class Camera;
class ClipPlayer;
class Collider;
class DecalProjector;
class LookAtRig;
class Material;
class Mesh;
class MeshRenderer;
class NavMeshAgent;
class ParticleSystem;
class Renderer;
class Rigidbody;
class SkinnedMeshRenderer;
class Texture;
struct Collision;
struct Sound;

}  // namespace engine
