// The top of the screen. Its corners belong to the two banners: the counters line up between them, and the buttons
// hang below them.
#include "scenes/common/ui_kit/sway.h"
#include "scenes/hud/pieces.h"

namespace scenes::ui {
namespace {

constexpr float kCounterRow = -38;
constexpr Vec2 kPillSize{184, 44};
constexpr float kPillSpread = 190;  ///< from the middle
constexpr float kBelowBanners = -104;

void AddHearts(UIManager& manager) {
    constexpr int kHearts = 3;
    const Anchoring at = Centered(anchor::kTop, {-3, kCounterRow}, {156, kPillSize.y});
    Object& pill = AddImage(manager.GetObject(), "Health", at, ShapeSprite(Shape::Pill)).GetObject();
    // Pale, so that a lost heart, which is black, still shows.
    AddImage(pill, "Lining", Inset(5), ShapeSprite(Shape::Capsule), kWhite);
    Object& row = AddGroup(pill, "Hearts", Inset(0), Flow::Row, 6);
    for (int i = 0; i < kHearts; ++i)
        manager.healthBarImages.emplace_back(AddImage(row, "Heart", Sized(34, 34), ShapeSprite(Shape::Heart)));
}

Label& AddCounter(Object& canvas, std::string name, float x, Tone tone, Icon icon) {
    return AddPill(canvas, std::move(name), Centered(anchor::kTop, {x, kCounterRow}, kPillSize), tone, icon);
}

}  // namespace

void AddCounters(UIManager& manager) {
    Object& canvas = manager.GetObject();
    manager.levelNumberText = AddCounter(canvas, "Level", -kPillSpread, Tone::Blue, icon::kStar);
    manager.LevelNumberUpdate(1);
    AddHearts(manager);
    manager.cashText = AddCounter(canvas, "Cash", kPillSpread, Tone::Yellow, icon::kDollar);

    manager.get1000Cash =
        AddRoundButton(canvas, "Get Cash", Centered(anchor::kTopRight, {-130, kBelowBanners + 4}, Vec2(62)),
                       {Tone::Green, icon::kVideo, "+1000"});
    manager.get1000Cash->GetObject().Child(0).Add<Sway>(Sway::Reach{.degrees = 8}, 2.2f);

    Button& pause = AddRoundButton(canvas, "Pause", Centered(anchor::kTopRight, {-50, kBelowBanners + 4}, Vec2(58)),
                                   {Tone::Navy, icon::kPause, "", Key::Escape});
    pause.shortcut = Key::None;  // the manager watches that key itself
    pause.action = {manager, &UIManager::OnClick_PauseButton};
}

}  // namespace scenes::ui
