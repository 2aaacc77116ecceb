// The airliner's nose points along +Z, its floor lies at Y = 0, and its door is in the tail, at the origin.
#pragma once

#include <string_view>
#include <vector>

#include "art/furniture/assembly.h"
#include "art/kit/model.h"

namespace art {

inline constexpr float kCabinLength = 11;
inline constexpr float kDoorHalfWidth = 1.3f;
inline constexpr float kDoorHeight = 2.4f;
inline constexpr float kSill = -0.15f;  ///< Z of the floor's outer edge
inline constexpr float kGroundLevel = -1.8f;

/// "Interior", "Obstacles", and a marker for every seat and every place where something lies.
Model Cabin();
/// Two leaves, and the clips that swing them.
Model BackDoor();
/// "Wings" and "Tail", which the cabin looks out on; "Hull", "Undercarriage" and "Shadow", which it does not.
Model Airframe();

/// With the marker "Stairs", a box as large as its scale whose top is the way up.
Model Airport();
/// Long enough to slide 200 m past the airliner.
Model Runway();

/// Over both of those.
Model OpenSky();
/// A sky of its own, with clouds and fields that stream past by themselves.
Model ViewInFlight();

struct LooseThing {
    std::string_view file;
    Mesh mesh;
};

std::vector<LooseThing> LooseThings();

}  // namespace art
