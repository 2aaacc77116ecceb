// What the files that make the tools share.
#pragma once

#include "game/gameplay/items/interactable_item.h"
#include "scenes/gameplay.h"

namespace scenes {

// Ways for a model to lie on the desk, as Euler angles.
inline constexpr Vec3 kOnItsBack{90, 0, 0};
inline constexpr Vec3 kOnItsSide{0, 0, 90};

/// Brings a barrel that the fist holds to bear on the crosshair, at a passenger's distance.
inline constexpr Vec3 kAimed{-3, -4, 0};

/// How a tool looks, on the desk and in the hand.
struct ToolLook {
    std::string name;
    std::string_view model;
    Vec3 lying;
    Vec3 held;        ///< Euler angles in the grip
    float scale = 1;  ///< on the desk
};

/// The thing to pick up, with its middle over `spot`.
InteractableItem& LayOut(Gameplay& gameplay, const ToolLook& look, Pose spot);

/// A tool in its two forms. `held` still needs its `Gun`, and then `Officer::AddWeapon`.
struct Tool {
    InteractableItem& item;
    Object& held;
};

Tool NewTool(Gameplay& gameplay, const ToolLook& look, Pose spot);

/// Makes the hand perform `gesture` whenever `sound` plays: a trigger as it starts, or a bool while it lasts.
void GestureWith(AudioSource& sound, const Officer& officer, const char* gesture);

// tools_guns.cpp
void AddWaterGun(Gameplay& gameplay, Pose spot);
void AddLaserGun(Gameplay& gameplay, Pose spot);
void AddSpringGlove(Gameplay& gameplay, Pose spot);
// tools_slingshot.cpp
void AddSlingshot(Gameplay& gameplay, Pose spot);
// tools_rides.cpp
/// Wherever a missile starts, it flies its stunts over `stage`, a place on open floor that faces the audience.
void AddMissile(Gameplay& gameplay, Pose spot, Pose stage);
void AddJetPack(Gameplay& gameplay, Pose spot);

}  // namespace scenes
