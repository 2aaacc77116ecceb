// The creator's screen: the wardrobe on the left, and five pages behind tabs on the right.
#pragma once

#include <functional>

#include "scenes/common/ui_kit/ui_kit.h"
#include "scenes/creator/fitting.h"

namespace scenes::creator {

inline constexpr float kPanelWidth = 384;
inline constexpr float kRowWidth = kPanelWidth - 36;
inline constexpr Color kFadedInk = Rgb(0x7682A6);

/// Returns the element between the panels.
UiRect& AddScreen(Object& canvas, Fitting& fitting);

// These fill a card, which lines up its children from the top down.
void FillColourPage(Object& card, Fitting& fitting);
void FillDialPage(Object& card, Fitting& fitting, Page page, ui::Tone tone);

/// Has `button` click audibly and do `action`.
void OnClick(Button& button, Fitting& fitting, std::function<void()> action);
/// Has `element` run `refresh` in every frame in which it is shown, once the rules have had their turn.
void KeepFresh(Object& element, std::function<void()> refresh);

}  // namespace scenes::creator
