// What the thumbs work: the stick on the left, and on the right a fan of buttons round the big one that grabs.
#include "scenes/hud/pieces.h"

namespace scenes::ui {
namespace {

// The offset runs from the bottom right corner to the middle of the button, so x is negative and y
// positive. The grab button, at -92 and 112 across, covers 36 to 148 from the right edge.
constexpr Anchoring UnderRightThumb(float x, float y, float diameter = 82) {
    return Centered(anchor::kBottomRight, {x, y}, Vec2(diameter));
}

// When moving one of these, keep the middles of neighbours further apart than their two radii
// together. Grab and punch are about 130 apart and need 56 + 41 = 97.
constexpr Anchoring kGrabPlace = UnderRightThumb(-92, 98, 112);
constexpr Anchoring kPunchPlace = UnderRightThumb(-220, 74);
constexpr Anchoring kSlapPlace = UnderRightThumb(-196, 190);
// Shared by Use, Wear and Sell, which also share a key, so no two of them may be shown together.
constexpr Anchoring kUsePlace = UnderRightThumb(-72, 232, 90);
constexpr Anchoring kThrowPlace = UnderRightThumb(-68, 346);
constexpr Anchoring kAmmunitionPlace = UnderRightThumb(-68, 456);
constexpr Anchoring kPassengerPlace = UnderRightThumb(-188, 304);
constexpr Anchoring kDoorPlace = UnderRightThumb(-184, 414);

/// What cannot be done just now fades: darkened, the warm colours would turn to mud.
constexpr Color kFaded{0.9f, 0.92f, 1, 0.45f};

// Hands back the same button, so that a call that adds one can be wrapped in it and still be wired
// to the manager while inactive.
template <class T>
T& Hidden(T& button) {
    button.GetObject().SetActive(false);
    return button;
}

void AddActions(UIManager& manager) {
    // The return type is spelled out because a lambda would otherwise return by value, and the
    // manager has to be given the button that is on the canvas.
    const auto add = [&](std::string name, const Anchoring& at, const ButtonFace& face) -> KeyButton& {
        return AddActionButton(manager.GetObject(), std::move(name), at, face);
    };
    manager._buttonDisableColor = kFaded;
    manager.grabButton = add("Grab", kGrabPlace, {Tone::Yellow, icon::kGrab, "GRAB", Key::F});
    manager.punchButton = add("Punch", kPunchPlace, {Tone::Coral, icon::kPunch, "PUNCH", Key::G});
    manager.slapButton = add("Slap", kSlapPlace, {Tone::Purple, icon::kSlap, "SLAP", Key::H});
    manager.throwButton = add("Throw", kThrowPlace, {Tone::Blue, icon::kThrow, "THROW", Key::V});
    manager.useButton = add("Use", kUsePlace, {Tone::Green, icon::kFlash, "USE", Key::C});
    manager.wearButton = Hidden(add("Wear", kUsePlace, {Tone::Teal, icon::kShirt, "WEAR", Key::C}));
    manager.sellButton = Hidden(add("Sell", kUsePlace, {Tone::Yellow, icon::kDollar, "SELL", Key::C}));
}

void AddCabinButtons(UIManager& manager) {
    const auto add = [&](std::string name, const Anchoring& at, const ButtonFace& face) -> Button& {
        return Hidden(AddRoundButton(manager.GetObject(), std::move(name), at, face));
    };
    // Opposites take the same place and key: open and close here, lift and heave below. All four
    // start hidden, and only one of each pair may be shown at a time.
    manager.openDoorButton = add("Open Door", kDoorPlace, {Tone::Teal, icon::kDoorOpen, "OPEN", Key::E});
    manager.closeDoorButton = add("Close Door", kDoorPlace, {Tone::Teal, icon::kDoorClosed, "CLOSE", Key::E});
    manager.pickCharacterButton =
        add("Pick Passenger", kPassengerPlace, {Tone::Yellow, icon::kPassenger, "LIFT", Key::Q});
    manager.throwCharacterButton =
        add("Throw Passenger", kPassengerPlace, {Tone::Coral, icon::kTakeOff, "HEAVE", Key::Q});
}

// The pictures are loaded first, because the button starts out showing the front one, the duck.
// They are appended, so calling this twice would list each of them twice.
void AddAmmunitionButton(UIManager& manager) {
    constexpr float kDensity = 4;
    for (const char* picture : {"ui/ammunition_duck.png", "ui/ammunition_tomato.png", "ui/ammunition_egg.png"})
        manager.bulletsSprites.push_back(LoadSprite(picture, kDensity));

    Button& button =
        AddRoundButton(manager.GetObject(), "Ammunition", kAmmunitionPlace, {Tone::Navy, {}, "AMMO", Key::B});
    UiImage& picture =
        AddImage(button.GetObject(), "Picture", Centered(anchor::kMiddle, {0, 3}, {}), manager.bulletsSprites.front());
    picture.SetNativeSize();
    // Moved to the front of the children, so that it is drawn beneath the button's other parts,
    // such as the caption.
    picture.GetObject().SetSiblingIndex(0);
    button.action = {manager, &UIManager::OnClick_ShowButtonSelection};
    manager.bulletSelectionButton = button;
}

}  // namespace

// The look area goes in first and so lies lowest: the stick and the buttons are above it and get
// their touches before it does.
void AddControls(UIManager& manager) {
    AddLookArea(manager.GetObject());
    AddMoveStick(manager.GetObject());
    AddActions(manager);
    AddCabinButtons(manager);
    AddAmmunitionButton(manager);
}

}  // namespace scenes::ui
