#include "engine/animation/look_at_rig.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

/// Between these degrees of yaw the rig loses interest, so that a target behind it does not whip it from side to side.
constexpr float kStartsToGiveUp = 110;
constexpr float kHasGivenUp = 150;

}  // namespace

void LookAtRig::OnDisable() {
    if (!IsSuspended()) TakeTurnOff();
    turn_ = {};
    turned_ = false;
}

void LookAtRig::BeforePosing(float /*seconds*/) {
    if (IsSuspended()) {
        resuming_ = turned_;
        return;
    }
    if (resuming_) shown_ = bone->LocalRotation();
    TakeTurnOff();
}

void LookAtRig::AfterPosing(float seconds) {
    if (IsSuspended()) return;
    animated_ = bone->LocalRotation();
    // Whatever had the bone meanwhile, such as a ragdoll, left it somewhere: go on from there.
    if (std::exchange(resuming_, false)) turn_ = glm::conjugate(animated_) * shown_;
    turn_ = Slerp(turn_, WantedTurn(), 1 - std::exp(-agility * seconds));
    bone->SetLocalRotation(glm::normalize(animated_ * turn_));
    shown_ = bone->LocalRotation();
    turned_ = true;
}

bool LookAtRig::IsSuspended() {
    if (!bone) return true;
    if (!animator_) animator_ = bone->GetInParents<Animator>();
    return animator_ && !animator_->IsEnabled();
}

void LookAtRig::TakeTurnOff() {
    if (turned_ && bone->LocalRotation() == shown_) bone->SetLocalRotation(animated_);
}

Quat LookAtRig::WantedTurn() const {
    if (!target) return {};
    const Vec3 toTarget = glm::conjugate(bone->Rotation()) * (target->Position() - bone->Position());
    const float yaw = Degrees(std::atan2(toTarget.x, toTarget.z));
    const float pitch = Degrees(std::atan2(-toTarget.y, glm::length(Flat(toTarget))));
    const float share = Clamp01(weight) * SmoothStep(kHasGivenUp, kStartsToGiveUp, std::abs(yaw));
    return Euler(std::clamp(pitch, -maxPitch, maxPitch) * share, std::clamp(yaw, -maxYaw, maxYaw) * share, 0);
}

}  // namespace engine
