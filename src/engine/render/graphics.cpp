/*
 * Turns the world's cameras, drawables and screen overlay into one picture. Draw() first warms up
 * shaders if the scene or the anti-aliasing has changed, then draws the cameras that fill
 * textures, then those of the window, and finally the overlay on top. The scene goes straight to
 * the screen if size and samples allow, or else through an intermediate target that Present()
 * copies over. One draw list is shared by all passes: each begins it, fills it and hands it to
 * Run(), so passes cannot be nested.
 */
#include "engine/render/graphics.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/assets/material.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/drawable.h"
#include "engine/render/gl/device.h"
#include "engine/render/overlay.h"
#include "engine/render/render_scene.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr std::size_t kOverlayQuads = 2048;  ///< room for a busy screen

/// Sees screen pixels.
Viewpoint ScreenViewpoint(Vec2 size) {
    // Scales by 2 / size and shifts by -1. On an 800x600 screen pixel (0, 0) goes to (-1, -1),
    // (400, 300) to the centre and (800, 600) to (1, 1).
    return {Compose({-1, -1, 0}, {}, Vec3(2.0f / size, 0))};
}

// A camera whose target texture is not a render target draws nowhere, because DrawScene() passes
// over cameras with a target texture.
bool DrawsIntoTexture(const Camera& camera) {
    return camera.targetTexture && camera.targetTexture->IsRenderTarget();
}

bool ClearsWindow(const Camera* camera) {
    return !camera->targetTexture && camera->clear == Camera::Clear::Background;
}

}  // namespace

class Graphics::Pipeline {
public:
    explicit Pipeline(World& world)
        : world_(world),
          scene_(world.Service<RenderScene>()),
          display_(world.Service<Display>()),
          device_(world.Service<Assets>()),
          warmScene_(scene_.SceneCount()) {
        // The three indices are all zero and so name the same vertex: the triangle passes through
        // the pipeline without covering a pixel.
        sample_.positions.resize(1);
        sample_.indices.resize(3);
        // A quad takes 4 vertices and 6 indices, which makes 8192 and 12288.
        overlay_.vertices.reserve(kOverlayQuads * 4);
        overlay_.indices.reserve(kOverlayQuads * 6);
    }

    // At least 1 by 1, as the size of the screen is a divisor later on.
    gl::Framebuffer Window() const { return {0, glm::max(display_.windowSize, 1)}; }
    gl::Framebuffer Offscreen() { return offscreen_.Prepare(Window().size); }
    FrameStats Stats() const { return stats_; }

    void Draw(gl::Framebuffer screen) {
        // Before the first warm-up `warmSamples_` is empty and counts as unchanged. A pipeline
        // made after its scene thus warms up only when asked, or when the scene count moves.
        if (warmScene_ != scene_.SceneCount() || Samples() != warmSamples_.value_or(Samples())) WarmUp(screen);
        RehearseNewlyAnnounced(screen);
        SortCameras();
        // Textures come before the scene, so that what shows them there has this picture's
        // contents. Each of these cameras clears its target.
        for (const Camera* camera : cameras_) {
            if (!DrawsIntoTexture(*camera)) continue;
            DrawCamera(*camera, gl::FramebufferOf(*camera->targetTexture), /*first=*/true);
        }
        const gl::Framebuffer scene = SceneTarget(screen);
        DrawScene(scene);
        Present(scene, screen);
        DrawOverlay(screen);
        stats_ = device_.TakeStats();
    }

