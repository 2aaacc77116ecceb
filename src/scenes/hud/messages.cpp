// What comes and goes by itself, and takes no touches.
#include "engine/animation/clip_builder.h"
#include "engine/animation/clip_player.h"
#include "game/ui/hud/typing_text.h"
#include "scenes/common/ui_kit/pop_in.h"
#include "scenes/common/ui_kit/sway.h"
#include "scenes/hud/pieces.h"

namespace scenes::ui {
namespace {

constexpr float kSecondsAWord = 0.3f;  ///< the pace at which passengers speak

// The element is switched off before it gets its PopIn, so nothing pops while the HUD is being
// built. It is returned so that the caller can go on adding to it.
Object& PopsIn(Object& element) {
    element.SetActive(false);
    element.Add<PopIn>();
    return element;
}

// Counts on the label being a direct child of its pill. With another object in between, the
// callers would hide or scale that one instead.
Object& PillOf(const Label& label) {
    return *label.GetObject().Parent();
}

void AddSubtitle(UIManager& manager) {
    Object& plate = AddImage(manager.GetObject(), "Subtitle", Pinned(anchor::kBottom, {0, 14}, {640, 64}),
                             ShapeSprite(Shape::Tile), WithAlpha(kMidnight, 0.86f))
                        .GetObject();
    PopsIn(plate).Get<PopIn>()->startScale = 0.92f;
    plate.Add<CanvasGroup>().ignoreParentGroups = true;  // whoever speaks in a cut-scene is subtitled too
    AddBadge(plate, "Badge", Centered(anchor::kLeft, {36, 0}, Vec2(48)), Tone::Yellow, icon::kSpeech);

    // From the left, so that the words stay where they are as more arrive.
    Label& words = AddParagraph(plate, "", Inset(74, 5, 16, 5), 22, kWhite);
    words.alignment = anchor::kLeft;
    auto& typing = words.GetObject().Add<TypingText>();
    typing.atStart = false;
    typing.wordDelay = kSecondsAWord;
    manager.subtitlePanel = plate;
    manager.subtitleTypingText = typing;
}

void AddWarning(UIManager& manager) {
    const Anchoring at = Centered(anchor::kTop, {0, -176}, {520, 68});
    Object& bar = PopsIn(AddImage(manager.GetObject(), "Warning", at, BarSprite(Tone::Coral)).GetObject());
    bar.Add<Sway>(Sway::Reach{.growth = 0.025f}, 0.55f);
    AddBadge(bar, "Badge", Centered(anchor::kLeft, {26, 2}, Vec2(84)), Tone::Yellow, icon::kAlert);
    AddTitle(bar, "Something is hidden in there!", Inset(78, 6, 22, 0), 28, Tone::Coral);
    manager.messagePanel = bar;
}

void AddAdCountdown(UIManager& manager) {
    // Covers 80 to 124 below the top edge. The counters end at 60 and the warning starts at 142,
    // so all of them can show at once.
    const Anchoring at = Centered(anchor::kTop, {0, -102}, {236, 44});
    manager.adisLoadingText = AddPill(manager.GetObject(), "Ad Countdown", at, Tone::Purple, icon::kVideo);
    manager.adisLoadingPanel = PopsIn(PillOf(*manager.adisLoadingText));
}

void AddSellPopUp(UIManager& manager) {
    const Anchoring at = Centered(anchor::kMiddle, {0, 78}, {190, 56});
    manager.playerSellCashText = AddPill(manager.GetObject(), "Sell Price", at, Tone::Green, icon::kSell);
    manager.playerSellCashText->color = kYellow;
    manager.playerSellCashText->bold = true;

    Object& pill = PillOf(*manager.playerSellCashText);
    // Shrunk to nothing rather than switched off, so that the object stays active and its clips
    // can play.
    pill.SetLocalScale(Vec3(0));
    auto& player = pill.Add<ClipPlayer>();
    // Each of the two clips starts at the scale where the other ends, so playing them in turn
    // makes no jump: up from 0 to 1 in 0.25 s, and down again in 0.15 s.
    player.AddClip(ClipBuilder("PopUpSellText").Scale("", {{0, Vec3(0)}, {0.25f, Vec3(1), Ease::Overshoot}}).Build());
    player.AddClip(ClipBuilder("PopDownSellText").Scale("", {{0, Vec3(1)}, {0.15f, Vec3(0), Ease::In}}).Build());
    manager.playerSellCashPanel = pill;
}

}  // namespace

// The colour starts fully transparent, so the vignette is there from the beginning but unseen
// until its clip plays.
void AddHitFlash(UIManager& manager) {
    UiImage& flash = AddImage(manager.GetObject(), "Hit Flash", {}, ShapeSprite(Shape::Vignette), Rgb(0xF0283C, 0));
    auto& player = flash.GetObject().Add<ClipPlayer>();
    // Starts at 0.3 rather than 0 so that the blow shows at once, peaks at 0.06 s and takes the
    // other 0.54 s to fade. The last key must stay 0, or a tint would be left on the screen.
    player.AddClip(ClipBuilder("hitAnim").Value("alpha", {{0, 0.3f}, {0.06f, 0.72f}, {0.6f, 0}}).Build());
    // Carries the clip's value into the image's colour. The name must match the one in the clip.
    player.Drive("alpha", {flash, [](UiImage& self, float alpha) { self.color.a = alpha; }});
    manager.hitPanelAnim = player;
}

// Later ones are drawn over earlier ones, so the warning lies on top.
void AddMessages(UIManager& manager) {
    AddSellPopUp(manager);
    AddSubtitle(manager);
    AddAdCountdown(manager);
    AddWarning(manager);
}

}  // namespace scenes::ui
