/*
 * Gives interface tests a world with a canvas, helpers for boxes and touches, and a matcher for
 * rectangles. Touch and Tap queue pointer input and then run frames, so its effects can be checked
 * on return.
 */
#pragma once

#include "engine/assets/assets.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_rect.h"
#include "support/world_test.h"

namespace engine {

/// An empty canvas on a 1280 x 720 screen, where a unit is a pixel.
class UiTest : public test::WorldTest {
protected:
    // The member initializers below run before this body, so input, ui and canvas exist before
    // Assets is provided.
    UiTest() { world.Provide<Assets>(test::AssetsFolder().string()); }

    /// An element with its bottom-left corner at `corner`.
    static Object& Box(Object& parent, Vec2 corner, Vec2 size = {100, 100}) {
        return NewElement(parent, "Box", Pinned(anchor::kBottomLeft, corner, size));
    }

    void Touch(PointerPhase phase, Vec2 at, PointerId finger = 0) {
        input.Touch(finger, phase, at);
        RunFrames();
    }

    void Tap(Vec2 at) {
        // No frame runs between Down and Up, so both reach the interface together.
        input.Touch(0, PointerPhase::Down, at);
        Touch(PointerPhase::Up, at);
    }

    Input& input = world.Service<Input>();
    Ui& ui = world.Service<Ui>();
    Object& canvas = world.NewObject("Canvas").Add<Canvas>().GetObject();
};

// Takes a value with min and max corners; each may be off by less than 0.01.
MATCHER_P2(Spans, min, max, "spans " + testing::PrintToString(min) + " to " + testing::PrintToString(max)) {
    *result_listener << testing::PrintToString(arg.min) << " to " << testing::PrintToString(arg.max);
    return glm::distance(arg.min, min) < 0.01f && glm::distance(arg.max, max) < 0.01f;
}

}  // namespace engine
