#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "engine/assets/gpu_slot.h"
#include "engine/assets/image.h"

namespace engine {

enum class TextureWrap { Repeat, Clamp, Mirror };
enum class TextureFilter { Point, Linear };

/// A picture that shaders can read. Whoever changes its image or its settings calls `Apply` afterwards.
class Texture {
public:
    explicit Texture(Image picture) : image(std::move(picture)) {}
    Texture(int width, int height, Color fill = kClear) : image(width, height, fill) {}

    /// A texture for a camera to draw into. It lives on the graphics card alone: its `image` is empty.
    static std::shared_ptr<Texture> RenderTarget(int width, int height);

    std::string name;
    Image image;
    TextureWrap wrap = TextureWrap::Repeat;
    TextureFilter filter = TextureFilter::Linear;
    bool mipmaps = true;

    bool IsRenderTarget() const { return targetSize_.x > 0; }
    Int2 Size() const { return IsRenderTarget() ? targetSize_ : image.Size(); }
    int Width() const { return Size().x; }
    int Height() const { return Size().y; }

    /// Makes the changes so far visible.
    void Apply() { ++revision_; }
    std::uint32_t Revision() const { return revision_; }
    GpuSlot& Gpu() const { return gpu_; }

private:
    Int2 targetSize_{0, 0};
    std::uint32_t revision_ = 1;
    mutable GpuSlot gpu_;
};

}  // namespace engine
