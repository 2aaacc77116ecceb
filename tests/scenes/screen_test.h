/*
 * Lets scene tests open a scene by name and work it as a player would, through the input service
 * and not by calling handlers. Press and release each get a frame of their own, so that the scene
 * sees both.
 */
#pragma once

#include "engine/assets/assets.h"
#include "engine/input/input.h"
#include "engine/render/display.h"
#include "engine/ui/label.h"
#include "engine/ui/ui.h"
#include "scenes/catalogue.h"
#include "scenes/scenes.h"
#include "support/world_test.h"

namespace scenes {

/// The game's real scenes, without ads, worked by touches and keys.
class ScreenTest : public test::WorldTest {
protected:
    ScreenTest() {
        world.Provide<Assets>(test::AssetsFolder().string());
        AddScenes(world);
    }

    void Open(std::string_view scene) {
        world.LoadScene(scene);
        RunFrames(2);
    }

    bool IsShown(std::string_view name) { return static_cast<bool>(Service<Ui>().FindVisible(name)); }

    bool CanTouch(std::string_view name) {
        const Ref<Object> element = Service<Ui>().FindVisible(name);
        return element && Service<Ui>().IsReachable(*element);
    }

    void Tap(std::string_view name) {
        // A failure here leaves Tap but not the calling test. It also guards the next line, which
        // dereferences what FindVisible returns.
        ASSERT_TRUE(CanTouch(name)) << name;
        const Vec2 middle = Ui::ScreenRect(*Service<Ui>().FindVisible(name)).Center();
        for (const PointerPhase phase : {PointerPhase::Down, PointerPhase::Up}) {
            Service<Input>().Touch(0, phase, middle);
            RunFrames();
        }
    }

    void Press(Key key) {
        for (const bool down : {true, false}) {
            Service<Input>().SetKey(key, down);
            RunFrames();
        }
    }

    /// Of the first label at or below the object of that name.
    std::string TextOf(std::string_view name) {
        // The object has to exist and hold a label; hidden ones are found too.
        return world.FindObject(name, Among::All)->GetInChildren<Label>(Among::All)->text;
    }
};

}  // namespace scenes
