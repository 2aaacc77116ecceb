#include "scenes/common/dressing_room.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/instantiate.h"
#include "scenes/common/sounds.h"

namespace scenes {
namespace {

constexpr float kFieldOfView = 34;        ///< degrees, on a screen at least as wide as the next
constexpr float kWideScreen = 16.0f / 9;  ///< a narrower screen sees more above and below, so that the figure
                                          ///< stays clear of the panels beside it
constexpr Vec3 kEye{0, 0.74f, -2.25f};    ///< in heights of the figure, as is the next
constexpr Vec3 kFocus{0, 0.48f, 0};

Object& AddCamera(World& world, float figureHeight) {
    Object& camera = world.NewObject("Main Camera", kEye * figureHeight, LookRotation(kFocus - kEye));
    camera.SetTag(kMainCameraTag);
    Camera& view = camera.Add<Camera>();
    view.background = Rgb(0xFFDCC4);
    view.fieldOfView = kFieldOfView;
    view.narrowestAspect = kWideScreen;
    camera.Add<AudioListener>();
    return camera;
}

}  // namespace

DressingRoom AddDressingRoom(World& world, float figureHeight) {
    Object& room = Instantiate("models/dressing_room.glb");
    room.SetName("Dressing Room");
    AddBackgroundLoop(room, "music_menu");

    Object& turntable = room.Require("Turntable");
    turntable.SetLocalEuler({0, 180, 0});
    auto& shadow = turntable.Add<BlobShadow>();
    shadow.ground = turntable;
    shadow.radius = 0.42f;
    return {turntable, AddCamera(world, figureHeight)};
}

}  // namespace scenes
