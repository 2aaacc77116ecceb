/*
 * Runs the game frame by frame and owns what takes part in it. Step keeps a fixed order: a pending
 * scene switch, the clock, the systems' phases woven between the components' updates and the
 * scheduler, then destruction and the end of the frame. Objects are reached through lifetimes_,
 * which like scheduler_ is built on the clock_ that AdvanceClock moves. LoadScene merely records a
 * request for a later Step, so no scene is torn down under the code that asked for another.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/scene/lifetimes.h"
#include "engine/scene/scheduler.h"

namespace engine {
namespace {

/// After a hitch the game runs slow for a frame, rather than spend the next one catching up.
constexpr float kLongestFrame = 0.1f;
// A floor that keeps the loop in RunPhysicsSteps finite: with a fixed step of zero, sinceLastStep
// would not shrink.
constexpr float kShortestFixedStep = 0.001f;

}  // namespace

World::World(std::uint64_t seed)
    : random_(seed), lifetimes_(std::make_unique<Lifetimes>(clock_)), scheduler_(std::make_unique<Scheduler>(clock_)) {
    // Thrown before current_ is touched. The destructor does not run for a world whose constructor
    // threw, so the first world stays current.
    if (current_) throw FatalError("there can be only one world at a time");
    current_ = this;
}

// Objects go first, because a component's OnDisable may still ask for a service, as Canvas does.
// Services then go newest first, so each can still use the older ones. current_ is cleared last to
// keep Service working until then.
World::~World() {
    lifetimes_->Clear(/*spareKept=*/false);
    scheduler_.reset();
    while (!services_.empty()) {
        // Holds the service until the end of this pass. By the time it is destroyed its index
        // entry is null, so FindService no longer hands it out.
        const std::shared_ptr<void> newest = std::move(services_.back());
        services_.pop_back();
        std::replace(servicesByIndex_.begin(), servicesByIndex_.end(), newest.get(), static_cast<void*>(nullptr));
    }
    current_ = nullptr;
}

void World::Step(float seconds) {
    // The request is emptied before the switch begins, so a LoadScene made by the new scene's
    // builder survives for the next frame. While suspended, a request waits.
    if (nextScene_ && !suspended_) SwitchScene(*std::exchange(nextScene_, std::nullopt));
    AdvanceClock(seconds);
    RunSystems(&System::OnFrameStart, "the start of the frame");
    if (!suspended_) {
        RunPhysicsSteps();
        RunSystems(&System::OnBeforeUpdate, "a system, before updates");
        lifetimes_->RunUpdates();
        scheduler_->Run();
        RunSystems(&System::OnAfterUpdate, "a system, after updates");
        RunSystems(&System::OnAnimate, "animation");
        lifetimes_->RunLateUpdates();
    }
    lifetimes_->DestroyDoomed();
    RunSystems(&System::OnFrameEnd, "the end of the frame");
}

// Only the real clock sees the true length of a frame. With 0.25 seconds and a scale of 0.5,
// realDelta is 0.25, unscaledDelta is cut to 0.1 and delta becomes 0.05.
void World::AdvanceClock(float seconds) {
    ++clock_.frame;
    clock_.realDelta = seconds;
    clock_.realNow += seconds;
    clock_.unscaledDelta = suspended_ ? 0 : std::min(seconds, kLongestFrame);
    clock_.unscaledNow += clock_.unscaledDelta;
    clock_.delta = clock_.unscaledDelta * clock_.scale;
    clock_.now += clock_.delta;
}

// Time that fills no whole step is carried over. With a fixed step of 0.02, 0.005 left over and a
// frame of 0.05, two steps run and about 0.015 remains.
void World::RunPhysicsSteps() {
    const float frame = clock_.delta;
    clock_.fixedStep = std::max(clock_.fixedStep, kShortestFixedStep);
    clock_.sinceLastStep += frame;
    while (frame > 0 && clock_.sinceLastStep >= clock_.fixedStep) {
        // Code called in a step reads the step's length as delta; the frame's own is put back
        // after the loop, for the updates.
        clock_.delta = clock_.fixedStep;
        clock_.sinceLastStep -= clock_.fixedStep;
        lifetimes_->RunPhysicsSteps();
        RunSystems(&System::OnPhysicsStep, "the physics step");
    }
    clock_.delta = frame;
}

