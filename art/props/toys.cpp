// The spiked bat and the toy rocket.
#include "art/furniture/assembly.h"
#include "art/kit/occlusion.h"
#include "art/props/props.h"

namespace art {
namespace {

// The bat at rest, as the camera sees it: the middle of the grip, and its Euler angles.
constexpr Vec3 kRestPosition{0.44f, -0.34f, 0.76f};
// Swing starts and ends at this pose, Idle sways about it, and SpikedBat places the nodes in it.
constexpr Vec3 kRestAngles{28, 0, -25};

// The profile lists radius and height from the bottom up, and begins and ends at radius 0 to close
// both ends. The origin is in the grip, so the bat turns about the hand.
Mesh Club() {
    const std::vector<Vec2> profile{{0, -0.12f},     {0.03f, -0.115f}, {0.034f, -0.1f}, {0.02f, -0.08f},
                                    {0.02f, 0.12f},  {0.028f, 0.24f},  {0.046f, 0.38f}, {0.054f, 0.5f},
                                    {0.054f, 0.58f}, {0.042f, 0.615f}, {0, 0.63f}};
    Assembly club;
    club.Add(Lathe(profile, 18), kWood, kSatin);
    for (int turn = 0; turn < 4; ++turn) {
        club.Add(Torus(0.018f, 0.009f, 12), kCoral, {}, Move({0, 0.075f + turn * 0.015f, 0}) * TurnZ(8));
    }
    const Mesh spike = Lathe({{0.017f, 0}, {0.016f, 0.012f}, {0.004f, 0.045f}, {0, 0.048f}}, 8);
    for (int ring = 0; ring < 3; ++ring) {
        const float height = 0.4f + ring * 0.082f;
        // The club is still widening at the lowest ring, about 0.047 at a height of 0.4, so its
        // band and spikes sit closer in.
        const float radius = ring == 0 ? 0.048f : 0.054f;
        club.Add(Puck(radius + 0.002f, radius + 0.004f, 0.042f, 0.004f, 18), kNavy, kSatin,
                 Move({0, height - 0.021f, 0}));
        for (int k = 0; k < 6; ++k) {
            // Read from the right: lay the spike from +Y onto +X, push it out to the surface, then
            // turn it round the club. Every other ring is offset by 30 degrees, half the gap
            // between spikes.
            club.Add(spike, kSteel, kGlossy, TurnY(60.0f * k + 30.0f * ring) * Move({radius, height, 0}) * TurnZ(-90));
        }
    }
    return club.mesh;
}

/// A right hand in a white glove, round the grip.
Mesh GlovedHand() {
    // The palm sits on the +X side of the grip, where the fingers also begin.
    Mesh hand = Ball({0.034f, -0.008f, -0.014f}, {0.036f, 0.06f, 0.05f}, 14);
    for (int finger = 0; finger < 4; ++finger) {
        // Goes 0.62 of a turn round the grip. The path's radius of 0.032 is less than the grip's
        // 0.02 plus the finger's 0.0165, so the fingers press into the wood and leave no gap.
        const auto curl = [y = 0.038f - finger * 0.029f](float t) {
            const Vec2 round = OnCircle(t * 0.62f) * 0.032f;
            return Vec3(round.x, y, round.y);
        };
        // The ball rounds off the fingertip.
        hand.Add(Tube(curl, 0.0165f, 10, 8)).Add(Ball(curl(1), 0.0165f, 8));
    }
    hand.Add(Capsule({0.03f, 0.025f, -0.04f}, {-0.014f, 0.052f, -0.034f}, 0.018f));
    return hand.Paint(kWhite);
}

/// From the wrist, at the origin, along +Y.
Mesh UniformedArm() {
    Assembly arm;
    arm.Add(Capsule({}, {0, 0.06f, 0}, 0.04f, 14), kWhite);
    // Starts inside the white cuff and runs to 0.945, past the shoulder, which is less than 0.8
    // from the wrist at rest.
    arm.Add(Puck(0.054f, 0.075f, 0.9f, 0.012f), kNavy, {}, Move({0, 0.045f, 0}));
    arm.Add(Torus(0.054f, 0.006f), kYellow, kSatin, Move({0, 0.08f, 0}));
    return arm.mesh;
}

/// Keeps the arm on the hand, and pointing at the shoulder.
engine::Pose ArmPose(Vec3 grip, Vec3 angles) {
    // In the bat's own axes, so it has to be turned with the bat before it is added to the grip.
    constexpr Vec3 kWristInHand{0.04f, -0.025f, -0.03f};
    constexpr Vec3 kShoulder{0.62f, -0.62f, 0.1f};
    const Vec3 wrist = grip + Euler(angles) * kWristInHand;
    // Only the direction is fixed, not the roll about it. That doesn't show as long as everything
    // on the arm is round about its Y axis.
    return {wrist, FromToRotation(kUp, kShoulder - wrist)};
}

// Both nodes are driven by the same two functions, so the arm follows whatever the bat does. The
// lambdas hold references to the arguments, so they must not be called after this returns.
Clip Wielded(Clip clip, const std::function<Vec3(float)>& grip, const std::function<Vec3(float)>& angles) {
    clip.Position("Bat", grip).Angles("Bat", angles);
    clip.Position("Arm", [&](float time) { return ArmPose(grip(time), angles(time)).position; });
    return clip.Rotation("Arm", [&](float time) { return ArmPose(grip(time), angles(time)).rotation; });
}

Clip Idle() {
    // One full circle takes the whole clip, so the end meets the start. Height follows the sine
    // and pitch the cosine, a quarter of a breath apart.
    static constexpr float kBreath = 3;
    const auto grip = [](float time) { return kRestPosition + kUp * 0.008f * OnCircle(time / kBreath).y; };
    const auto angles = [](float time) {
        const Vec2 sway = OnCircle(time / kBreath);
        return kRestAngles + Vec3(1.5f * sway.x, 0, sway.y);
    };
    return Wielded({.name = "Idle", .duration = kBreath, .loop = true}, grip, angles);
}

/// Back over the shoulder, through the middle of the view, out to the left, and home again.
Clip Swing() {
    // Seconds, shared by both curves so that grip and angles reach each pose together. The blow
    // itself takes 0.13, pitching the bat from -8 to 68 degrees.
    constexpr float kRaised = 0.17f;
    constexpr float kStruck = 0.3f;
    constexpr float kSpent = 0.44f;
    constexpr float kHome = 0.75f;
    // The last key repeats the first, so the loop closes without a jump.
    return Wielded({.name = "Swing", .duration = kHome, .loop = true},
                   Curve<Vec3>{{0, kRestPosition},
                               {kRaised, {0.5f, -0.18f, 0.66f}},
                               {kStruck, {0.14f, -0.2f, 0.8f}, Ease::In},
                               {kSpent, {-0.02f, -0.3f, 0.72f}, Ease::Out},
                               {kHome, kRestPosition}},
                   Curve<Vec3>{{0, kRestAngles},
                               {kRaised, {-8, 20, -22}},
                               {kStruck, {68, -14, 0}, Ease::In},
                               {kSpent, {80, -50, 0}, Ease::Out},
                               {kHome, kRestAngles}});
}

// Goes up the outer edge and back down the inner one as one closed outline. The upper points lie
// inside the hull, so no gap shows, and the foot at Y = 0 carries the rocket, whose hull starts at
// 0.2.
Mesh RocketFin() {
    Contour fin;
    for (int k = 0; k <= 6; ++k) fin.push_back(Bezier<Vec2>({0.42f, 0}, {0.46f, 0.4f}, {0.16f, 0.56f}, k / 6.0f));
    for (int k = 0; k <= 4; ++k) fin.push_back(Bezier<Vec2>({0.12f, 0.26f}, {0.32f, 0.24f}, {0.35f, 0}, k / 4.0f));
    return Extrude({fin}, 0.022f, 0.012f);
}

}  // namespace

// Node names must match those in Wielded. The arm is a node of its own because it turns
// differently from the bat.
Model SpikedBat() {
    Mesh mesh = Club().Add(GlovedHand());
    // Baked after the hand is added, so that hand and grip darken each other.
    BakeSelfOcclusion(mesh, 0.04f);
    Model model;
    const Material material{.name = "Bat", .shader = "Figure"};
    const engine::Pose arm = ArmPose(kRestPosition, kRestAngles);
    model.Add({.name = "Bat", .position = kRestPosition, .rotation = Euler(kRestAngles), .parts = {{mesh, material}}});
    model.Add(
        {.name = "Arm", .position = arm.position, .rotation = arm.rotation, .parts = {{UniformedArm(), material}}});
    model.clips = {Idle(), Swing()};
    return model;
}

Model ToyRocket() {
    Assembly rocket;
    rocket.Add(
        Lathe(
            {{0, 0.2f}, {0.14f, 0.2f}, {0.19f, 0.34f}, {0.225f, 0.52f}, {0.23f, 0.7f}, {0.21f, 0.86f}, {0.175f, 0.99f}},
            24),
        kWhite, {0.8f, 0.15f});
    // Begins at the hull's last point; the yellow ring covers the seam.
    rocket.Add(Lathe({{0.175f, 0.99f}, {0.125f, 1.11f}, {0.06f, 1.22f}, {0, 1.28f}}, 24), kCoral, kGlossy);
    rocket.Add(Torus(0.174f, 0.014f, 24), kYellow, kGlossy, Move({0, 0.99f, 0}));
    rocket.Add(Torus(0.188f, 0.018f, 24), kTeal, kGlossy, Move({0, 0.34f, 0}));
    rocket.Add(Ball({0, 1.29f, 0}, 0.026f), kYellow, kGlossy);
    rocket.Add(Puck(0.125f, 0.08f, 0.11f, 0.015f), kNavy, kSatin, Move({0, 0.1f, 0}));
    for (const float yaw : {30.0f, 150.0f, 270.0f}) rocket.Add(RocketFin(), kCoral, kGlossy, TurnY(yaw));

    // Turns +Y to face -Z, tipped up by 4 degrees because the hull narrows here. The hull's radius
    // is about 0.225, so the ring's middle lies 0.01 inside it.
    const Mat4 porthole = Move({0, 0.74f, -0.215f}) * TurnX(-86);
    rocket.Add(Torus(0.09f, 0.022f), kNavy, kGlossy, porthole);
    // Flattened along Y, which the porthole's turn makes the outward direction.
    rocket.Add(Ball({}, {0.09f, 0.035f, 0.09f}, 14), kSky, {1, 0.4f}, porthole);
    rocket.Add(Extrude({Star(5, 0.1f, 0.05f)}, 0.02f, 0.008f), kYellow, kGlossy, Move({0, 0.76f, 0.218f}));
    // Needs the whole rocket in place, and must come before the mesh is moved into the model.
    BakeSelfOcclusion(rocket.mesh, 0.12f);

    Model model;
    model.Add("Body", std::move(rocket.mesh));
    return model;
}

}  // namespace art
