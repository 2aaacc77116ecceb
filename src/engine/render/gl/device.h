#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/assets/texture.h"
#include "engine/render/draw_list.h"
#include "engine/render/frame_stats.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/uploads.h"
#include "engine/render/lighting.h"

namespace engine {
class Assets;
}

namespace engine::gl {

/// One run through a draw list.
struct Pass {
    Framebuffer target;
    std::optional<Color> clearColor;
    bool clearDepth = false;  ///< and the stencil
    bool flat = false;        ///< no depth test
    bool rehearsal = false;   ///< uploads and compiles all that the list needs, and touches no pixel
    Lighting lighting;
    float time = 0;
};

/// Turns draw lists into OpenGL calls.
class Device {
public:
    /// A `FatalError` unless an OpenGL ES 3 context is current.
    explicit Device(const Assets& assets);
    ~Device() { ++epoch; }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    void Run(const Pass& pass, const DrawList& list);

    int MaxSamples() const { return maxSamples_; }
    /// What has been drawn since the last call.
    FrameStats TakeStats() { return std::exchange(stats_, {}); }

private:
    void Clear(const Pass& pass);
    void Draw(const Pass& pass, const Viewpoint& view, const DrawList::Item& item);
    void Count(int triangles);
    Shader& ShaderNamed(const std::string& name);
    Program& Use(Shader& shader, unsigned variant);
    void SetInputs(const Program& program, const DrawList::Item& item) const;
    const Texture& PlainTexture(Color color) const;
    void SetClip(const std::optional<Rect>& clip);

    const Assets& assets_;
    std::map<std::string, Shader, std::less<>> shaders_;
    Texture white_{1, 1, kWhite};
    Texture black_{1, 1, kBlack};
    Texture clear_{1, 1, kClear};
    Stream stream_;

    StateCache state_;
    const Program* program_ = nullptr;
    std::optional<Rect> clip_;
    unsigned pass_ = 0;
    int maxSamples_ = 0;
    bool software_ = false;
    FrameStats stats_;
};

}  // namespace engine::gl
