/*
 * Puts a character on the room's turntable and gives it a loader and a screen. Dragging turns the
 * table, and scrolling moves the camera between two marker objects. The loader is stocked before
 * the demo component joins it on the character.
 */
#include "scenes/samplekit/sample_kit.h"

#include "game/outfits/samplekit/customization_demo.h"
#include "game/outfits/samplekit/viewing.h"
#include "scenes/common/dressing_room.h"
#include "scenes/samplekit/pieces.h"

namespace scenes {
namespace {

using namespace samplekit;  // its own pieces

constexpr float kDollHeight = 1.84f;
constexpr Vec3 kCloseUp{0, 1.68f, -1.5f};
constexpr float kLoadSeconds = 0.1f;  ///< short enough for a new doll to have its face before it has grown
constexpr float kTurnSpeed = 6;

void AddZoom(World& world, Object& camera) {
    auto& zoom = camera.Add<Utils::LerpOnScroll>();
    zoom.m_Target = camera;
    // The full-length end is read from the camera as the room placed it, so the close-up is the
    // one fixed point.
    zoom.m_PositionA = world.NewObject("Full Length", camera.Position());
    zoom.m_PositionB = world.NewObject("Close Up", kCloseUp);
}

}  // namespace

void BuildSampleKit(World& world) {
    const DressingRoom room = AddDressingRoom(world, kDollHeight);
    room.turntable.Add<Utils::RotateOnDrag>().m_RotateSpeed = kTurnSpeed;
    AddZoom(world, room.camera);

    Object& character = room.turntable.NewChild("Character");
    auto& loader = character.Add<FakeLoader>();
    loader.m_FakeLoadTime = kLoadSeconds;
    StockLoader(world, loader);
    character.Add<CustomizationDemo>().m_UI = AddScreen(world);
}

}  // namespace scenes
