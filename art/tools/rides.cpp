// The missile with its three flights, and the jet pack.
#include "art/posing/launch_stand.h"
#include "art/tools/tools.h"

namespace art {
namespace {

constexpr float kAxisHeight = 0.55f;  ///< of the rocket, as the rider first sits on it
constexpr float kRadius = 0.2f;
/// The ridden rocket's origin is this far above its axis, at the rider's chest: it is what the camera watches.
constexpr float kPivotAboveAxis = 0.45f;
constexpr float kTail = -0.95f;

// Seconds into the ride.
constexpr float kLaunch = 4.5f;
constexpr float kBlast = 7;

/// The hull's radius at `z`, forward of the saddle.
float NoseRadius(float z) {
    return kRadius * std::sqrt(1 - Square(InverseLerp(0.35f, 1, z)));
}

/// The right half of an eager grin.
Mesh Face() {
    Assembly face;
    face.Add(Ball({0.125f, 0.115f, 0.6f}, 0.062f), kWhite, kGlossy);
    face.Add(Ball({0.155f, 0.128f, 0.632f}, 0.027f, 8), kMidnight, kGlossy);
    const auto onHull = [](float z, float turns, float lift) {
        return Vec3(OnCircle(turns) * (NoseRadius(z) + lift), z);
    };
    const auto lip = [&](float t) {
        return onHull(Lerp(0.52f, 0.93f, t), -0.01f - 0.24f * Square(t) - 0.05f * std::sin(t * kPi), 0);
    };
    face.Add(Tube(lip, 0.014f, 10), kMidnight);
    for (const float t : {0.15f, 0.33f, 0.51f, 0.69f})
        face.Add(Ball(lip(t) - 0.016f * kUp, {0.016f, 0.026f, 0.024f}, 6), kWhite, kGlossy);
    return face.mesh;
}

/// Along Z, with the saddle over the origin.
Mesh Rocket() {
    constexpr float kCollar = 0.42f;
    std::vector<Vec2> nose;
    for (const float z : {kCollar, 0.56f, 0.7f, 0.82f, 0.91f, 0.97f, 1.0f}) nose.emplace_back(NoseRadius(z), z);
    Assembly rocket;
    rocket.Add(
        Lathe({{0, -0.8f}, {0.14f, -0.8f}, {0.18f, -0.6f}, {kRadius, -0.3f}, {kRadius, 0.1f}, {kRadius, kCollar}}, 20),
        kWhite, kGlossy, Ahead({}));
    rocket.Add(Lathe(nose, 20), kRed, kGlossy, Ahead({}));
    for (const float z : {-0.36f, kCollar})
        rocket.Add(Torus(kRadius - 0.006f, 0.02f), kYellow, kGlossy, Ahead({0, 0, z}));
    rocket.Add(Puck(0.15f, 0.1f, 0.16f, 0.02f), kNavy, kSatin, Ahead({0, 0, kTail}));
    const Contour fin{{0.12f, -0.78f}, {0.4f, -0.98f}, {0.43f, -0.75f}, {0.17f, -0.42f}};
    for (const float roll : {90.0f, 210.0f, 330.0f})
        rocket.Add(Extrude({fin}, 0.02f, 0.012f), kRed, kGlossy, TurnZ(roll) * Ahead({}));
    rocket.Add(Ball({0, kRadius - 0.02f, -0.04f}, {0.15f, 0.05f, 0.24f}), kNavy, kSatin);
    rocket.Add(Rod({0, 0.18f, 0.36f}, {0, 0.29f, 0.46f}, 0.018f), kSteel, kGlossy);
    rocket.Add(Capsule({-0.2f, 0.29f, 0.46f}, {0.2f, 0.29f, 0.46f}, 0.02f), kNavy, kSatin);
    return rocket.mesh.Add(Paired(Face()));
}

/// Where the pivot is while the rocket is still on its stand.
engine::Pose OnTheStand(float time) {
    const engine::Pose stand = posing::LaunchStand(time);
    return {stand.position + kUp * (kAxisHeight + kPivotAboveAxis), stand.rotation};
}

/// A flight for `t` in 0..1, in a space where the rocket sets off from the origin towards +X, and +Z is towards
/// whomever the rider was facing. Each ends high up.
using Flight = Vec3 (*)(float t);

Vec3 LoopTheLoop(float t) {
    const Vec2 round = OnCircle(1.2f * t);
    return {1.6f * round.y * (1 - 0.8f * Square(t)), 1.25f * (1 - round.x) + 0.9f * Square(t),
            -0.5f * std::sin(kPi * t)};
}

Vec3 Corkscrew(float t) {
    const Vec2 round = OnCircle(2 * t);
    return {0.95f * round.y, 2.6f * t, 0.6f * (round.x - 1)};
}

Vec3 FigureOfEight(float t) {
    return {2.6f * OnCircle(t).y, 1.7f * SmoothStep(0, 0.3f, t) + 0.7f * SmoothStep(0.75f, 1.1f, t),
            0.9f * OnCircle(2 * t).y};
}

/// Gathers speed for the first moments.
float Progress(float time) {
    const float t = InverseLerp(kLaunch, kBlast, time);
    return t * t * 1.25f / (t + 0.25f);
}

/// Every flight ends by drawing away, so that the rider comes down where the desk does not hide him.
Vec3 Course(Flight flight, float t) {
    constexpr float kRetreat = 1.5f;
    return flight(t) - kForward * kRetreat * SmoothStep(0.55f, 1.1f, t);
}

Vec3 Heading(Flight flight, float t) {
    constexpr float kGlance = 0.01f;
    return Course(flight, t + kGlance) - Course(flight, t);
}

/// The rider's head points to the inside of a loop; in any other turn he stays upright and leans in.
Quat Attitude(Flight flight, float time) {
    constexpr float kSwingOut = 0.4f;  // seconds from the stand's heading to the flight's
    constexpr float kLean = 0.45f;
    const float t = Progress(time);
    const Vec3 heading = Heading(flight, t);
    const Vec3 inwards = Normalized(Heading(flight, t + 0.02f) - heading);
    const Vec3 up = flight == LoopTheLoop ? glm::cross(kForward, heading) : kUp + kLean * inwards;
    return engine::Slerp(OnTheStand(time).rotation, LookRotation(heading, up),
                         SmoothStep(kLaunch, kLaunch + kSwingOut, time));
}

Clip Ride(std::string name, Flight flight) {
    static constexpr float kGone = 0.001f;
    Clip clip{.name = std::move(name), .duration = kBlast};
    clip.Position("Rocket",
                  [flight](float time) { return OnTheStand(time).position + Course(flight, Progress(time)); });
    clip.Position("Stand", [](float time) { return engine::Flat(posing::LaunchStand(time).position); });
    clip.Rotation("Rocket", [flight](float time) { return Attitude(flight, time); });
    clip.Scale("Rocket", Curve<Vec3>{{0, Vec3(kGone)}, {0.15f, Vec3(kGone)}, {0.55f, Vec3(1), Ease::Overshoot}});
    clip.Scale("Stand", [](float time) {
        const float shown = std::max(SmoothStep(0.15f, 0.5f, time) * SmoothStep(kLaunch + 0.25f, kLaunch, time), kGone);
        return Vec3(1, kAxisHeight - kRadius + posing::LaunchStand(time).position.y, 1) * shown;
    });
    return clip;
}

/// A metre high; the clips stretch it.
Mesh Stand() {
    Assembly stand;
    stand.Add(Puck(0.4f, 0.34f, 0.08f, 0.02f), kNavy, kSatin);
    stand.Add(Puck(0.11f, 0.11f, 0.5f, 0.02f), kYellow, kSatin);
    stand.Add(Puck(0.065f, 0.065f, 1, 0.01f), kSteel, kGlossy);
    stand.Add(Puck(0.08f, 0.14f, 0.08f, 0.01f), kNavy, kSatin, Move({0, 0.95f, 0}));
    return stand.mesh;
}

constexpr Vec3 kNozzle{0.2f, -0.14f, -0.3f};  ///< the right tank's

Mesh Tank() {
    Assembly tank;
    tank.Add(Puck(0.095f, 0.055f, 0.1f, 0.012f), kNavy, kSatin);
    tank.Add(Puck(0.11f, 0.11f, 0.4f, 0.04f), kWhite, kGlossy, Move({0, 0.08f, 0}));
    tank.Add(Lathe({{0.11f, 0.43f}, {0.1f, 0.51f}, {0.06f, 0.59f}, {0, 0.64f}}), kCoral, kGlossy);
    for (const float height : {0.17f, 0.43f}) tank.Add(Torus(0.108f, 0.014f), kTeal, kGlossy, Move({0, height, 0}));
    const Contour wing{{0.09f, 0.16f}, {0.25f, 0.04f}, {0.25f, 0.19f}, {0.09f, 0.38f}};
    tank.Add(Extrude({wing}, 0.014f, 0.008f), kYellow, kGlossy);
    return tank.mesh.Transform(Move(kNozzle));
}

}  // namespace

Model ToyMissile() {
    Model model;
    AddPiece(model, "Toy", Rocket().Transform(Scale(0.26f)));
    return model;
}

Model MissileRide() {
    Model model;
    const NodeId rocket =
        AddPiece(model, "Rocket", Rocket().Transform(Move(-kPivotAboveAxis * kUp)), OnTheStand(0).position);
    model.AddMarker("Exhaust", {0, -kPivotAboveAxis, kTail}, LookRotation(-kForward), rocket);
    AddPiece(model, "Stand", Stand());
    model.clips = {Ride("Missile", LoopTheLoop), Ride("Missile_1", Corkscrew), Ride("Missile_2", FigureOfEight)};
    return model;
}

Model JetPack() {
    Assembly pack;
    pack.mesh = Paired(Tank());
    const Vec3 middle{0, 0.15f, kNozzle.z + 0.02f};
    pack.Add(Box({0.12f, 0.16f, 0.08f}, 0.04f, 2), kBlue, kGlossy, Move(middle));
    pack.Add(Extrude({Star(5, 0.07f, 0.033f)}, 0.012f, 0.005f), kYellow, kGlossy, Move(middle - 0.08f * kForward));

    Model model;
    AddPiece(model, "Tanks", std::move(pack.mesh));
    Mesh belt = Torus(0.225f, 0.028f).Transform(Scale({1, 1.5f, 1})).Paint(kNavy, kSatin);
    AddPiece(model, "Belt", belt.Add(Box({0.05f, 0.05f, 0.015f}, 0.012f).Paint(kYellow, kGlossy), Move({0, 0, 0.245f})),
             {0, 0.05f, 0.01f});
    model.AddMarker("Left Nozzle", kNozzle * Vec3(-1, 1, 1), LookRotation(-kUp, kForward));
    model.AddMarker("Right Nozzle", kNozzle, LookRotation(-kUp, kForward));
    return model;
}

}  // namespace art
