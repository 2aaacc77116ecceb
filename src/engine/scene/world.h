#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/clock.h"
#include "engine/scene/object.h"
#include "engine/scene/system.h"

namespace engine {

class Lifetimes;
class Scheduler;

/// The running game: its objects, scenes, clock and services. There is one at a time, on one thread.
class World {
public:
    using SceneBuilder = std::function<void(World&)>;

    explicit World(std::uint64_t seed = 0);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current() { return *current_; }

    /// Runs one frame of so many real seconds, after loading the scene that was asked for, if any. Does not draw.
    void Step(float seconds);

    Clock& Time() { return clock_; }
    engine::Random& Random() { return random_; }
    int FaultCount() const { return faults_; }

    bool HasFocus() const { return focused_ && !suspended_; }
    void SetFocus(bool focused);
    /// While suspended no component is called and the game's clocks stand still, as under another app's window.
    /// Nor has it the focus meanwhile, whatever `SetFocus` says.
    bool IsSuspended() const { return suspended_; }
    void SetSuspended(bool suspended);

    // Scenes

    /// A scene's build index is the number of scenes added before it.
    void AddScene(std::string name, SceneBuilder builder);
    bool HasScene(std::string_view name) const;
    /// Replaces the scene before the next frame. An unknown one is a fault.
    void LoadScene(std::string_view name);
    void LoadScene(int buildIndex);
    const std::string& SceneName() const { return sceneName_; }
    /// Runs `builder` now and wakes what it made only when it has finished, as a scene load does.
    void Wire(const SceneBuilder& builder);

    // Objects

    Object& NewObject(std::string name, Vec3 position = {}, Quat rotation = {});
    /// An object that is there only to be copied: it never wakes, no search finds it, and it goes with the scene.
    /// With a `path`, `FindTemplate` finds it.
    Object& NewTemplate(std::string name, std::string path = "");
    Ref<Object> FindTemplate(std::string_view path) const;
    std::span<Object* const> Templates() const;

    std::span<Object* const> TopLevelObjects() const { return SceneRoot().Children(); }
    std::size_t ObjectCount() const;
    Ref<Object> FindObject(std::string_view name, Among among = Among::Active) const {
        return name.empty() ? nullptr : SceneRoot().Find(name, among);
    }
    std::vector<Ref<Object>> FindTagged(std::string_view tag) const;
    template <class T>
    Ref<T> FindComponent(Among among = Among::Active) const {
        return SceneRoot().GetInChildren<T>(among);
    }
    template <class T>
    std::vector<Ref<T>> FindComponents(Among among = Among::Active) const {
        return SceneRoot().GetAllInChildren<T>(among);
    }
    template <class Visit>
    void ForEachObject(Among among, Visit&& visit) const {
        Object& root = SceneRoot();
        root.ForEachInTree(among, [&](Object& object) {
            if (&object != &root) visit(object);
        });
    }

    // Services: one of each type, living as long as the world. One that is a `System` takes part in the frame.

    /// `Provide<Preferences, JsonPreferences>(folder)`, or `Provide<Assets>(folder)`. A second one is a fault.
    template <class Interface, class Actual = Interface, class... Args>
    Actual& Provide(Args&&... args) {
        const auto service = std::make_shared<Actual>(std::forward<Args>(args)...);
        System* system = nullptr;
        if constexpr (std::derived_from<Actual, System>) system = service.get();
        AddService(ServiceIndex<Interface>(), std::shared_ptr<Interface>(service), system);
        return *service;
    }

    /// Null when there is none.
    template <class T>
    T* FindService() const {
        const std::size_t index = ServiceIndex<T>();
        return index < servicesByIndex_.size() ? static_cast<T*>(servicesByIndex_[index]) : nullptr;
    }

    /// Makes it on first use if it needs no arguments; otherwise a missing one is a fault.
    template <class T>
    T& Service() {
        if (T* found = FindService<T>()) return *found;
        if constexpr (std::is_default_constructible_v<T>) {
            return Provide<T>();
        } else {
            throw Fault("the world has no " + TypeName(typeid(T)));
        }
    }

private:
    friend class Component;
    friend class Object;
    friend void ReportFault(const Entity*, std::string_view, std::string_view);

    struct Scene {
        std::string name;
        SceneBuilder builder;
    };

    struct Template {
        std::string path;
        Ref<Object> object;
    };

    template <class T>
    static std::size_t ServiceIndex() {
        static const std::size_t index = serviceTypes_++;
        return index;
    }

    Object& SceneRoot() const;
    void AddService(std::size_t index, std::shared_ptr<void> service, System* system);
    void RunSystems(void (System::*phase)(), std::string_view name);
    void ChangeFocus(bool& condition, bool value);
    void SwitchScene(std::size_t buildIndex);
    void AdvanceClock(float seconds);
    void RunPhysicsSteps();

    static inline World* current_ = nullptr;
    static inline std::size_t serviceTypes_ = 0;

    Clock clock_;
    engine::Random random_;
    int faults_ = 0;
    bool focused_ = true;
    bool suspended_ = false;

    std::vector<std::shared_ptr<void>> services_;  ///< oldest first
    std::vector<void*> servicesByIndex_;
    std::vector<System*> systems_;

    std::vector<Scene> scenes_;
    std::optional<std::size_t> nextScene_;
    std::string sceneName_;
    std::vector<Template> templates_;

    std::unique_ptr<Lifetimes> lifetimes_;
    std::unique_ptr<Scheduler> scheduler_;
};

// Short ways to the current world.

inline Clock& Time() {
    return World::Current().Time();
}

inline Random& Dice() {
    return World::Current().Random();
}

template <class T>
T& Service() {
    return World::Current().Service<T>();
}

}  // namespace engine