    void WarmUp(gl::Framebuffer screen) {
        warmScene_ = scene_.SceneCount();
        warmSamples_ = Samples();
        Rehearse(SceneTarget(screen), LayerMask::All());
        // Rehearse() has just dealt with the whole list, so RehearseNewlyAnnounced() goes on from
        // here. After a warm-up with 5 materials, growth to 7 rehearses numbers 5 and 6.
        warmAnnounced_ = scene_.Announced().size();
        ForEachEvenAsleep<Camera>([this](const Camera& camera) {
            if (DrawsIntoTexture(camera)) Rehearse(gl::FramebufferOf(*camera.targetTexture), camera.layers);
        });
        // Scaling takes a shader too (another one for a power of two), and is first wanted when frames are slow
        // already.
        gl::Blit(resolved_.Prepare({3, 3}), screen);
    }

private:
    template <class T, class Visit>
    void ForEachEvenAsleep(Visit visit) {
        for (Object* object : world_.TopLevelObjects()) object->ForEachInChildren<T>(Among::All, visit);
        for (Object* object : world_.Templates()) object->ForEachInChildren<T>(Among::All, visit);
    }

    /// Drivers compile a shader anew for each kind of target.
    void Rehearse(gl::Framebuffer target, LayerMask layers) {
        list_.Begin({});
        ForEachEvenAsleep<Drawable>([&](Drawable& drawable) {
            if (!layers.Has(drawable.GetObject().GetLayer())) return;
            Guard(&drawable, "warming up", [&] { drawable.Rehearse(list_); });
        });
        for (const auto& material : scene_.Announced()) AddSample(*material);
        Run({.target = target, .rehearsal = true});
    }

    void RehearseNewlyAnnounced(gl::Framebuffer screen) {
        const auto announced = scene_.Announced();
        if (warmAnnounced_ >= announced.size()) return;
        list_.Begin({});
        for (; warmAnnounced_ < announced.size(); ++warmAnnounced_) AddSample(*announced[warmAnnounced_]);
        Run({.target = SceneTarget(screen), .rehearsal = true});
    }

    void AddSample(const Material& material) {
        static constexpr Mat4 kInPlace(1);
        // Each material is rehearsed both with and without skinning. The matrix is static so that
        // its address still holds when the list is run, after this method has returned.
        for (const bool skinned : {false, true}) {
            list_.Add({.material = &material, .posed = {&sample_, nullptr, {&kInPlace, 1}, skinned}, .range = {0, 3}});
        }
    }

    /// By depth, keeping the order of equals.
    void SortCameras() {
        cameras_.clear();
        for (const Camera* camera : scene_.Cameras()) {
            // Depths of 1, 0, 1 end up as 0, 1, 1, with the two equal cameras in the order they
            // were listed.
            cameras_.insert(std::ranges::upper_bound(cameras_, camera->depth, {}, &Camera::depth), camera);
        }
    }

    int Samples() const { return std::min(display_.Samples(), device_.MaxSamples()); }

    gl::Framebuffer SceneTarget(gl::Framebuffer screen) {
        const Int2 size = display_.RenderSize();
        // The intermediate target costs a copy, so it is used only for another size or for
        // anti-aliasing.
        return size == screen.size && Samples() == 0 ? screen : sceneTarget_.Prepare(size, Samples());
    }

    void DrawScene(gl::Framebuffer target) {
        // Whatever comes before the last camera that clears the window would be painted over.
        auto camera = std::find_if(cameras_.rbegin(), cameras_.rend(), ClearsWindow).base();
        // base() is one past the camera found, hence the step back. If cameras 0 and 2 of four
        // clear, drawing starts at 2. If none clears, base() is the beginning and all are
        // considered.
        if (camera != cameras_.begin()) --camera;
        bool blank = true;
        for (; camera != cameras_.end(); ++camera) {
            // The first camera drawn clears the colours whatever its own setting, since the target
            // still holds an earlier picture.
            if (!(*camera)->targetTexture) DrawCamera(**camera, target, std::exchange(blank, false));
        }
        // Without a camera for the window the picture is black rather than what was there before.
        if (!blank) return;
        list_.Begin({});
        Run({.target = target, .clearColor = kBlack, .clearDepth = true});
    }

