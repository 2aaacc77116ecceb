/*
 * Builds the robot as one skinned mesh from simple solids. Figure makes the body bone first, then
 * hangs the jet, head and arms from it through a Rig, which records each bone and binds each solid
 * to one of them. Positions of bones and pieces alike are in the figure's own space, not relative
 * to the parent bone. Once all pieces are joined, Finish shades, thins and packs them, so it has
 * to come last.
 */
#include "art/kit/lettering.h"
#include "art/kit/occlusion.h"
#include "art/kit/palette.h"
#include "art/kit/shapes.h"
#include "art/kit/thinning.h"
#include "art/robot/robot.h"

namespace art::robot {
namespace {

constexpr Finish kEnamel{0.7f, 0.12f};
constexpr Color kScreenLight = Rgb(0x62F5F0);

// Heights add up from the head's middle: the aerial's root is at 1.29 + 0.2 = 1.49, the eyes at
// 1.318 and the mouth at 1.235. The visor's front is 0.112 + 0.12 = 0.232 ahead of the middle, so
// 0.234 keeps eyes and mouth 2 mm clear of it.
constexpr Vec3 kNeck{0, 1.1f, 0};
constexpr Vec3 kHeadMiddle{0, 1.29f, 0};
constexpr Vec3 kAerialRoot = kHeadMiddle + Vec3(0, 0.2f, 0);
constexpr Vec3 kEyes = kHeadMiddle + Vec3(0, 0.028f, 0.234f);
constexpr Vec3 kMouth = kHeadMiddle + Vec3(0, -0.055f, 0.234f);
constexpr Vec3 kNozzle{0, 0.2f, 0};
constexpr Vec3 kShoulder{0.3f, 0.89f, 0};
constexpr float kArmBone = 0.19f;

/// Gathers the pieces, each of which follows one bone.
class Rig {
public:
    NodeId Bone(std::string name, NodeId parent, Vec3 position) {
        // Parents must be made before their children, and nothing but bones may enter the model
        // before the last one. The body gets 0, the jet 1, the head 2, and Attach relies on that
        // count.
        joints_.push_back(model_.AddBone(std::move(name), parent, position));
        return joints_.back();
    }

    /// The bones are the model's only nodes so far, so a bone's id is its place in the skin.
    void Attach(NodeId bone, Mesh piece, const Mat4& placement = {}) { mesh_.Add(piece.BindTo(bone), placement); }

