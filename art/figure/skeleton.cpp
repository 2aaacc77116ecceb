#include "art/figure/skeleton.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace art::figure {
namespace {

using namespace engine;

constexpr float kArmSpread = 50;  ///< degrees between an arm at rest and the vertical
constexpr float kUpperArmLength = 0.255f;
constexpr float kLowerArmLength = 0.225f;
constexpr Vec3 kShoulder{0.158f, 1.262f, -0.01f};
constexpr float kHeadScale = 1.16f;
constexpr float kHandScale = 1.12f;
constexpr float kSocketYaw = 22;  ///< degrees by which the face has turned away at the eye

Vec3 Wrist() {
    return kShoulder + ArmDirection() * (kUpperArmLength + kLowerArmLength);
}

/// The rotation whose Y is `along` and whose Z is as near to `facing` as it can be.
Quat Along(Vec3 along, Vec3 facing) {
    const Vec3 y = Normalized(along);
    const Vec3 x = Normalized(glm::cross(y, facing));
    return glm::quat_cast(Mat3(x, y, glm::cross(x, y)));
}

int Find(std::span<const Bone> bones, std::string_view name) {
    const auto found = std::ranges::find(bones, name, &Bone::name);
    if (found == bones.end()) throw std::invalid_argument("The figure has no bone named " + std::string(name));
    return static_cast<int>(found - bones.begin());
}

/// Adds the bones of one side, given the places that they have on the right.
class SideBuilder {
public:
    SideBuilder(std::vector<Bone>& bones, std::string side, float sign)
        : bones_(bones), side_(std::move(side)), mirror_(sign, 1, 1) {}

    void Arm() {
        const Vec3 elbow = kShoulder + ArmDirection() * kUpperArmLength;
        Limb("Shoulder", "Chest", {0.04f, 1.285f, -0.01f}, kShoulder, kForward);
        Limb("UpperArm", side_ + "Shoulder", kShoulder, elbow, kForward);
        Limb("LowerArm", side_ + "UpperArm", elbow, Wrist(), kForward);
        Limb("Hand", side_ + "LowerArm", Wrist(), Wrist() + ArmDirection(), kForward);
        Digit("Thumb", {0.025f, -0.006f, 0.022f}, {0.055f, -0.016f, 0.062f});
        Digit("Index", {0.086f, 0, 0.033f}, {0.124f, -0.008f, 0.04f});
        Digit("Fingers", {0.086f, 0, -0.012f}, {0.124f, -0.008f, -0.014f});
    }

    void Leg() {
        const Vec3 knee{0.105f, 0.47f, 0.01f};
        const Vec3 ankle{0.12f, 0.09f, -0.01f};
        Limb("UpperLeg", "Hips", {0.09f, 0.84f, 0}, knee, -kForward);
        Limb("LowerLeg", side_ + "UpperLeg", knee, ankle, -kForward);
        Limb("Foot", side_ + "LowerLeg", ankle, ankle + kForward, -kUp);
    }

    /// The game gives both sockets the same local pose but for a negated z. Their mounts are turned so that this
    /// comes out as a mirror image: x is outwards, y up, z deeper into the head, and a tilt lifts the outer corners.
    void Eye() {
        const Vec3 center = TransformPoint(HeadToFigure(), kEyeCenter) * mirror_;
        const Quat turn = Euler(0, mirror_.x > 0 ? kSocketYaw : 180 - kSocketYaw, 0);
        Add("EyeMount" + side_, "Head", {center, turn});
        Add("Socket" + side_, "EyeMount" + side_, {center, turn});
        Add(side_ + "Eye", "Socket" + side_, {center, Quat()});
    }

private:
    void Add(const std::string& name, const std::string& parent, Pose rest) {
        bones_.push_back({name, Find(bones_, parent), rest});
    }

    void Limb(const std::string& name, const std::string& parent, Vec3 from, Vec3 to, Vec3 facing) {
        Add(side_ + name, parent, {from * mirror_, Along((to - from) * mirror_, facing)});
    }

    void Digit(const std::string& name, Vec3 knuckle, Vec3 middle) {
        knuckle = TransformPoint(HandToFigure(), knuckle);
        middle = TransformPoint(HandToFigure(), middle);
        Limb(name + "1", side_ + "Hand", knuckle, middle, kForward);
        Limb(name + "2", side_ + name + "1", middle, 2.0f * middle - knuckle, kForward);
    }

    std::vector<Bone>& bones_;
    std::string side_;
    Vec3 mirror_;
};

std::vector<Bone> BuildBones() {
    std::vector<Bone> bones{
        {"Hips", -1, {{0, 0.88f, 0}, AngleAxis(180, kRight)}},
        {"Spine", 0, {{0, 0.99f, 0}}},
        {"Chest", 1, {{0, 1.13f, 0}}},
        {"Neck", 2, {{0, 1.335f, -0.012f}}},
        {"Head", 3, {{0, 1.42f, -0.01f}}},
    };
    for (SideBuilder side : {SideBuilder(bones, "Left", -1), SideBuilder(bones, "Right", 1)}) {
        side.Arm();
        side.Leg();
        side.Eye();
    }
    return bones;
}

}  // namespace

std::span<const Bone> Bones() {
    static const std::vector<Bone> bones = BuildBones();
    return bones;
}

int BoneIndex(std::string_view name) {
    return Find(Bones(), name);
}

int TwinBone(int bone) {
    const int left = BoneIndex("LeftShoulder");
    const int right = BoneIndex("RightShoulder");
    return bone < left ? bone : bone < right ? bone + (right - left) : bone - (right - left);
}

Pose LocalRest(int bone) {
    const Bone& child = Bones()[bone];
    if (child.parent < 0) return child.rest;
    const Pose& parent = Bones()[child.parent].rest;
    const Quat undo = glm::inverse(parent.rotation);
    return {undo * (child.rest.position - parent.position), undo * child.rest.rotation};
}

Vec3 Joint(std::string_view name) {
    return Bones()[BoneIndex(name)].rest.position;
}

Vec3 ArmDirection() {
    return {std::sin(Radians(kArmSpread)), -std::cos(Radians(kArmSpread)), 0};
}

Mat4 HeadToFigure() {
    return Compose({0, 1.765f, 0.004f}, {}, Vec3(kHeadScale)) * Compose({0, -1.75f, 0});
}

Mat4 HandToFigure() {
    return Compose(Wrist(), AngleAxis(kArmSpread - 90, kForward), Vec3(kHandScale));
}

}  // namespace art::figure
