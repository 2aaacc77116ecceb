// The state that every scene has, and what can be asked about any object.
#include <nlohmann/json.hpp>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/ui/label.h"
#include "engine/ui/ui.h"
#include "platform/application.h"
#include "platform/preferences.h"
#include "playtest/movement.h"
#include "playtest/state.h"
#include "playtest/target.h"

namespace playtest {
namespace {

Json PlayerPosition(Session& /*session*/) {
    const Ref<Object> player = FindPlayer();
    // Without a player the key stays and its value is null.
    return player ? Rounded(player->Position()) : Json();
}

Json LastShot(Session& session) {
    return {{"drawCalls", session.LastShot().drawCalls}, {"triangles", session.LastShot().triangles}};
}

Json SignedAngles(Object& object) {
    const Vec3 angles = object.Euler();
    return Rounded(Vec3(SignedAngle(angles.x), SignedAngle(angles.y), SignedAngle(angles.z)));
}

/// Degrees between the crosshair and the object's position.
Json OffCenter(Object& object) {
    const Ref<Camera> camera = Camera::Main();
    // Null tells a missing camera from 0, which is dead ahead.
    if (!camera) return {};
    const Object& eye = camera->GetObject();
    // This is the angle of the turn that would bring the camera's forward direction onto the line
    // from it to the object, so distance does not count. An object 1 m ahead and 1 m to the right
    // gives 45.
    return Rounded(Angle({}, FromToRotation(eye.Forward(), object.Position() - eye.Position())));
}

Json Particles(Object& object) {
    // Adds up active systems only; with none the answer is 0, not null.
    int count = 0;
    object.ForEachInChildren<ParticleSystem>(Among::Active, [&](auto& system) { count += system.ParticleCount(); });
    return count;
}

/// The cameras that draw something of it now, by name.
Json SeenBy(Object& object) {
    // An array from the start, so that an object no camera draws gives [] and not null.
    Json names = Json::array();
    for (const Ref<Camera>& camera : World::Current().FindComponents<Camera>()) {
        if (!camera->IsRunning()) continue;
        bool seen = false;
        object.ForEachInChildren<Renderer>(Among::Active, [&](const Renderer& renderer) {
            // The layer is that of the object holding the renderer, since the parts of one object
            // may be on different layers. One match is enough. Where the camera stands and looks
            // is not compared here.
            seen = seen || (renderer.IsShown() && camera->layers.Has(renderer.GetObject().GetLayer()));
        });
        if (seen) names.push_back(camera->GetObject().Name());
    }
    return names;
}

Json Text(Object& object) {
    // Null means that there is no label, an empty string that there is one without text.
    const Ref<Label> label = object.GetInChildren<Label>();
    return label ? Json(label->text) : Json();
}

}  // namespace

void AddWorldState(Vocabulary& vocabulary) {
    // An entry that is already there is kept by insert, so a key taken by an earlier topic is not
    // replaced.
    vocabulary.state.insert({
        {"scene", [](Session& session) { return session.GetWorld().SceneName(); }},
        {"time", [](Session&) { return Rounded(Time().now); }},
        {"timeScale", [](Session&) { return Rounded(Time().scale); }},
        {"player", PlayerPosition},
        {"pointerCaptured", [](Session&) { return Service<Input>().IsPointerCaptured(); }},
        {"saved", [](Session&) { return Service<platform::Preferences>().All(); }},
        {"quit", [](Session&) { return Service<platform::Application>().IsQuitting(); }},
        {"faults", [](Session& session) { return session.GetWorld().FaultCount(); }},
        {"objects", [](Session& session) { return session.GetWorld().ObjectCount(); }},
        {"frame", LastShot},
    });
    // These get the object alone and no session. `visible` and `reachable` ask the interface the
    // same questions as a click does before it touches, so they help to tell why one failed.
    vocabulary.properties.insert({
        {"active", [](Object& object) { return object.IsActive(); }},
        {"position", [](Object& object) { return Rounded(object.Position()); }},
        {"angles", SignedAngles},
        {"scale", [](Object& object) { return Rounded(object.WorldScale()); }},
        {"distance", [](Object& object) { return Rounded(GroundDistance(object)); }},
        {"children", [](Object& object) { return object.Children().size(); }},
        {"visible", [](Object& object) { return Ui::IsVisible(object); }},
        {"reachable", [](Object& object) { return Service<Ui>().IsReachable(object); }},
        {"offCenter", OffCenter},
        {"particles", Particles},
        {"seenBy", SeenBy},
        {"text", Text},
    });
}

}  // namespace playtest
