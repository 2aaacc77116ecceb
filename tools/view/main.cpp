// Draws models into a PNG, as the game would: a look at an asset without a scene.
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <fstream>

#include "engine/assets/assets.h"
#include "engine/core/parse.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/graphics.h"
#include "engine/render/render_scene.h"
#include "engine/scene/world.h"
#include "platform/desktop/offscreen_context.h"
#include "showroom.h"
#include "words.h"

namespace view {
namespace {

using namespace engine;

constexpr Int2 kPictureSize{1280, 720};
constexpr Int2 kTileSize{400, 500};
constexpr int kMostColumns = 4;

/// From how far the camera, turned as it is, just sees all of `bounds`.
float FramingDistance(const Camera& camera, const Bounds& bounds, Vec3 target) {
    constexpr float kMargin = 1.05f;
    // A frame that sits at the target and is turned like the camera, so the camera's rotation must
    // be set before this call, but not its position.
    const Mat4 toView = glm::inverse(Compose(target, camera.GetObject().Rotation()));
    const Bounds seen = bounds.Transformed(toView);
    const Vec2 size = camera.PixelSize();
    // The target need not be the middle of the bounds, so the farther side counts on each axis:
    // from -1 to 3 gives 3.
    const Vec3 reach = glm::max(-seen.min, seen.max);
    // Width is turned into the height that goes with it: in a 400x500 picture a reach of 2 to the
    // side needs a half height of 2.5, before the margin.
    const float halfHeight = std::max(reach.y, reach.x * size.y / size.x) * kMargin;
    return halfHeight / std::tan(Radians(camera.fieldOfView) / 2) + reach.z / 2;
}

void Aim(Camera& camera, const Options& options, const Bounds& bounds, float yaw) {
    Object& object = camera.GetObject();
    const Vec3 target = options.target.empty() ? bounds.Center() : Vec3(Vector(options.target));
    if (options.eye.empty()) {
        // The rotation comes first, as both the framing distance and the forward direction depend
        // on it. The half turn makes the camera look back from the +Z side at yaw 0.
        object.SetEuler({options.pitch, 180 + yaw, 0});
        const float distance = options.distance > 0 ? options.distance : FramingDistance(camera, bounds, target);
        object.SetPosition(target - object.Forward() * distance);
        // The sun goes round with the camera, so that every side is seen as the game shows a passenger's front.
        Service<RenderScene>().lighting.toSun = Euler(0, 180 + yaw, 0) * Lighting().toSun;
    } else {
        // A given eye is swung round the target by the yaw. Pitch and distance play no part, and
        // the sun is left alone.
        object.SetPosition(target + Euler(0, yaw, 0) * (Vec3(Vector(options.eye)) - target));
        object.LookAt(target);
    }
    // A twentieth of the distance, within limits: 1 m gives 0.05, and from 2 m on it stays 0.1.
    camera.nearClip = std::clamp(glm::distance(object.Position(), target) / 20, 0.01f, 0.1f);
}

void PrintFrameTime(Graphics& graphics) {
    using Watch = std::chrono::steady_clock;
    // This stays set afterwards, so the timing must come after the pictures.
    Service<Display>().qualityLevel = 0;
    std::array<double, 41> times{};
    for (double& time : times) {
        const auto start = Watch::now();
        graphics.DrawOffscreen();
        time = std::chrono::duration<double, std::milli>(Watch::now() - start).count();
    }
    std::ranges::sort(times);
    fmt::print("frame_ms={:.2f} fastest_ms={:.2f}\n", times[times.size() / 2], times.front());
}

void Save(const Image& image, const std::string& path) {
    const std::vector<std::uint8_t> bytes = EncodePng(image);
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    // Flushed before the check, so that an error in writing out the buffer is noticed too. A file
    // that did not open also fails here.
    Expect(file.flush().good(), "cannot write " + path);
}

void Run(const Options& options) {
    // Locals are destroyed in reverse order, so the context outlives the world, the graphics and
    // the showroom. The assets must be provided before the showroom, which loads models as it is
    // built.
    const platform::OffscreenContext context;
    World world;
    world.Provide<Assets>(options.assets);
    Graphics graphics(world);
    Showroom showroom(options);
    Camera& camera = world.NewObject("Camera").Add<Camera>();
    camera.fieldOfView = options.fieldOfView;
    camera.background = HexColor(options.background);

    const int moments = showroom.MomentCount();
    const int tiles = moments * static_cast<int>(options.yaws.size());
    const int columns = options.columns > 0 ? options.columns : std::min(tiles, kMostColumns);
    // Rounds up: 9 tiles in 4 columns need 3 rows.
    const int rows = (tiles + columns - 1) / columns;
    Int2 size = tiles == 1 ? kPictureSize : kTileSize;
    if (!options.size.empty()) size = Vec2(Vector(Numbers(options.size)));
    Service<Display>().windowSize = size;

    Bounds bounds;
    // All moments are measured before the first picture, so that every tile is framed by the same
    // bounds and a moving model does not change size from moment to moment.
    for (int moment = 0; moment < moments; ++moment) {
        showroom.Show(moment);
        bounds.Enclose(showroom.Bounds());
    }
    Image sheet(size.x * columns, size.y * rows, camera.background);
    for (int tile = 0; tile < tiles; ++tile) {
        showroom.Show(tile % moments);
        // Moments change fastest: with 8 moments and 2 yaws, tile 10 shows moment 2 at the second
        // yaw.
        Aim(camera, options, bounds, options.yaws[tile / moments]);
        // Block rows run against tile rows: of 3 rows, the first tiles go to block row 2.
        sheet.WriteBlock(size * Int2(tile % columns, rows - 1 - tile / columns), graphics.Capture());
    }
    Save(sheet, options.output);
    fmt::print("{}: {} draw calls, {} triangles, {:.2f} x {:.2f} x {:.2f} m\n", options.output,
               graphics.Stats().drawCalls, graphics.Stats().triangles, bounds.Size().x, bounds.Size().y,
               bounds.Size().z);
    if (options.timed) PrintFrameTime(graphics);
}

}  // namespace
}  // namespace view

int main(int argc, char** argv) {
    try {
        view::Options options;
        if (const auto status = view::ParseOptions(argc, argv, options)) return *status;
        view::Run(options);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "view: {}\n", error.what());
        return 1;
    }
}
