/*
 * Paints joke ads into whatever space it is given. Paint takes the next product from a table and
 * picks a layout by format: a banner, a rectangle, or a poster that fills the screen. The layouts
 * share helpers for the backdrop, the mascot and the test mark, all coloured from the product.
 * Each returns the controls of its ad: the link, for full-screen ads also a close button, and for
 * rewarded ones a countdown and a progress bar too.
 */
#include "scenes/services/house_ad_artwork.h"

#include <fmt/core.h>

#include <cmath>

#include "scenes/common/ui_kit/pop_in.h"
#include "scenes/common/ui_kit/sway.h"
#include "scenes/common/ui_kit/ui_kit.h"

namespace scenes {
namespace {

using namespace ui;
using platform::AdControls;
using platform::AdFormat;

// One advertised thing, with its looks and its texts. The texts point to string literals, so the
// table can be constexpr and nothing has to be freed.
struct Product {
    const char* name;
    Icon icon;
    Tone tone;
    Color color;
    const char* slogan;  ///< short enough for a banner
    // Only the poster has room for the pitch, the sticker and the small print. The banner and the
    // rectangle make do with the slogan.
    const char* pitch;
    const char* sticker;
    const char* appeal;  ///< on the button
    const char* smallPrint;
};

// The order here is the order of showing.
constexpr Product kProducts[] = {
    {"Quack Pack",
     {"\uF1E5"},
     Tone::Teal,
     kTeal,
     "The emotional support duck",
     "The emotional support duck that fits any overhead bin, and judges nobody.",
     "99 ml\nof duck",
     "Adopt one",
     "Duck may need emotional support of its own."},
    {"Legroom Lite",
     {"\uF480"},
     Tone::Purple,
     kPurple,
     "Now for both legs!",
     "All the legroom you know and love, now for up to two legs per passenger.",
     "+1 cm\nFREE",
     "Stretch out",
     "Knees sold separately. The centimetre is shared with the seat in front."},
    {"Gate 99 Coffee",
     {"\uF176"},
     Tone::Coral,
     kCoral,
     "Costs more than your flight",
     "Brewed on Tuesday. Priced like a seat in first class. Nearly warm.",
     "Only\n$48",
     "Take a loan",
     "Lid, cup and coffee are optional extras."},
    {"Lost & Found Tours", icon::kBriefcase, Tone::Blue, kBlue, "Go where your suitcase went",
     "Your suitcase has seen eleven countries this year. Isn't it your turn?", "Belt\nNo. 4", "Follow that bag",
     "Return trip within six to eight weeks, slightly dented."},
    {"Para-Brolly",
     {"\uF54A"},
     Tone::Green,
     kGreen,
     "For unscheduled departures",
     "Leaving the aircraft earlier than planned? Arrive dry, and in style.",
     "Opens\noften!",
     "Drop in",
     "Not one customer has come back to complain."},
    {"Snooze Class",
     {"\uF4B2"},
     Tone::Purple,
     kPurple,
     "Miss your flight in comfort",
     "Three hard chairs and two armrests: our finest airport bed yet.",
     "Final\ncall!",
     "Five more minutes",
     "Wake-up service provided by the floor polisher."},
    {"Queue Academy", icon::kPassenger, Tone::Coral, kCoral, "Learn to pick the slow lane",
     "Stand, sigh and shuffle like a professional. Join our waiting list today!", "You are\nNo. 812", "Get in line",
     "The waiting list is the course."},
};

/// An element that answers a touch anywhere on it.
Button& AddBackdrop(Object& space, const Product& product) {
    // The button is painted in the dark shade of the product's tone. A face is then laid over it
    // with an inset, which leaves that shade as a border: 2 units on a banner, 4 on a rectangle.
    return AddImage(space, "Ad Link", {}, Sprite(), Shade(product.tone)).GetObject().Add<Button>();
}

void AddGlow(Object& parent, const Anchoring& at, Color color) {
    AddImage(parent, "Glow", at, ShapeSprite(Shape::Glow), color);
}

// The text and its side margins are scaled from the height in `at`, which must therefore be a real
// height and not a stretched zero. A mark 40 high gets text of 26.4 and margins of 12.
void AddTestMark(Object& parent, const Anchoring& at, std::string text = "TEST AD") {
    Object& mark = AddImage(parent, "Test Mark", at, ShapeSprite(Shape::Capsule), kYellow).GetObject();
    AddLabel(mark, std::move(text), Inset(at.size.y * 0.3f, 0, at.size.y * 0.3f, 0), at.size.y * 0.66f, kNavy).bold =
        true;
}

/// The product's icon on a white ball that rocks.
void AddMascot(Object& parent, const Product& product, const Anchoring& at) {
    // The badge is made without an icon, and the icon is added as its child. That way it can have
    // the product's colour and a size taken from the ball, 360 * 0.62 = 223 on the poster, and it
    // rocks along.
    Object& ball = AddBadge(parent, "Mascot", at, Tone::White, {}).GetObject();
    AddIcon(ball, product.icon, {}, at.size.y * 0.62f, product.color);
    ball.Add<Sway>(Sway::Reach{.degrees = 7}, 2.6f);
}

// Returns the label it was given, so that it can be wrapped around the call that makes one.
Label& Flush(Label& label) {
    label.alignment = anchor::kLeft;
    return label;
}

AdControls PaintBanner(Object& space, const Product& product) {
    Button& link = AddBackdrop(space, product);
    Object& banner = link.GetObject();
    // The mix is 65 percent the product's colour and 35 percent its shade, so the face still
    // stands out from the border.
    AddImage(banner, "Face", Inset(2), Sprite(), glm::mix(product.color, Shade(product.tone), 0.35f));
    AddMascot(banner, product, Centered(anchor::kLeft, {28, 0}, Vec2(40)));
    // The name ends 66 units from the right because the test mark reaches 5 + 58 = 63 in from
    // there. The slogan runs beneath the mark and can go on to 8.
    Flush(AddTitle(banner, product.name, Inset(56, 23, 66, 3), 19, product.tone));
    Flush(AddLabel(banner, product.slogan, Inset(56, 4, 8, 27), 15));
    AddTestMark(banner, Pinned(anchor::kTopRight, {-5, -5}, {58, 16}));
    // Just the link is filled in, so the caller gets no close button, countdown or progress bar
    // for this format.
    return {link};
}

AdControls PaintRectangle(Object& space, const Product& product) {
    Button& link = AddBackdrop(space, product);
    Object& card = link.GetObject();
    AddImage(card, "Face", Inset(4), Sprite(), glm::mix(product.color, Shade(product.tone), 0.35f));
    AddGlow(card, Centered(anchor::kTop, {0, -84}, {280, 160}), WithAlpha(kWhite, 0.45f));
    AddMascot(card, product, Centered(anchor::kTop, {0, -68}, Vec2(100)));
    AddTitle(card, product.name, Centered(anchor::kBottom, {0, 108}, {276, 38}), 30, product.tone);
    AddLabel(card, product.slogan, Centered(anchor::kBottom, {0, 78}, {276, 24}), 18);
    // This looks like a button but is only a picture. The card around it is the link, so a touch
    // anywhere has the same effect.
    Object& appeal =
        AddImage(card, "Appeal", Centered(anchor::kBottom, {0, 36}, {210, 46}), BarSprite(Tone::Yellow)).GetObject();
    AddTitle(appeal, product.appeal, Inset(14, 4, 14, 0), 20, Tone::Yellow);
    AddTestMark(card, Pinned(anchor::kTopRight, {-10, -10}, {72, 20}));
    return {link};
}

/// Rays that fan out from the middle of `at`, beyond any edge of the screen.
void AddSunburst(Object& parent, const Anchoring& at) {
    constexpr int kBeams = 9;
    Object& burst = NewElement(parent, "Sunburst", at);
    // The sway is on the parent, so the beams rock as one and keep their angles to each other.
    burst.Add<Sway>(Sway::Reach{.degrees = 9}, 9.0f);
    for (int i = 0; i < kBeams; ++i) {
        Object& beam = AddImage(burst, "Beam", Sized(3600, 64), Sprite(), WithAlpha(kWhite, 0.06f)).GetObject();
        // Each beam passes through the middle and so makes two opposite rays. Half a turn is
        // enough for them all: nine beams, 180 / 9 = 20 degrees apart, give 18 rays.
        beam.SetLocalEuler({0, 0, 180.0f * static_cast<float>(i) / kBeams});
    }
    AddGlow(burst, Sized(820, 820), WithAlpha(kWhite, 0.5f));
}

void AddSticker(Object& parent, const Product& product, Vec2 position) {
    Object& sticker =
        AddBadge(parent, "Sticker", Centered(anchor::kMiddle, position, Vec2(150)), Tone::Yellow, {}).GetObject();
    sticker.SetLocalEuler({0, 0, 12});
    // The delay lets the poster start to pop in before the sticker does.
    sticker.Add<PopIn>(/*startScale=*/0.1f).delay = 0.3f;
    AddTitle(sticker, product.sticker, Inset(20), 30, Tone::Yellow).lineSpacing = 1;
}

Button& AddPoster(Object& space, const Product& product) {
    // Measured from the middle of the space for the sunburst and from the middle of the poster for
    // the mascot, so that the rays come from behind the ball.
    constexpr Vec2 kHero(-330, 10);
    // The middle of the text column. The title, 660 wide, runs from 240 - 330 = -90 to 570, clear
    // of the mascot, whose right edge is at -330 + 180 = -150.
    constexpr float kColumn = 240;
    AddImage(space, "Face", {}, Sprite(), glm::mix(product.color, Shade(product.tone), 0.3f));
    AddSunburst(space, Centered(anchor::kMiddle, kHero, {}));
    AddImage(space, "Vignette", {}, ShapeSprite(Shape::Vignette), WithAlpha(Shade(product.tone), 0.7f));

    // The face, the rays and the vignette belong to `space` and cover all of it at once. What goes
    // into this element pops in together.
    Object& poster = NewElement(space, "Poster", Sized(1280, 720));
    poster.Add<PopIn>(/*startScale=*/0.85f);
    AddMascot(poster, product, Centered(anchor::kMiddle, kHero, Vec2(360)));
    // The offset is 135 * 1.41 = 191 long and the mascot's radius is 180, so the sticker sits on
    // the ball's lower right rim, half over it.
    AddSticker(poster, product, kHero + Vec2(135, -135));
    AddTitle(poster, product.name, Centered(anchor::kMiddle, {kColumn, 165}, {660, 100}), 78, product.tone);
    Object& card = AddPanel(poster, "Pitch", Centered(anchor::kMiddle, {kColumn, 10}, {600, 180}));
    AddParagraph(card, product.pitch, Inset(34, 20, 34, 20), 32);

    Button& link = AddMenuButton(poster, "Ad Link", Centered(anchor::kMiddle, {kColumn, -160}, {420, 88}),
                                 {.tone = Tone::Yellow, .caption = product.appeal});
    link.GetObject().Add<Sway>(Sway::Reach{.growth = 0.025f}, 1.1f);
    Label& smallPrint = AddLabel(space, product.smallPrint, Centered(anchor::kBottom, {0, 40}, {1100, 30}), 21);
    // A touch on the link rewrites the small print in place, and this listener does nothing else.
    link.onClick.Listen(smallPrint,
                        [](Label& self) { self.text = "Sorry, sold out. (This is a test ad: it never existed.)"; });
    return link;
}

AdControls PaintFullScreen(Object& space, const Product& product, AdFormat format, std::string_view network) {
    AdControls controls{.link = AddPoster(space, product)};
    AddTestMark(space, Pinned(anchor::kTopLeft, {28, -28}, {150, 40}));
    // Whatever is neither rewarded nor an app-open ad is captioned "Interstitial".
    const char* kind = format == AdFormat::Rewarded  ? "Video"
                       : format == AdFormat::AppOpen ? "App open"
                                                     : "Interstitial";
    Flush(AddLabel(space, fmt::format("{}, {}", kind, network), Pinned(anchor::kTopLeft, {32, -72}, {320, 24}), 17));
    controls.close = AddRoundButton(space, "Close Ad", Centered(anchor::kTopRight, {-76, -64}, Vec2(76)),
                                    {Tone::Navy, icon::kClose, "CLOSE", Key::Enter});
    // Only a rewarded ad has something to wait for. For the other formats both controls stay
    // unset.
    if (format == AdFormat::Rewarded) {
        controls.countdown =
            AddPill(space, "Video Countdown", Centered(anchor::kTop, {0, -48}, {330, 52}), Tone::Green, icon::kGift);
        controls.progress = AddProgressBar(space, "Video Progress", Centered(anchor::kTop, {0, -98}, {330, 22}));
    }
    return controls;
}

}  // namespace

AdControls HouseAdArtwork::Paint(Object& space, AdFormat format, std::string_view network) {
    // The count goes up after it is used, so the first ad shows entry 0, and with seven products
    // the eighth ad shows it again. All formats share the count, so a banner also moves the next
    // full-screen ad on.
    const Product& product = kProducts[painted_++ % std::size(kProducts)];
    if (format == AdFormat::Banner) return PaintBanner(space, product);
    if (format == AdFormat::MediumRectangle) return PaintRectangle(space, product);
    return PaintFullScreen(space, product, format, network);
}

}  // namespace scenes
