#pragma once

#include <string>
#include <vector>

#include "art/trinkets/trinket.h"

namespace art {

struct Ware {
    std::string file;
    Mesh mesh;
};

/// Each stands on the end of its handle, and is about 0.6 m long.
std::vector<Ware> Bats();
std::vector<Ware> Fruit();

/// Faces -Z. Its top nodes: "Stall"; "Table"; "Stand", with a marker for each slot; "Buttons", which holds "Rack 1" to
/// "Rack 7" and "Close Shop"; and "Obstacles", whose children are scaled unit boxes.
Model Booth();
/// Stands on the origin and faces -Z.
Model Till();
/// For a garment whose top lies on the origin, in a niche of the booth's stand, which it fills from its middle to the
/// wall.
Model Hanger();
/// Stands on the origin, and is so high that a small thing on it sits up in the middle of a niche.
Model Plinth();

}  // namespace art