void World::RunSystems(void (System::*phase)(), std::string_view name) {
    // Indexing survives a reallocation when a system joins during the phase, and the newcomer is
    // still called in it. The lambda copies the pointer for the same reason.
    for (std::size_t i = 0; i < systems_.size(); ++i)  // NOLINT(modernize-loop-convert): more may join meanwhile
        Guard(nullptr, name, [system = systems_[i], phase] { (system->*phase)(); });
}

void World::SetFocus(bool focused) {
    ChangeFocus(focused_, focused);
}

void World::SetSuspended(bool suspended) {
    ChangeFocus(suspended_, suspended);
}

/// Sets one of the two conditions that the focus depends on, and tells everybody if that makes a difference.
void World::ChangeFocus(bool& condition, bool value) {
    // condition refers to focused_ or suspended_, so HasFocus may change with the assignment.
    // Losing the focus while already suspended changes nothing and is not announced.
    const bool hadFocus = HasFocus();
    condition = value;
    const bool focused = HasFocus();
    if (focused == hadFocus) return;
    // Iterates over a copy, since a listener may add a system. One added now is not told of this
    // change.
    for (System* system : std::vector(systems_))
        Guard(nullptr, "a focus change", [&] { system->OnFocusChanged(focused); });
    lifetimes_->AnnounceFocus(focused);
}

void World::AddScene(std::string name, SceneBuilder builder) {
    scenes_.push_back({std::move(name), std::move(builder)});
}

bool World::HasScene(std::string_view name) const {
    return std::any_of(scenes_.begin(), scenes_.end(), [name](const Scene& scene) { return scene.name == name; });
}

// The last request before the switch wins. An unknown name throws and leaves an earlier request
// standing.
void World::LoadScene(std::string_view name) {
    const auto found = std::find_if(scenes_.begin(), scenes_.end(), [name](const Scene& s) { return s.name == name; });
    if (found == scenes_.end()) throw Fault("there is no scene named \"" + std::string(name) + '"');
    nextScene_ = found - scenes_.begin();
}

void World::LoadScene(int buildIndex) {
    LoadScene(At(scenes_, buildIndex).name);
}

void World::SwitchScene(std::size_t buildIndex) {
    lifetimes_->Clear(/*spareKept=*/true);
    templates_.clear();
    RunSystems(&System::OnSceneUnloaded, "a scene change");
    // Set before the builder runs, so that SceneName already gives the new scene while it is being
    // wired.
    sceneName_ = scenes_[buildIndex].name;
    Wire(scenes_[buildIndex].builder);
    RunSystems(&System::OnSceneLoaded, "a scene change");
}

void World::Wire(const SceneBuilder& builder) {
    // A nested call joins the wiring in progress, so what it makes wakes with the rest, when the
    // outermost call ends.
    if (lifetimes_->IsWiring()) return builder(*this);
    lifetimes_->BeginWiring();
    Guard(nullptr, "the wiring of a scene", [&] { builder(*this); });
    lifetimes_->EndWiring();
}

Object& World::SceneRoot() const {
    return lifetimes_->SceneRoot();
}

Object& World::NewObject(std::string name, Vec3 position, Quat rotation) {
    return SceneRoot().NewChild(std::move(name), position, rotation);
}

Object& World::NewTemplate(std::string name, std::string path) {
    // Templates hang from a root of their own, which is why searches from SceneRoot do not meet
    // them.
    Object& object = lifetimes_->TemplateRoot().NewChild(std::move(name));
    if (!path.empty()) templates_.push_back({std::move(path), object});
    return object;
}

Ref<Object> World::FindTemplate(std::string_view path) const {
    for (const Template& entry : templates_)
        if (entry.path == path) return entry.object;
    return {};
}

std::span<Object* const> World::Templates() const {
    return lifetimes_->TemplateRoot().Children();
}

std::size_t World::ObjectCount() const {
    return lifetimes_->ObjectCount();
}

std::vector<Ref<Object>> World::FindTagged(std::string_view tag) const {
    std::vector<Ref<Object>> found;
    ForEachObject(Among::Active, [&](Object& object) {
        if (object.Tag() == tag) found.emplace_back(object);
    });
    return found;
}

void World::AddService(std::size_t index, std::shared_ptr<void> service, System* system) {
    // Grows but never shrinks. Indices are given out per type on first use, so gaps are normal:
    // index 4 in a list of two makes it five long, with null at 2 and 3.
    servicesByIndex_.resize(std::max(servicesByIndex_.size(), index + 1));
    Expect(!servicesByIndex_[index], "a service was provided twice");
    servicesByIndex_[index] = service.get();
    services_.push_back(std::move(service));
    if (system) systems_.push_back(system);
}

}  // namespace engine
