// The airliner and the world round it. Its nose points along +Z, its floor lies at Y = 0, and its door is in the tail,
// at the origin. It never moves: the scenery does.
#pragma once

#include <string>
#include <vector>

#include "scenes/scenes.h"

namespace engine {
class Animator;
class BoxCollider;
}  // namespace engine

namespace scenes {

/// Degrees from bottom to top, for which the boarding and departure shots are laid out.
inline constexpr float kAirlinerShotFieldOfView = 60;

/// Something that lies about in the cabin, asking to be thrown.
struct LooseThing {
    std::string name;
    std::string model;  ///< a path among the assets; the model stands on its origin
    Ref<Object> spot;   ///< on the surface where it starts
};

struct Airliner {
    Ref<Object> root;
    Ref<Object> airport;        ///< "AirportEnv": the apron, the stairs and the terminal
    Ref<Object> runway;         ///< slides past during the departure; with it and the airport off, the airliner flies
    Ref<Object> forwardSource;  ///< looks along the fuselage

    Ref<Object> door;            ///< "back door"; every collider that stands for it is at or below it
    Ref<Animator> doorAnimator;  ///< has the states "BackDoorOpen" and "BackDoorAnim", and brings their sounds
    Ref<Object> doorway;         ///< on the floor just inside the door
    Ref<Object> outside;         ///< in the air beyond it

    Ref<Object> entrance;  ///< on the stairs
    Ref<Object> aisle;
    std::vector<Ref<Object>> sitPoints;  ///< eight, the front row first, so that nobody has to pass a sitter
    Ref<BoxCollider> seatTrigger;        ///< the whole cabin
    std::vector<Ref<Object>> killAreas;

    Ref<Object> playerSpawn;                  ///< a metre above the floor, as a player's origin is, facing the seats
    std::vector<Ref<Object>> boardingShots;   ///< five
    std::vector<Ref<Object>> departureShots;  ///< four

    std::vector<LooseThing> looseThings;
    Ref<Object> batSpot;      ///< on the galley's counter, with room along its Z
    Ref<Object> returnPlace;  ///< on the same counter, for things that have left by the door
};

/// Adds all of it with its colliders, and builds the navigation mesh. Only while the scene is wired.
Airliner AddAirliner(World& world);

}  // namespace scenes
