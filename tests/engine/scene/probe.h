#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/world_test.h"

namespace engine {

/// Writes each call that it gets into the world's diary, as "object.Call".
class Probe : public Component {
public:
    struct Diary {
        std::vector<std::string> entries;
    };

    std::function<void()> onCreate;
    std::function<void()> onUpdate;
    std::function<void()> onDestroy;

    /// What was written since the last time.
    static std::vector<std::string> Read() { return std::exchange(Service<Diary>().entries, {}); }
    void Note(const std::string& call, const std::function<void()>& then = {}) const {
        Service<Diary>().entries.push_back(GetObject().Name() + '.' + call);
        if (then) then();
    }

private:
    void OnCreate() override { Note("Create", onCreate); }
    void OnEnable() override { Note("Enable"); }
    void OnStart() override { Note("Start"); }
    void OnUpdate() override {
        if (onUpdate) Note("Update", onUpdate);
    }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy", onDestroy); }
};

}  // namespace engine