    Model Finish() {
        // Baked over the joined mesh, so that the pieces shade one another. The ground shadow
        // comes later and takes no part in this.
        BakeSelfOcclusion(mesh_, 0.1f, 0.5f);
        mesh_ = Thinned(mesh_, [](Vec3) { return 0.0015f; });
        model_.Add(
            {.name = "Robot Shell", .parts = {{mesh_, {.name = "Robot", .shader = "Figure"}}}, .joints = joints_});
        // Raised 1 cm so that it does not coincide with a floor at height 0. It is a mesh of its
        // own, outside the skin.
        model_.Add("Robot Shadow", BlobShadow(Vec2(0.48f), 0.55f).Transform(Move(kUp * 0.01f)), VeilMaterial());
        return model_;
    }

private:
    Model model_;
    Mesh mesh_;
    std::vector<NodeId> joints_;
};

Mesh Torso() {
    // The profile starts and ends on the axis, at radius 0, which closes the shell at both ends.
    Mesh torso = Lathe({{0, 0.29f},
                        {0.14f, 0.32f},
                        {0.21f, 0.38f},
                        {0.26f, 0.47f},
                        {0.3f, 0.65f},
                        {0.298f, 0.76f},
                        {0.28f, 0.87f},
                        {0.22f, 0.99f},
                        {0.1f, 1.04f},
                        {0, 1.04f}},
                       24)
                     .Paint(kWhite, kEnamel);
    // The band's ends lie under the shell and its middle stands out: at 0.56 the shell's radius is
    // about 0.28 and the band's 0.299.
    torso.Add(Lathe({{0.26f, 0.485f}, {0.283f, 0.5f}, {0.299f, 0.56f}, {0.28f, 0.585f}}, 24).Paint(kTeal, kSatin));
    torso.Add(Ball({0, 0.31f, 0}, {0.15f, 0.12f, 0.15f}, 14).Paint(kNavy, kSatin));
    torso.Add(Puck(0.09f, 0.09f, 0.11f, 0.02f).Paint(kNavy, kSatin), Move({0, 1.01f, 0}));
    // A puck's axis is +Y. Turning it by 86 rather than 90 degrees points it forwards and 4
    // degrees up, along with the shell, which narrows towards the top.
    torso.Add(Puck(0.095f, 0.095f, 0.04f, 0.015f, 20).Paint(kYellow, kEnamel), Move({0, 0.78f, 0.268f}) * TurnX(86));
    // Lettering faces -Z by itself, so the front icon is turned by 180 degrees and the one on the
    // back is not.
    torso.Add(Text(Icon("security"), 0.125f).Paint(kNavy, kGlowing), At({0, 0.783f, 0.314f}, 180));
    torso.Add(Box({0.13f, 0.13f, 0.04f}, 0.035f, 2).Paint(kTeal, kSatin), Move({0, 0.76f, -0.28f}));
    torso.Add(Text(Icon("flash"), 0.17f).Paint(kYellow, kGlowing), Move({0, 0.76f, -0.324f}));
    return torso;
}

Mesh Head() {
    Mesh head = Box({0.3f, 0.22f, 0.22f}, 0.16f, 4).Paint(kWhite, kEnamel);
    head.Add(Box({0.235f, 0.15f, 0.12f}, 0.09f, 3).Paint(kMidnight, kGlossy), Move({0, 0, 0.112f}));
    // The turn lays the puck's axis along +X, and Paired mirrors it to the other side.
    return head.Add(Paired(
        Puck(0.09f, 0.075f, 0.06f, 0.025f, 14).Paint(kTeal, kSatin).Transform(Move({0.285f, 0, 0}) * TurnZ(-90))));
}

Mesh Eyes() {
    // Built round the origin, which Attach moves onto the eyes' bone, so scaling that bone
    // squeezes them about their own middle.
    Mesh eyes = Paired(Ball({0.088f, 0, 0}, {0.038f, 0.054f, 0.008f}, 14).Paint(kScreenLight, kGlowing));
    // Glints shift the same way in both eyes, to -0.078 and 0.098, as one light would make them.
    // Paired would mirror the shift.
    for (const float side : kSides)
        eyes.Add(Ball({side * 0.088f + 0.01f, 0.02f, 0.008f}, {0.011f, 0.013f, 0.003f}, 6).Paint(kWhite, kGlowing));
    return eyes;
}

Vec3 SmileLine(float t) {
    // Runs from x = -0.06 to 0.06 and sags by 0.028 halfway, at t = 0.5.
    return {(t - 0.5f) * 0.12f, -0.028f * std::sin(t * kPi), 0};
}

/// The inside of the smile, which its bone stretches downwards.
Mesh OpenMouth() {
    Contour lip;
    // Half a turn, from 0.5 to 1, is the lower half of a circle. Its straight edge lies at the
    // bone's height between the corners of the smile, so stretching the bone leaves that edge in
    // place.
    for (int step = 0; step <= 10; ++step) lip.push_back(OnCircle(0.5f + step / 20.0f) * Vec2(0.06f, 0.06f));
    return Fill({lip}).Paint(kScreenLight, kGlowing).Transform(Move({0, 0, 0.004f}) * TurnY(180));
}

void AddHead(Rig& rig, NodeId body) {
    const NodeId head = rig.Bone("Robot Head", body, kNeck);
    rig.Attach(head, Head(), Move(kHeadMiddle));
    const NodeId aerial = rig.Bone("Robot Aerial", head, kAerialRoot);
    rig.Attach(aerial, Rod({}, kUp * 0.14f, 0.011f).Paint(kSteel, kGlossy), Move(kAerialRoot));
    rig.Attach(aerial, Ball(kAerialRoot + kUp * 0.16f, 0.042f, 12).Paint(kCoral, {0.7f, 0.3f}));

    // The face has its own bone, so that expressions can play while other clips turn the head.
    const NodeId face = rig.Bone("Robot Face", head, kHeadMiddle);
    rig.Attach(rig.Bone("Robot Eyes", face, kEyes), Eyes(), Move(kEyes));
    rig.Attach(rig.Bone("Robot Smile", face, kMouth), Tube(SmileLine, 0.009f, 10, 5).Paint(kScreenLight, kGlowing),
               Move(kMouth));
    rig.Attach(rig.Bone("Robot Mouth", face, kMouth), OpenMouth(), Move(kMouth));
}

void AddArm(Rig& rig, NodeId body, float side) {
    const Vec3 shoulder = kShoulder * Vec3(side, 1, 1);
    const Vec3 elbow = shoulder - kUp * kArmBone;
    const Vec3 wrist = elbow - kUp * kArmBone;
    const NodeId arm = rig.Bone(Sided(side, "Arm"), body, shoulder);
    const NodeId forearm = rig.Bone(Sided(side, "Forearm"), arm, elbow);
    // At rest they hang inside the body: a little glow spares them its baked shade.
    constexpr Finish kLimb{0.6f, 0.3f};
    // Bound to the body, not the arm, so the socket stays put while the arm swings.
    rig.Attach(body, Ball(shoulder - kRight * side * 0.02f, 0.078f, 12).Paint(kTeal, kLimb));
    rig.Attach(arm, Rod(shoulder, elbow, 0.034f, 10).Paint(kSteel, kLimb));
    // Centred on the forearm's pivot and wider than both rods, 0.042 against 0.034, so it covers
    // their ends however the elbow bends.
    rig.Attach(forearm, Ball(elbow, 0.042f).Paint(kSteel, kLimb));
    rig.Attach(forearm, Rod(elbow, wrist, 0.034f, 10).Paint(kSteel, kLimb));
    rig.Attach(forearm, Torus(0.04f, 0.018f, 12).Paint(kTeal, kLimb), Move(wrist + kUp * 0.035f));
    rig.Attach(forearm, Ball(wrist - kUp * 0.045f, {0.072f, 0.085f, 0.05f}, 12).Paint(kWhite, kLimb));
    rig.Attach(forearm, Ball(wrist + Vec3(side * 0.066f, -0.03f, 0.01f), 0.032f, 8).Paint(kWhite, kLimb));
}

}  // namespace

Model Figure() {
    Rig rig;
    const NodeId body = rig.Bone("Robot Body", kNoNode, kBodyMiddle);
    rig.Attach(body, Torso());
    // Reaches up to 0.23, inside the navy ball whose lowest point is at 0.19, so no gap shows at
    // the nozzle.
    rig.Attach(rig.Bone("Robot Jet", body, kNozzle),
               Lathe({{0, -0.11f}, {0.045f, -0.06f}, {0.07f, 0}, {0.06f, 0.03f}}, 12).Paint(kScreenLight, kGlowing),
               Move(kNozzle));
    AddHead(rig, body);
    for (const float side : kSides) AddArm(rig, body, side);
    return rig.Finish();
}

}  // namespace art::robot
