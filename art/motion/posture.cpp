/*
 * Turns a Posture into local bone poses. HalfFigure poses the trunk and then the right limbs by
 * reaching for a wrist and an ankle; Solve runs it once as it is and once mirrored, and copies the
 * mirrored right limbs over to the left. Within a run parents must be settled before children,
 * because a bone's local rotation is worked out from where its parent stands at that moment. The
 * spin about the origin comes last.
 */
#include "art/motion/posture.h"

#include <string>

#include "art/figure/skeleton.h"
#include "art/posing/limb.h"

namespace art::motion {
namespace {

using engine::Pose;
using figure::BoneIndex;
using figure::Joint;
using posing::OnSide;

// The edges that a foot rolls over, from the point of the sole under the ankle.
constexpr Vec3 kToe{0, 0, 0.18f};
constexpr Vec3 kHeel{0, 0, -0.06f};

// Used as a rotation in the figure's space: multiplied on the right of a turn, it makes a turn of
// nothing leave the bone as it rests.
Quat RestRotation(std::string_view bone) {
    return figure::Bones()[BoneIndex(bone)].rest.rotation;
}

// The lengths are measured between the resting joints, so the limbs follow the proportions of the
// skeleton.
posing::Limb LimbBetween(std::string_view root, std::string_view hinge, std::string_view end) {
    return {glm::distance(Joint(root), Joint(hinge)), glm::distance(Joint(hinge), Joint(end))};
}

// Finds the ankle by rolling the foot about its toe or heel, so that edge stays where it was on
// the floor. With no roll the pivot cancels out and the ankle is at its resting height above the
// foot. The resting x is left out because leg.foot already says how far to the side the foot
// stands.
Vec3 Ankle(const Leg& leg) {
    const Vec3 pivot = leg.roll > 0 ? kToe : kHeel;
    const Vec3 ankle{0, Joint("RightFoot").y, Joint("RightFoot").z};
    return leg.foot + Euler(0, leg.toeOut, 0) * (pivot + Euler(leg.roll, 0, 0) * (ankle - pivot));
}

/// Poses the trunk and the right limbs, parents first.
class HalfFigure {
public:
    /// For a `side` of -1 the posture is mirrored, so that its left limbs are worked out on the right.
    HalfFigure(Posture posture, float side) : side_(side) {
        // Starts from the resting pose, so bones that aren't posed below keep it. The trunk goes
        // first because the arm hangs on the chest and the leg on the hips.
        for (int bone = 0; bone < std::ssize(figure::Bones()); ++bone) locals_.push_back(figure::LocalRest(bone));
        PoseTrunk(posture);
        PoseArm(posture.ArmOn(side), posture.support);
        PoseFingers(posture.ArmOn(side).fingers);
        PoseLeg(posture.LegOn(side));
    }

    const std::vector<Pose>& Locals() const { return locals_; }

private:
    // Walks up to the root on every call and keeps no cache, so it sees a parent's new rotation at
    // once.
    Pose World(int bone) const {
        if (bone < 0) return {};
        const Pose parent = World(figure::Bones()[bone].parent);
        return {parent.position + parent.rotation * locals_[bone].position, parent.rotation * locals_[bone].rotation};
    }
    Pose World(std::string_view bone) const { return World(BoneIndex(bone)); }

    /// Gives a bone its rotation in the figure's space.
    void Aim(std::string_view bone, Quat rotation) {
        const int index = BoneIndex(bone);
        // Takes the parent's present rotation out of the wanted one. If the parent is turned
        // afterwards, this bone is carried along and loses its aim.
        locals_[index].rotation = glm::inverse(World(figure::Bones()[index].parent).rotation) * rotation;
    }
    /// Turns a bone about its own axes.
    void Turn(std::string_view bone, Quat turn) { locals_[BoneIndex(bone)].rotation *= turn; }
    // For the trunk's angles alone: the limbs are already written as right ones and need no
    // mirroring.
    Quat Sided(Vec3 angles) const { return OnSide(Euler(angles), side_); }

    void PoseTrunk(const Posture& posture) {
        constexpr float kNeckShare = 0.4f;
        locals_[BoneIndex("Hips")].position = OnSide(posture.hips, side_);
        Aim("Hips", Sided(posture.pelvis) * RestRotation("Hips"));
        // Half the bend goes to the spine and half to the chest, so 10 degrees become 5 and 5. The
        // head's angles are shared 0.4 to 0.6 with the neck: 20 become 8 and 12.
        Turn("Spine", Sided(posture.torso / 2.0f));
        Turn("Chest", Sided(posture.torso / 2.0f));
        Turn("Neck", Sided(posture.head * kNeckShare));
        Turn("Head", Sided(posture.head * (1 - kNeckShare)));
    }

