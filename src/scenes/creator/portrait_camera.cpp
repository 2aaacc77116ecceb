#include "scenes/creator/portrait_camera.h"

#include <algorithm>
#include <array>

#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_rect.h"

namespace scenes::creator {
namespace {

constexpr float kResponse = 6;  ///< what is left of a move shrinks by a factor of e this many times a second

struct Framing {
    float height;  ///< of its middle, in metres
    Vec2 size;     ///< metres that must be in view
    float pitch;
};

/// By `Shot`.
constexpr std::array<Framing, 3> kFramings{{
    {0.96f, {1.4f, 2.6f}, 7},
    {1.6f, {0.7f, 1.1f}, 3},
    {1.58f, {0.54f, 0.78f}, 0},
}};

}  // namespace

void PortraitCamera::Show(Shot shot) {
    if (std::exchange(shot_, shot) != shot && shot != Shot::Figure) TurnCharacter();
}

void PortraitCamera::TurnCharacter() {
    spinner->spinDir = 0;
    turning_ = true;
}

void PortraitCamera::OnLateUpdate() {
    const float share = 1 - std::exp(-kResponse * Time().delta);
    Glide(share);
    turning_ = turning_ && spinner->spinDir == 0;
    if (turning_) spinner->character->SetRotation(Slerp(spinner->character->Rotation(), Euler(0, 180, 0), share));
}

void PortraitCamera::Glide(float share) {
    const Framing& framing = At(kFramings, shot_);
    const float stageAspect = std::max(stage->ScreenRect().Size().x, 1.0f) / Ui::ScreenSize().y;
    const float metresHigh = std::max(framing.size.y, framing.size.x / stageAspect);
    Object& eye = GetObject();
    const float distance = metresHigh / 2 / eye.Get<Camera>()->HalfExtent().y;
    const Quat rotation = Euler(framing.pitch, 0, 0);
    const Vec3 position = spinner->character->Position() + kUp * framing.height - rotation * kForward * distance;
    eye.SetWorldPose({Lerp(eye.Position(), position, share), Slerp(eye.Rotation(), rotation, share)});
}

}  // namespace scenes::creator
