/*
 * Turns script lines into actions that press one finger down, move it and lift it, running the
 * game after each step. The parsers read their words at once but look the object up only when the
 * action runs, so a script may name what does not exist yet. A name must lead to an element that
 * can be reached, while a target is only turned into a place on the screen.
 */
#include "playtest/touches.h"

#include <fmt/core.h>

#include "engine/input/input.h"
#include "engine/ui/ui.h"
#include "playtest/target.h"
#include "playtest/vocabulary.h"

namespace playtest {
namespace {

constexpr PointerId kFinger = 0;

/// A name alone is the topmost visible element that has it; a path is a target.
Ref<Object> FindElement(std::string_view name) {
    // The interface is asked first, so its choice among namesakes wins over the target search. A
    // target that is found but not visible counts as nothing.
    if (Ref<Object> element = Service<Ui>().FindVisible(name)) return element;
    const Ref<Object> target = FindTarget(name);
    return target && Ui::IsVisible(*target) ? target : nullptr;
}

Vec2 MiddleWithinReach(std::string_view name) {
    const Ref<Object> element = FindElement(name);
    if (!element) throw Failure(fmt::format("nothing visible is called \"{}\"", name));
    const Vec2 middle = Ui::ScreenRect(*element).Center();
    // Reach is checked after the search, so the error can tell a missing element from a covered
    // one and from one that takes no touches.
    if (Service<Ui>().IsReachable(*element)) return middle;
    const Ref<Object> cover = Service<Ui>().TopAt(middle);
    throw Failure(cover ? fmt::format("\"{}\" is covered by {}", name, cover->Describe())
                        : fmt::format("\"{}\" takes no touches", name));
}

void Touch(Session& session, PointerPhase phase, Vec2 place) {
    Service<Input>().Touch(kFinger, phase, place);
    session.RunFrames();
}

Action ParseClick(Words& words) {
    return [name = words.Text("NAME")](Session& session) { Click(session, name); };
}

Action ParseDrag(Words& words) {
    const std::string name = words.Text("NAME");
    const Vec2 offset = words.Offset();
    // At least one frame, even for 0 seconds, so that a drag has a Move between Down and Up.
    const std::int64_t frames = std::max<std::int64_t>(Session::FramesIn(words.Amount("SECONDS")), 1);
    return [=](Session& session) { Stroke(session, MiddleWithinReach(name), offset, frames); };
}

Action ParseSwipe(Words& words) {
    const std::string target = words.Text("TARGET");
    const Vec2 offset = words.Offset();
    const std::int64_t frames = std::max<std::int64_t>(Session::FramesIn(words.Amount("SECONDS")), 1);
    return [=](Session& session) { Stroke(session, PlaceOnScreen(RequireTarget(target)), offset, frames); };
}

Action ParseTap(Words& words) {
    return [target = words.Text("TARGET")](Session& session) {
        Stroke(session, PlaceOnScreen(RequireTarget(target)), {}, 0);
    };
}

}  // namespace

void Stroke(Session& session, Vec2 from, Vec2 offset, std::int64_t frames) {
    Touch(session, PointerPhase::Down, from);
    // The last Move lands on the full offset, where the finger then lifts: 100 pixels over 4
    // frames give 25, 50, 75 and 100. With 0 frames the loop is skipped, and the division with it.
    for (std::int64_t frame = 1; frame <= frames; ++frame) {
        Touch(session, PointerPhase::Move, from + offset * (static_cast<float>(frame) / static_cast<float>(frames)));
    }
    Touch(session, PointerPhase::Up, from + offset);
}

void Click(Session& session, std::string_view name) {
    Stroke(session, MiddleWithinReach(name), {}, 0);
}

void ClickIfReachable(Session& session, std::string_view name) {
    const Ref<Object> element = FindElement(name);
    if (element && Service<Ui>().IsReachable(*element)) Click(session, name);
}

void AddTouches(Vocabulary& vocabulary) {
    vocabulary.commands.insert({
        {"click", {"NAME", "Touches the middle of that visible element", ParseClick}},
        {"drag", {"NAME DX DY SECONDS", "A touch from its middle, moved by so many pixels right and down", ParseDrag}},
        {"swipe", {"TARGET DX DY SECONDS", "A drag from where the target is on the screen", ParseSwipe}},
        {"tap", {"TARGET", "Touches the screen where the target is, whatever covers it", ParseTap}},
    });
}

}  // namespace playtest