    void DrawCamera(const Camera& camera, gl::Framebuffer target, bool first) {
        // The height of one pixel in the units of HalfExtent(): a half height of 5 on 1000 rows
        // gives 0.01.
        const float pixelSize = 2 * camera.HalfExtent().y / static_cast<float>(target.size.y);
        list_.Begin({camera.ViewProjection(), camera.GetObject().WorldPose(), camera.layers, pixelSize});
        for (Drawable* drawable : scene_.Drawables()) {
            if (!camera.layers.Has(drawable->GetObject().GetLayer())) continue;
            Guard(drawable, "drawing", [&] { drawable->Submit(list_); });
        }
        // A later camera with nothing to show can be left out, but the first must still run to
        // clear the target.
        if (!first && list_.Items().empty()) return;
        // Depth is cleared for each camera, so a later one draws over the earlier ones however
        // near their objects are.
        Run({.target = target,
             .clearColor = first ? std::optional(camera.background) : std::nullopt,
             .clearDepth = true});
    }

    void Present(gl::Framebuffer scene, gl::Framebuffer screen) {
        // SceneTarget() chose the screen itself, so the picture is already in place.
        if (scene.name == screen.name) return;
        // Samples can be resolved only into a buffer of the same size and format, which a window's need not be.
        if (Samples() > 0 && (scene.size != screen.size || screen.name == 0)) {
            const gl::Framebuffer resolved = resolved_.Prepare(scene.size);
            // Copies out of the anti-aliased buffer and makes `scene` the resolved one, which the
            // last copy then reads and may scale.
            gl::Blit(std::exchange(scene, resolved), resolved);
        }
        gl::Blit(scene, screen);
    }

    void DrawOverlay(gl::Framebuffer screen) {
        overlay_.Clear();
        overlay_.SetStyle({});
        if (ScreenOverlay* source = scene_.GetScreenOverlay()) {
            Guard(nullptr, "drawing the interface", [&] { source->Fill(overlay_); });
        }
        // This pass sets no clear colour, so the presented scene stays visible behind the
        // interface.
        list_.Begin(ScreenViewpoint(screen.size));
        list_.AddOverlay(overlay_, Mat4(1), /*clipped=*/true);
        Run({.target = screen, .flat = true});
    }

    void Run(gl::Pass pass) {
        pass.lighting = scene_.lighting;
        pass.time = static_cast<float>(world_.Time().now);
        list_.End();
        device_.Run(pass, list_);
    }

    World& world_;
    RenderScene& scene_;
    const Display& display_;

    gl::Device device_;
    gl::Target sceneTarget_;  ///< for a scene that is anti-aliased, or smaller than the window
    gl::Target resolved_;     ///< between that and the window
    gl::Target offscreen_;

    DrawList list_;
    Overlay overlay_;
    std::vector<const Camera*> cameras_;
    Mesh sample_;  ///< one triangle without area
    // Set from `scene_` in the constructor, so it must be declared after it.
    int warmScene_;
    std::optional<int> warmSamples_;
    // How many materials at the front of Announced() have been rehearsed; new ones are expected at
    // the end.
    std::size_t warmAnnounced_ = 0;
    FrameStats stats_;
};

Graphics::Graphics(World& world) : pipeline_(std::make_unique<Pipeline>(world)) {}

Graphics::~Graphics() = default;

void Graphics::DrawToWindow() {
    pipeline_->Draw(pipeline_->Window());
}

void Graphics::DrawOffscreen() {
    pipeline_->Draw(pipeline_->Offscreen());
    glFinish();
}

Image Graphics::Capture() {
    const gl::Framebuffer screen = pipeline_->Offscreen();
    pipeline_->Draw(screen);
    Image image(screen.size.x, screen.size.y);
    // Drawing may leave another framebuffer bound for reading. Rows arrive bottom first, and four
    // bytes per pixel need no padding at the end of a row.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, screen.name);
    glReadPixels(0, 0, screen.size.x, screen.size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
    // Blending leaves arbitrary alpha behind, which would make the image partly transparent.
    for (Pixel& pixel : image.Pixels()) pixel.a = UINT8_MAX;
    return image;
}

void Graphics::WarmUp() {
    pipeline_->WarmUp(pipeline_->Offscreen());
}

FrameStats Graphics::Stats() const {
    return pipeline_->Stats();
}

}  // namespace engine
