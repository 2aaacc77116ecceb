#pragma once

#include <DetourNavMesh.h>

#include "engine/navigation/navigation.h"

namespace engine::navigation {

struct Scenery;

/// Fills `mesh` with where one can walk on `scenery`. A fault if that is nowhere.
void Bake(const Scenery& scenery, const NavMeshSettings& settings, dtNavMesh& mesh);

}  // namespace engine::navigation
