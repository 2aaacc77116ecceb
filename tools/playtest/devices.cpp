// The keyboard, the mouse, the focus and the network.
#include "playtest/devices.h"

#include "engine/input/input.h"
#include "engine/render/display.h"
#include "platform/network.h"
#include "playtest/target.h"
#include "playtest/vocabulary.h"

namespace playtest {
namespace {

// Takes all the words left on the line, since a key's name can have several: "Mouse" and "Left"
// join into "Mouse Left". So KEY has to be the last argument of a command.
Key ReadKey(Words& words) {
    std::string name = words.Text("KEY");
    while (!words.AtEnd()) name += ' ' + words.Text("KEY");
    const Key key = KeyFromName(name);
    if (key == Key::None) Words::Refuse("KEY", name);
    return key;
}

// While the pointer is captured the place is dropped and the middle of the window reported
// instead, (640, 360) in a window of 1280 by 720; only the motion then varies.
void ReportMouse(Vec2 place, Vec2 motion) {
    auto& input = Service<Input>();
    input.MoveMouse(input.IsPointerCaptured() ? Vec2(Service<Display>().windowSize) / 2.0f : place, motion);
}

// Runs frames after the change, so that the down and the up of Press fall in different frames.
void SetKey(Session& session, Key key, bool down) {
    if (IsMouseButton(key)) ReportMouse(Service<Input>().MousePosition(), {});  // as a window does with each click
    Service<Input>().SetKey(key, down);
    session.RunFrames();
}

// The capture is read while the line is parsed, so a bad key name is refused before the step is
// played.
Action ParsePress(Words& words) {
    return [key = ReadKey(words)](Session& session) { Press(session, key); };
}

template <bool kDown>
Action ParseKeyChange(Words& words) {
    return [key = ReadKey(words)](Session& session) { SetKey(session, key, kDown); };
}

void MoveMouseTo(Session& session, Vec2 place, Vec2 motion) {
    ReportMouse(place, motion);
    session.RunFrames();
}

Action ParseMouse(Words& words) {
    const Vec2 offset = words.Offset();
    return [offset, seconds = words.Amount("SECONDS")](Session& session) {
        // At least one frame, so that zero seconds still moves the whole offset and the division
        // below never has a zero in it.
        const std::int64_t frames = std::max<std::int64_t>(Session::FramesIn(seconds), 1);
        // 300 pixels over 60 frames make 5 in each.
        const Vec2 motion = offset / static_cast<float>(frames);
        for (std::int64_t frame = 0; frame < frames; ++frame) {
            MoveMouseTo(session, Service<Input>().MousePosition() + motion, motion);
        }
    };
}

Action ParsePoint(Words& words) {
    // The target is looked up when the step is played, not when it is parsed, as it may not exist
    // until then.
    return [target = words.Text("TARGET")](Session& session) {
        MoveMouseTo(session, PlaceOnScreen(RequireTarget(target)), {});
    };
}

Action ParseWheel(Words& words) {
    return [notches = words.Number("NOTCHES")](Session& session) {
        Service<Input>().TurnWheel(notches);
        session.RunFrames();
    };
}

Action ParseFocus(Words& words) {
    return [focused = words.Choice<bool>("the focus", {{"on", true}, {"off", false}})](Session& session) {
        session.GetWorld().SetFocus(focused);
        session.RunFrames();
    };
}

Action ParseNetwork(Words& words) {
    // Runs no frame of its own, so the game meets the change when something next runs one.
    return [kind = words.Choice("KIND", app::kNetworkNames)](Session&) { Service<platform::Network>().Force(kind); };
}

}  // namespace

void Press(Session& session, Key key) {
    SetKey(session, key, true);
    SetKey(session, key, false);
}

void AddDevices(Vocabulary& vocabulary) {
    vocabulary.commands.insert({
        {"press", {"KEY", "One frame down, one up; SDL's key names, and Mouse Left, Right or Middle", ParsePress}},
        {"down", {"KEY", "Holds a key down", ParseKeyChange<true>}},
        {"up", {"KEY", "Lets it go", ParseKeyChange<false>}},
        {"mouse", {"DX DY SECONDS", "Moves the mouse by so many pixels, right and down", ParseMouse}},
        {"point", {"TARGET", "Puts a free mouse pointer on the target", ParsePoint}},
        {"wheel", {"NOTCHES", "Turns the mouse wheel away from the player", ParseWheel}},
        {"focus", {"on|off", "The app gains or loses the focus", ParseFocus}},
        {"network", {"auto|lan|carrier|none", "Changes the reachability", ParseNetwork}},
    });
}

}  // namespace playtest