    void PoseArm(const Arm& arm, const Support& support) {
        constexpr float kShrugPerMetre = 42;  // a shoulder follows a hand that is lifted above it
        constexpr float kHunchPerMetre = 30;  // or that reaches forwards
        const Pose chest = World("Chest");
        // Clamped at zero, so a hand below or behind the shoulder joint doesn't pull the shoulder
        // down or back. A hand 0.1 m above it raises the shoulder by 4.2 degrees.
        const Vec3 lift = glm::max(arm.wrist - Joint("RightUpperArm"), 0.0f);
        const Quat shrug = Euler(0, -lift.z * kHunchPerMetre, arm.shrug + lift.y * kShrugPerMetre);
        Aim("RightShoulder", chest.rotation * shrug * RestRotation("RightShoulder"));

        // The wrist's offset from the resting chest is turned and moved with the posed chest, so a
        // hand on the heart stays there when the torso bows.
        const Vec3 carried = chest.position + chest.rotation * (arm.wrist - Joint("Chest"));
        // The shoulder must be aimed before this line, since it moves the root of the upper arm
        // from which the reach is measured. At a support weight of 1 the carried place no longer
        // counts.
        const Vec3 reach = Lerp(carried, support.place, support.weight) - World("RightUpperArm").position;
        const auto [upper, lower] =
            LimbBetween("RightUpperArm", "RightLowerArm", "RightHand").Reach(reach, chest.rotation * arm.elbow);
        // The forearm takes half the twist and the hand all of it, which spreads the turn over two
        // joints. At 65 degrees the forearm turns by 32.5 and the hand by 32.5 more.
        const Quat halfTwist = AngleAxis(-arm.twist / 2, kUp);
        const Quat free = lower * halfTwist * halfTwist * AngleAxis(-arm.bend, kForward);
        const Quat flatOnFloor = Euler(0, 20, 0) * LookRotation(-kRight, kForward);
        Aim("RightUpperArm", upper);
        Aim("RightLowerArm", lower * halfTwist);
        Aim("RightHand", engine::Slerp(free, flatOnFloor, support.weight));
    }

    void PoseFingers(const Fingers& fingers) {
        const auto curl = [this](const std::string& digit, float amount, Vec3 knuckle, Vec3 middle) {
            Turn("Right" + digit + "1", Euler(knuckle * amount));
            Turn("Right" + digit + "2", Euler(middle * amount));
        };
        // The angles are those of a full clench and are scaled by the amount. A negative amount
        // bends the digit back: -0.1 opens the index knuckle by 7.5 degrees.
        curl("Index", fingers.index, {-8, 0, -75}, {0, 0, -95});
        curl("Fingers", fingers.others, {0, 0, -75}, {0, 0, -95});
        curl("Thumb", fingers.thumb, {-15, 0, -35}, {-45, 0, -20});
    }

    void PoseLeg(const Leg& leg) {
        const Vec3 reach = Ankle(leg) - World("RightUpperLeg").position;
        // The cross product keeps the knee in front whatever the leg does: a reach straight down
        // gives a pole that points forwards, and a reach straight ahead gives one that points up.
        // Turning the right axis first swings the knee out with the toes.
        const Vec3 pole = glm::cross(reach, Euler(0, leg.toeOut + leg.kneeOut, 0) * kRight);
        const auto [upper, lower] = LimbBetween("RightUpperLeg", "RightLowerLeg", "RightFoot").Reach(reach, pole);
        Aim("RightUpperLeg", upper);
        Aim("RightLowerLeg", lower);
        // The foot is aimed in the figure's space, so the sole keeps its angle to the floor
        // however the shin leans.
        Aim("RightFoot", Euler(leg.roll, leg.toeOut, 0) * RestRotation("RightFoot"));
    }

    float side_;
    std::vector<Pose> locals_;
};

}  // namespace

// Moved, Bent and With work on a copy, so the shared arm constants can be varied freely in a
// chain.
Arm Arm::Moved(Vec3 offset) const {
    Arm changed = *this;
    changed.wrist += offset;
    return changed;
}

Arm Arm::Bent(float degrees) const {
    Arm changed = *this;
    changed.bend = degrees;
    return changed;
}

Arm Arm::With(Fingers shape) const {
    Arm changed = *this;
    changed.fingers = shape;
    return changed;
}

// Writes the pelvis along with the place, so a call without angles sets it back to zero.
Posture& Posture::Hips(Vec3 place, Vec3 angles) {
    return Set(hips, place).Set(pelvis, angles);
}

Posture& Posture::Weight(float side) {
    // At -1 the hips go 5 cm left and 8 mm down. The pelvis yaws by -3 and rolls by -5 while the
    // torso answers with 3 and 7, which leaves the chest facing front with a roll of about 2.
    return Shift({0.05f * side, -0.008f * std::abs(side), 0}, {0, 3 * side, 5 * side}).Torso({0, -3 * side, -7 * side});
}

std::vector<Pose> Solve(Posture posture) {
    std::vector<Pose> locals = HalfFigure(posture, 1).Locals();
    // In the mirrored posture the left limbs take the place of the right ones, so one set of limb
    // code serves both sides.
    const HalfFigure left(posture, -1);
    for (int bone = 0; bone < std::ssize(locals); ++bone) {
        // Only the rotations are copied to the twin; its position stays at rest, as for the other
        // limb bones. Trunk bones aren't matched and keep the result of the first pass.
        if (figure::Bones()[bone].name.starts_with("Right"))
            locals[figure::TwinBone(bone)].rotation = OnSide(left.Locals()[bone].rotation, -1);
    }
    // Spinning comes after the limbs are solved, so planted hands and feet turn with the body and
    // their targets needn't know about it.
    Pose& hips = locals[BoneIndex("Hips")];
    const Quat spin = AngleAxis(posture.spin, kUp);
    hips = {spin * hips.position, spin * hips.rotation};
    return locals;
}

}  // namespace art::motion
