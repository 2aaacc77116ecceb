// What the dressing rooms need: a restless finger, and ways to ask what a figure looks like.
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/assets/image.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/ui.h"
#include "platform/application.h"
#include "playtest/touches.h"
#include "playtest/vocabulary.h"

namespace playtest {
namespace {

constexpr float kAimedShare = 0.9f;  ///< of touches; the rest land anywhere
// of touches too; the others are taps
constexpr float kDragShare = 0.2f;
constexpr float kWheelShare = 0.05f;
constexpr float kLongestDrag = 0.25f;  ///< screens
constexpr int kLongestPause = 4;       ///< frames, as is the next
constexpr int kSlowestDrag = 8;

// The number and order of draws decide what a seed plays, here and in FidgetOnce.
Vec2 AnywhereIn(Rect area, Random& dice) {
    const float x = dice.Range(area.min.x, area.max.x);
    return {x, dice.Range(area.min.y, area.max.y)};
}

void FidgetOnce(Session& session, Random& dice) {
    auto controls = session.GetWorld().FindComponents<Control>();
    std::erase_if(controls,
                  [](const Ref<Control>& control) { return !Service<Ui>().IsReachable(control->GetObject()); });
    // Stays the whole screen when no control is reachable or the roll goes against aiming.
    Rect area{{}, Ui::ScreenSize()};
    if (!controls.empty() && dice.Chance(kAimedShare))
        area = Ui::ScreenRect(At(controls, dice.Index(controls.size()))->GetObject());

    const Vec2 from = AnywhereIn(area, dice);
    // In each direction: on a screen of 1920 by 1080 a drag ends within 480 pixels across and 270
    // up or down of its start.
    const Vec2 reach = Ui::ScreenSize() * kLongestDrag;
    const bool drags = dice.Chance(kDragShare);
    const Vec2 offset = drags ? AnywhereIn({-reach, reach}, dice) : Vec2();
    // No offset and no frames make a tap.
    Stroke(session, from, offset, drags ? dice.Range(1, kSlowestDrag) : 0);
    if (dice.Chance(kWheelShare)) Service<Input>().TurnWheel(dice.Range(-1.0f, 1.0f));
    session.RunFrames(dice.Range(0, kLongestPause));
}

Action ParseFidget(Words& words) {
    return [seconds = words.Amount("SECONDS")](Session& session) {
        Random dice(Random(Dice()).Bits());  // follows the seed without using up any of the game's own numbers
        // Looked at between touches only, so the last stroke and its pause may run past the end.
        const double end = Time().realNow + seconds;
        while (Time().realNow < end && !Service<platform::Application>().IsQuitting()) FidgetOnce(session, dice);
    };
}

/// The colours that its renderer is drawn with, by material and property: "#RRGGBB".
Json Colors(Object& object) {
    const Ref<Renderer> renderer = object.Get<Renderer>();
    // Stays null, not an empty object, when there is no renderer or none of its materials has a
    // colour.
    Json colors;
    for (int slot = 0; renderer && slot < std::ssize(renderer->SharedMaterials()); ++slot) {
        const std::shared_ptr<Material> material = renderer->SharedMaterial(slot);
        // Skipped slots still count, as the property blocks go by the same slot number.
        if (!material) continue;
        for (const Properties::Entry& entry : material->Entries()) {
            if (entry.type != Properties::Type::Color) continue;
            // The slot's property block overrides the material's own value, which serves as the
            // fallback.
            const Pixel shown = ToPixel(renderer->PropertyBlock(slot).GetColor(entry.name, entry.value));
            // Materials of the same name share an entry, in which the later slot wins; alpha is
            // left out.
            colors[material->name][entry.name] = fmt::format("#{:02X}{:02X}{:02X}", shown.r, shown.g, shown.b);
        }
    }
    return colors;
}

}  // namespace

void AddDressing(Vocabulary& vocabulary) {
    vocabulary.commands.insert(
        {"fidget", {"SECONDS", "Clicks and drags the interface at random, a dozen times a second", ParseFidget}});
    vocabulary.properties.insert({"dyes", Colors});
}

}  // namespace playtest
