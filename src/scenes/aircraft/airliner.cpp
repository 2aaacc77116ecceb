/*
 * Builds the airliner and its surroundings as one object tree and returns references to the parts
 * a scene works with. AddAirliner makes the root, then passes one Airliner through the Add
 * helpers, which load models, attach colliders and fill in its fields. Order matters: the
 * navigation mesh is built from the cabin and airport before the kerbs and the door exist, and
 * AddFlight comes last because it dereferences the door, the runway and the departure shots set
 * earlier.
 */
#include "scenes/aircraft/airliner.h"

#include <fmt/core.h>

#include <array>

#include "engine/animation/animator.h"
#include "engine/animation/controller_builder.h"
#include "engine/assets/assets.h"
#include "engine/assets/mesh.h"
#include "engine/assets/model.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/instantiate.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "game/layers.h"
#include "scenes/aircraft/flight.h"
#include "scenes/common/sounds.h"

namespace scenes {
namespace {

constexpr int kSeats = 8;
constexpr int kBoardingShots = 5;

// The top face lies at Y = 0. The box ends at Z = -0.15, just aft of the door, so a ray dropped
// further out misses it.
constexpr Bounds kCabinFloor{{-2.7f, -0.6f, -0.15f}, {2.7f, 0, 11.5f}};
// The top, at Y = -1.8, matches the height of `kMainWheels` in flight.cpp, so the two have to
// change together.
constexpr Bounds kApron{{-8, -2.8f, -22}, {8, -1.8f, -3}};
constexpr Bounds kCabinAir{{-2.1f, 0, 0.6f}, {2.1f, 2.9f, 11}};
/// Knee-high, between the seats and the walls: a player who squeezed in there could not get out again.
constexpr std::array kBehindSeats{Bounds{{-2.1f, 0, 3.3f}, {-1.5f, 0.45f, 8.2f}},
                                  Bounds{{1.5f, 0, 3.3f}, {2.1f, 0.45f, 8.2f}}};
constexpr Bounds kDoorSign{{-1.3f, 2.4f, -0.25f}, {1.3f, 2.95f, 0.1f}};

/// Close round the walls, but leaving a pocket behind the door in which one sees a passenger go.
constexpr std::array kKillVolumes{
    Bounds{{-40, -40, -40}, {40, -3.5f, 40}},  // below
    Bounds{{-40, 4.2f, -40}, {40, 20, 40}},    // above
    Bounds{{-40, -4, -40}, {40, 5, -7}},       // behind
    Bounds{{-40, -4, 12}, {40, 5, 40}},        // ahead
    Bounds{{-40, -4, -8}, {-3.2f, 5, 13}},     // to port
    Bounds{{3.2f, -4, -8}, {40, 5, 13}},       // to starboard
};

struct Shot {
    Vec3 from;
    Vec3 towards;
};

/// Round the starboard side, from the nose to a chase from behind.
constexpr std::array kDepartureShots{
    Shot{{4.5f, 0.2f, 23.5f}, {0, 1.6f, 11}},
    Shot{{10.5f, 2, 14}, {0, 1.3f, 7.5f}},
    Shot{{18.5f, 4.5f, 6}, {0, 1.8f, 5}},
    Shot{{18, 4, -8}, {0, 0.6f, 4}},
};

// `name` is also a key into the cabin model: "Meal Tray" needs a node called "Meal Tray Spot"
// there, and `file` becomes models/airliner/meal_tray.glb.
struct ThingFile {
    const char* name;
    const char* file;
};

constexpr std::array kLooseThings{
    ThingFile{"Meal Tray", "meal_tray"},       ThingFile{"Cushion", "cushion"}, ThingFile{"Life Vest", "life_vest"},
    ThingFile{"Hand Luggage", "hand_luggage"}, ThingFile{"Teddy", "teddy"},     ThingFile{"Coffee Pot", "coffee_pot"},
};

std::string ModelPath(std::string_view file) {
    return fmt::format("models/airliner/{}.glb", file);
}

const Model& LoadModel(std::string_view file) {
    return *Service<Assets>().LoadModel(ModelPath(file));
}

Object& AddModel(Object& parent, std::string name, std::string_view file) {
    Object& object = parent.NewChild(std::move(name));
    InstantiateInto(LoadModel(file), object);
    return object;
}

// Takes corners, while the collider wants size and centre: `kApron` becomes a size of {16, 1, 19}
// about {0, -2.3, -12.5}.
BoxCollider& AddBox(Object& object, const Bounds& box) {
    return object.Add<BoxCollider>(box.Size(), box.Center());
}

/// Out of the way of every ray.
BoxCollider& AddVolume(Object& parent, std::string name, const Bounds& box) {
    // The object itself sits at the middle of the box, so the collider needs no offset of its own.
    Object& volume = parent.NewChild(std::move(name), box.Center());
    volume.SetLayer(Layer::IgnoreRaycast);
    BoxCollider& collider = volume.Add<BoxCollider>(box.Size());
    collider.isTrigger = true;
    return collider;
}

// The layer is what FloorBelow filters its ray by: a surface that skips this does not count as
// floor there.
Object& AsGround(Object& object) {
    object.SetLayer(layers::kGround);
    object.SetTag(tags::kGround);
    return object;
}

void AddCabin(Airliner& airliner) {
    Object& cabin = AddModel(*airliner.root, "Cabin", "cabin");
    for (Object* obstacle : cabin.Require("Obstacles").Children()) obstacle->Add<BoxCollider>();
    AddBox(AsGround(cabin.NewChild("Cabin Floor")), kCabinFloor);
    airliner.seatTrigger = AddVolume(cabin, "Seat Trigger", kCabinAir);

    // The model numbers its seats from 1 and the vector from 0, so "Sit Point 1" ends up at index
    // 0. The order has to stay, since travellers are seated by index.
    for (int seat = 1; seat <= kSeats; ++seat)
        airliner.sitPoints.emplace_back(cabin.Require(fmt::format("Sit Point {}", seat)));
    for (const auto& [name, file] : kLooseThings)
        airliner.looseThings.push_back({name, ModelPath(file), cabin.Require(fmt::format("{} Spot", name))});
    airliner.batSpot = cabin.Require("Bat Spot");
    airliner.returnPlace = cabin.Require("Return Place");
}

void AddAirport(Airliner& airliner) {
    Object& airport = AddModel(*airliner.root, "AirportEnv", "airport");
    AsGround(airport.Require("Stairs")).Add<BoxCollider>();
    AddBox(AsGround(airport.NewChild("Apron")), kApron);
    airliner.airport = airport;
}

void AddMarkers(Airliner& airliner) {
    Object& root = *airliner.root;
    // A half turn, so that these markers look along -Z, down the cabin to the door in the tail.
    const Quat aft = AngleAxis(180, kUp);
    airliner.forwardSource = root.NewChild("Plane Forward");
    airliner.doorway = root.NewChild("Doorway", {0, 0, 0.9f}, aft);
    airliner.outside = root.NewChild("Outside", {0, 1.4f, -5}, aft);
    airliner.playerSpawn = root.NewChild("Player Spawn", {0, 1, 10}, aft);

    // The boarding shots follow from these two. With the aisle's point off centre, the camera comes in by the middle
    // of the door and goes up the cabin clear of the sitters' heads.
    airliner.entrance = root.NewChild("Boarding Entrance", {0, -1.2f, -3.1f});
    airliner.aisle = root.NewChild("Boarding Aisle", {0.7f, 0, 4.2f});
    // All of them start at the same point on the apron side; only their number and names are
    // settled here.
    for (int shot = 1; shot <= kBoardingShots; ++shot)
        airliner.boardingShots.emplace_back(root.NewChild(fmt::format("Boarding Shot {}", shot), {5, 2, -18}));
    for (const auto& [from, towards] : kDepartureShots) {
        // The name is made before the shot is appended, hence the + 1: an empty list gives
        // "Departure Shot 1".
        const std::string name = fmt::format("Departure Shot {}", airliner.departureShots.size() + 1);
        airliner.departureShots.emplace_back(root.NewChild(name, from, LookRotation(towards - from)));
    }
}

void AddKillAreas(Airliner& airliner) {
    // The pocket behind the door is what the boxes leave free: X within 3.2 m of the middle, Y
    // from -3.5 to 4.2, and Z down to -7. The "Outside" marker at {0, 1.4, -5} lies in it. The box
    // behind also covers most of the apron, which reaches back to Z = -22.
    for (const Bounds& volume : kKillVolumes) {
        Object& area = AddVolume(*airliner.root, "Kill Area", volume).GetObject();
        area.SetTag(tags::kKillArea);
        airliner.killAreas.emplace_back(area);
    }
}

void AddDoor(Airliner& airliner) {
    Object& door = AddModel(*airliner.root, "back door", "door");
    // Each leaf carries its own box, so the colliders move with the leaves when the door is
    // animated. Every direct child of the model must therefore have a renderer with a mesh.
    for (Object* leaf : door.Children()) AddBox(*leaf, leaf->Get<Renderer>()->mesh->LocalBounds());
    AddBox(door, kDoorSign);  // something to aim at that stays put

    // States and clips share their names. Flight looks for "BackDoorOpen" by that name, so
    // renaming it here alone would silence the door, the wind and the draught.
    ControllerBuilder states;
    for (const char* state : {"BackDoorAnim", "BackDoorOpen"}) states.State(state, LoadModel("door").GetClip(state));
    airliner.door = door;
    airliner.doorAnimator = door.Add<Animator>(states.Build());
}

/// Streaks of air that rush out of the door.
ParticleSystem& AddDraught(Object& parent) {
    auto& draught = parent.NewChild("Draught", {0, 1.25f, 1.6f}, AngleAxis(180, kUp)).Add<ParticleSystem>();
    draught.rate = 26;
    draught.looping = true;
    // Enough for the longest-lived streaks: 26 a second for 0.9 seconds makes about 24 at once.
    draught.maxParticles = 32;
    draught.lifetime = {0.6f, 0.9f};
    draught.speed = {7, 11};
    draught.spread = 5;
    draught.radius = 1.15f;
    draught.size = {0.015f, 0.03f};
    draught.stretch = 0.1f;
    draught.colors = {WithAlpha(kWhite, 0.7f)};
    draught.shape = SpriteShape::Glow;
    return draught;
}

void AddFlight(const Airliner& airliner) {
    Object& airframe = AddModel(*airliner.root, "Airframe", "airframe");
    Object& grounded = airframe.NewChild("Seen From The Ground");
    // Moved under `grounded`, these parts vanish together once Flight finds both the airport and
    // the runway switched off.
    for (const char* part : {"Hull", "Undercarriage"}) airframe.Require(part).SetParent(grounded);
    Object& horizon = AddModel(grounded, "Horizon", "sky");
    // The shadow and the shots hang from the horizon so that they tip with it. Seen from a shot
    // that tips along with the ground, the unmoving airliner appears to raise its nose.
    airframe.Require("Shadow").SetParent(horizon);
    for (const Ref<Object>& shot : airliner.departureShots) shot->SetParent(horizon);

    Object& aloft = AddModel(*airliner.root, "Aloft", "flight");
    aloft.SetActive(false);
    AddBackgroundLoop(aloft, "engine");

    auto& flight = airliner.root->Add<Flight>();
    flight.airport = airliner.airport;
    flight.runway = airliner.runway;
    flight.aloft = aloft;
    flight.grounded = grounded;
    flight.runwayScenery = AddModel(*airliner.runway, "Runway Scenery", "runway");
    flight.horizon = horizon;
    // Found through `grounded` although it now hangs from the horizon, which is itself a child of
    // `grounded`.
    flight.shadow = grounded.Require("Shadow");
    flight.undercarriage = grounded.Require("Undercarriage");
    flight.door = airliner.doorAnimator;
    flight.doorSound = AddEffectSource(*airliner.door, "aircraft_door");
    flight.wind = AddBackgroundLoop(aloft.NewChild("Wind"), "wind");
    // Silent until the door opens; Flight then fades it in.
    flight.wind->volume = 0;
    flight.draught = AddDraught(aloft);
}

/// In the air, a shadow falls on nothing beyond the door.
std::optional<float> FloorBelow(Vec3 point) {
    // With the airport off, only the cabin floor is left to hit: a point at Z = 5 gets a height of
    // 0, one at Z = -5 gets no value.
    const std::optional<RaycastHit> hit = Service<Physics>().Raycast({point, -kUp}, kInfinity, {layers::kGround});
    return hit ? std::optional(hit->point.y) : std::nullopt;
}

}  // namespace

Airliner AddAirliner(World& world) {
    Airliner airliner;
    airliner.root = world.NewObject("Airliner");
    AddCabin(airliner);
    AddAirport(airliner);
    Service<Navigation>().Build(*airliner.root);  // before there is a door in the way
    Service<Floor>().heightBelow = FloorBelow;

    // Added after the navigation mesh, so they do not alter the paths. They stop bodies but, being
    // on the layer that rays ignore, do not get in the way of aiming.
    for (const Bounds& gap : kBehindSeats) {
        Object& kerb = airliner.root->NewChild("Kerb");
        kerb.SetLayer(Layer::IgnoreRaycast);
        AddBox(kerb, gap);
    }
    AddDoor(airliner);
    AddMarkers(airliner);
    AddKillAreas(airliner);

    // AddFlight hangs the scenery on this object, so it has to exist by then. It starts off
    // because the airport is what shows first.
    airliner.runway = airliner.root->NewChild("Runway");
    airliner.runway->SetActive(false);
    AddFlight(airliner);
    return airliner;
}

}  // namespace scenes
