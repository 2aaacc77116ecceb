#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace scenes {

/// Reads the gameplay scene's files and has its shaders compiled, a few in each frame, so that the scene itself loads
/// at once. Whatever it does not get to is loaded when it is needed.
class Preloader final : public engine::Component {
private:
    void OnStart() override;
    void OnUpdate() override;
    void Load(const std::string& path);

    std::vector<std::string> waiting_;
    std::set<std::string> shaders_;  ///< those announced so far
};

}  // namespace scenes
