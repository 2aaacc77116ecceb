/*
 * Finds the objects that commands name, and the points to aim or click at. A target is a path
 * whose steps are followed one by one, each below the object found before it; a step with `@` goes
 * to the vocabulary's finders. `FindTarget` and `FindPlayer` return null for what is absent, while
 * the functions that return a reference throw a `Failure`, so their callers need no check.
 */
#include "playtest/target.h"

#include <fmt/core.h>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui.h"
#include "game/layers.h"
#include "playtest/vocabulary.h"

namespace playtest {
namespace {

Ref<Object> FollowStep(std::string_view step, Ref<Object> from, Among among) {
    if (!step.starts_with('@')) return from ? from->Find(step, among) : World::Current().FindObject(step, among);
    // Finders are asked in order and the first to find something wins. They get the name without
    // its `@`, and a null `from` on the first step.
    for (const TargetFinder& finder : TheVocabulary().targetFinders) {
        if (Ref<Object> found = finder(step.substr(1), from)) return found;
    }
    return {};
}

Ref<Object> Follow(std::string_view target, Among among) {
    for (Ref<Object> found;;) {
        const std::size_t slash = target.find('/');
        found = FollowStep(target.substr(0, slash), found, among);
        // Must stop at a missing step: with a null `from`, the next one would be looked for in the
        // whole world.
        if (!found || slash == std::string_view::npos) return found;
        target.remove_prefix(slash + 1);
    }
}

}  // namespace

Ref<Object> FindTarget(std::string_view target, Among among) {
    // Active objects are tried first even for `Among::All`, so that an inactive namesake does not
    // hide one. Finders are not told `among`, hence the check of `IsActive`.
    if (Ref<Object> found = Follow(target, Among::Active); found && found->IsActive()) return found;
    return among == Among::All ? Follow(target, Among::All) : nullptr;
}

Object& RequireTarget(std::string_view target) {
    if (const Ref<Object> found = FindTarget(target)) return *found;
    throw Failure(fmt::format("\"{}\" is {}", target, FindTarget(target, Among::All) ? "inactive" : "not there"));
}

Vec3 MiddleOf(Object& object) {
    // Each source is used only if those before it gave no bounds: the object's own colliders,
    // shown renderers in its active hierarchy, colliders there, and at last its position.
    Bounds bounds;
    const auto addCollider = [&](const Collider& collider) { bounds.Enclose(collider.WorldBounds()); };
    const auto addRenderer = [&](const Renderer& renderer) {
        if (renderer.IsShown()) bounds.Enclose(renderer.WorldBounds());
    };
    object.ForEach<Collider>(addCollider);
    if (bounds.IsEmpty()) object.ForEachInChildren<Renderer>(Among::Active, addRenderer);
    if (bounds.IsEmpty()) object.ForEachInChildren<Collider>(Among::Active, addCollider);
    return bounds.IsEmpty() ? object.Position() : bounds.Center();
}

Vec2 PlaceOnScreen(Object& object) {
    if (const Ref<Canvas> canvas = object.GetInParents<Canvas>(); canvas && !canvas->worldSize) {
        return Ui::ScreenRect(object).Center();
    }
    const Vec3 point = Eye().Get<Camera>()->WorldToScreenPoint(MiddleOf(object));
    // A point behind the camera can still project inside the screen's rectangle, so depth is
    // tested as well.
    if (point.z <= 0 || !Rect{{}, Ui::ScreenSize()}.Contains(point)) {
        throw Failure(fmt::format("\"{}\" is out of sight", object.Name()));
    }
    return point;
}

Object& Eye() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) throw Failure("there is no main camera");
    return camera->GetObject();
}

Ref<Object> FindPlayer() {
    const std::vector<Ref<Object>> tagged = World::Current().FindTagged(game::tags::kPlayer);
    if (!tagged.empty()) return tagged.front();
    // `Eye` throws without a main camera, so that is checked first to keep null as the answer.
    return Camera::Main() ? &Eye() : nullptr;
}

Object& Player() {
    if (const Ref<Object> player = FindPlayer()) return *player;
    throw Failure("there is no player");
}

}  // namespace playtest
