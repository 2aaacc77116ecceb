#include "game/gameplay/tools/x_ray.h"

#include "engine/render/camera.h"
#include "game/gameplay/checkpoint/crowd_manager.h"
#include "game/gameplay/flow/game_manager.h"

namespace game {

void XRay::OnEnable() {
    Crowd()->SetScanerCamera(GetObject().GetInChildren<Camera>(), scanType);
}

void XRay::OnDisable() {
    if (Crowd()) Crowd()->RemoveScanerCamera();  // the crowd may go first when the scene ends
}

}  // namespace game
