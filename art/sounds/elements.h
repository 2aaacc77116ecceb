// The small noises that effects and music are built from. Each peaks near 1.
#pragma once

#include "art/synth/signal.h"

namespace art::synth {

/// Something soft and heavy: a tone that drops from `from` to `to` as it dies.
Signal Thump(float from, float to, float pace);
/// A burst of noise around `pitch`: skin, paper, a latch.
Signal Crack(float pitch, float pace, int seed);
/// Air rushing past, its pitch rising to `highest` half way.
Signal Whoosh(float seconds, float lowest, float highest, int seed);
/// The deep noise of engines and explosions.
Signal Rumble(float seconds, const Curve& cutoff, int seed);
/// Sharp ticks at random, `perSecond` on average.
Signal Crackle(float seconds, const Curve& perSecond, int seed);

Signal Wood(float pitch);
Signal Metal(float pitch, float pace);
Signal Bell(float pitch, float pace);
Signal Beep(float seconds, const Curve& pitch);
Signal Brass(float seconds, const Curve& pitch);
Signal SlideWhistle(float seconds, const Curve& pitch);

}  // namespace art::synth
