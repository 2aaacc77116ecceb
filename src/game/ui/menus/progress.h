// What the screens that count up to 100 % have in common. Their progress is a timer, not real work.
#pragma once

#include <initializer_list>

#include "game/game.h"

namespace engine {
class Label;
class UiImage;
}  // namespace engine

namespace game {

/// 0..1. A duration of zero or less counts as a very short one.
float ShareOfTime(float elapsed, float duration);
/// 0..100; a half goes to its even neighbour.
int RoundedPercent(float progress);
/// Skips the images that are missing.
void FillAll(std::initializer_list<Ref<UiImage>> images, float progress);

}  // namespace game
