// The controls by which a passenger is posed. Both arms and both legs are written as if they were the right one, so +X
// is always outwards. Angles are (pitch, yaw, roll): + bows, + turns right, + leans left.
#pragma once

#include <vector>

#include "art/kit/basics.h"

namespace art::motion {

/// Each from 0 (straight) to 1 (clenched).
struct Fingers {
    float index = 0.15f;
    float others = 0.28f;
    float thumb = 0.3f;
};

inline constexpr Fingers kOpen{-0.1f, -0.05f, 0};
inline constexpr Fingers kFist{1, 1, 1};
inline constexpr Fingers kPointing{-0.1f, 1, 0.9f};
inline constexpr Fingers kThumbUp{1, 1, -0.4f};

/// Hangs clear of the stoutest belly by default.
struct Arm {
    Vec3 wrist{0.305f, 0.82f, 0.045f};  ///< where it would be on a figure at rest; the chest carries it
    Vec3 elbow{0.6f, 0, -1};            ///< the way it sticks out
    float twist = -10;                  ///< with the forearm held out: 0 thumb up, 90 palm up, -90 palm down
    float bend = 6;                     ///< of the wrist, towards the palm
    Fingers fingers;
    float shrug = 0;  ///< degrees by which the shoulder rises

    Arm Moved(Vec3 offset) const;
    Arm Bent(float degrees) const;
    Arm With(Fingers shape) const;
};

/// Hands that lean on the floor stay where they are, whatever the chest does.
struct Support {
    Vec3 place{0.3f, 0.04f, 0};  ///< of the wrist, in the figure's space
    float weight = 0;            ///< 0 free, 1 planted
};

struct Leg {
    Vec3 foot{0.125f, 0, 0};  ///< the point of the sole under the ankle when it is flat, in the figure's space
    float roll = 0;           ///< degrees: + up on the toes, - back on the heel; either stays where it was
    float toeOut = 9;
    float kneeOut = 0;  ///< beyond the way the toes point
};

/// Weights of the expression shapes, 0..1. Those from `happy` on are whole faces, which don't mix with one another.
struct Face {
    float blink = 0, wink = 0, squint = 0, wide = 0;
    float browsUp = 0, browsSad = 0, browsAngry = 0, browUp = 0;
    float talkA = 0, talkE = 0, talkO = 0, talkU = 0, talkM = 0;
    float smile = 0, frown = 0, smirk = 0, grin = 0, tongue = 0, puff = 0;
    float happy = 0, sad = 0, angry = 0, confused = 0, amazed = 0, pain = 0, scared = 0, dizzy = 0, smug = 0;
};

inline constexpr Vec3 kStandingHips{0, 0.876f, 0};

/// Stands at ease by default. The setters chain.
struct Posture {
    Vec3 hips = kStandingHips;
    Vec3 pelvis;  ///< angles in the figure's space
    Vec3 torso;   ///< angles on top of the pelvis
    Vec3 head;    ///< angles on top of the torso
    Arm leftArm, rightArm;
    Support support;
    Leg leftLeg, rightLeg;
    Face face{.smile = 0.3f};
    float spin = 0;  ///< degrees by which all of this is turned about the origin

    Posture& Hips(Vec3 place, Vec3 angles = {});
    /// Moves the hips from where they stand at ease.
    Posture& Shift(Vec3 offset, Vec3 angles = {}) { return Hips(kStandingHips + offset, angles); }
    /// Puts the weight on the left (-1) or right (+1) leg, the shoulders answering the hips.
    Posture& Weight(float side);
    Posture& Torso(Vec3 angles) { return Set(torso, angles); }
    Posture& Head(Vec3 angles) { return Set(head, angles); }
    Posture& Left(const Arm& arm) { return Set(leftArm, arm); }
    Posture& Right(const Arm& arm) { return Set(rightArm, arm); }
    Posture& Arms(const Arm& arm) { return Left(arm).Right(arm); }
    Posture& Planted(float weight) { return Set(support.weight, weight); }
    Posture& LeftLeg(const Leg& leg) { return Set(leftLeg, leg); }
    Posture& RightLeg(const Leg& leg) { return Set(rightLeg, leg); }
    Posture& Legs(const Leg& leg) { return LeftLeg(leg).RightLeg(leg); }
    /// Rolls both feet where they stand.
    Posture& Tiptoe(float degrees) { return Set(leftLeg.roll, degrees).Set(rightLeg.roll, degrees); }
    Posture& Look(const Face& expression) { return Set(face, expression); }
    Posture& Spin(float degrees) { return Set(spin, degrees); }

    Arm& ArmOn(float side) { return side < 0 ? leftArm : rightArm; }
    Leg& LegOn(float side) { return side < 0 ? leftLeg : rightLeg; }

private:
    template <class Control>
    Posture& Set(Control& control, const Control& value) {
        control = value;
        return *this;
    }
};

/// The local pose of each of the figure's bones.
std::vector<engine::Pose> Solve(Posture posture);

}  // namespace art::motion
