/*
 * Gives the interface's symbols names as compile-time constants. Each constant fills one of the
 * two fields: a character for a label, or part of a picture's file name. `AddIcon` builds a label
 * or a pair of images accordingly. An `Icon` with neither stands for no icon, which badges and
 * menu buttons test for before they add one.
 */
#pragma once

#include <string_view>

namespace scenes::ui {

/// A white symbol: a character that any label can show, or a picture of our own where the icon font has none.
struct Icon {
    // These are views, not copies, so the text behind them must outlive the icon, as string
    // literals do.
    std::string_view glyph{};
    std::string_view picture{};  ///< ui/icon_NAME.png

    // Explicit, so that an icon works as a condition but can't slip into a sum as a number.
    // `Icon{}` gives false, while `kShoe` gives true although it has no glyph.
    constexpr explicit operator bool() const { return !glyph.empty() || !picture.empty(); }
};

namespace icon {

// An ordinary character, unlike the private-use ones that follow, which show a symbol only in a
// font that has one there.
inline constexpr Icon kDollar{"$"};
inline constexpr Icon kAirplane{"\uF01D"};
inline constexpr Icon kAlert{"\uF026"};
inline constexpr Icon kArrowLeft{"\uF04D"};
inline constexpr Icon kBriefcase{"\uF0D6"};
inline constexpr Icon kCheck{"\uF12C"};
inline constexpr Icon kChevronLeft{"\uF141"};
inline constexpr Icon kChevronRight{"\uF142"};
inline constexpr Icon kClose{"\uF156"};
inline constexpr Icon kCouple{"\uF2E8"};
inline constexpr Icon kDice{"\uF1CE"};
inline constexpr Icon kDownload{"\uF1DA"};
inline constexpr Icon kExit{"\uF206"};
inline constexpr Icon kEye{"\uF208"};
inline constexpr Icon kFace{"\uF643"};
inline constexpr Icon kFlash{"\uF241"};
inline constexpr Icon kGamepad{"\uF297"};
inline constexpr Icon kGift{"\uF2A1"};
inline constexpr Icon kGlasses{"\uF2AA"};
inline constexpr Icon kGrab{"\uF1B7"};
inline constexpr Icon kHanger{"\uF2C8"};
inline constexpr Icon kHeart{"\uF2D1"};
inline constexpr Icon kHistory{"\uF2DA"};
inline constexpr Icon kHome{"\uF2DC"};
inline constexpr Icon kIris{"\uF5DD"};
inline constexpr Icon kOffline{"\uF164"};  // a cloud, struck out
inline constexpr Icon kPalette{"\uF3D8"};
inline constexpr Icon kPassenger{"\uF64C"};
inline constexpr Icon kPause{"\uF3E4"};
inline constexpr Icon kPlay{"\uF40A"};
inline constexpr Icon kRestart{"\uF459"};
inline constexpr Icon kSad{"\uF1F8"};
inline constexpr Icon kScissors{"\uF190"};
inline constexpr Icon kSell{"\uF4F9"};
inline constexpr Icon kShield{"\uF483"};
inline constexpr Icon kShirt{"\uF53F"};
inline constexpr Icon kSkip{"\uF211"};
inline constexpr Icon kSpeech{"\uF366"};
inline constexpr Icon kSpin{"\uF464"};
inline constexpr Icon kStar{"\uF4CE"};
inline constexpr Icon kTakeOff{"\uF5D5"};
inline constexpr Icon kTrophy{"\uF538"};
inline constexpr Icon kVideo{"\uF381"};

// Naming the field matters: a bare "shoe" would land in `glyph` and be shown as a word, not as
// ui/icon_shoe.png.
inline constexpr Icon kDoorClosed{.picture = "door_closed"};
inline constexpr Icon kDoorOpen{.picture = "door_open"};
inline constexpr Icon kPunch{.picture = "fist"};
inline constexpr Icon kShoe{.picture = "shoe"};
inline constexpr Icon kSlap{.picture = "palm"};
inline constexpr Icon kThrow{.picture = "throw"};
inline constexpr Icon kTrousers{.picture = "trousers"};

}  // namespace icon
}  // namespace scenes::ui
