#pragma once

#include <optional>

namespace engine::gl {

enum class Blend { None, Alpha, Additive };
enum class Cull { Back, Front, Off };
/// The numbers are those of a material's "_ZTest".
enum class DepthTest { Never = 1, Less, Equal, LessOrEqual, Greater, NotEqual, GreaterOrEqual, Always };
enum class Stencil {
    Off,
    Mark,    ///< marks the pixels that are drawn
    Outside  ///< draws only on unmarked pixels
};

/// The fixed-function settings of one draw call.
struct State {
    Blend blend = Blend::None;
    Cull cull = Cull::Back;
    DepthTest depthTest = DepthTest::LessOrEqual;
    Stencil stencil = Stencil::Off;
    bool depthWrite = true;
    bool colorWrite = true;
    bool mirrored = false;     ///< the object's scale turns its triangles inside out
    bool depthOffset = false;  ///< wins against a surface at the same depth
};

/// Sends only what differs from the last call.
class StateCache {
public:
    void Apply(const State& state);

private:
    std::optional<State> current_;
};

}  // namespace engine::gl
