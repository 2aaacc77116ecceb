/*
 * Builds short sounds by shaping oscillators, noise and struck overtones with filters and loudness
 * curves. Filtering leaves a sound at a level that is hard to foresee, so Crack, Whoosh, Rumble
 * and Brass pass through FullScale last, after any envelope. Wood, Metal and Bell are just tables
 * of overtones for Ring.
 */
#include "art/sounds/elements.h"

#include "engine/core/random.h"

namespace art::synth {
namespace {

Signal FullScale(const Signal& signal) {
    return signal * (1 / signal.Peak());
}

}  // namespace

// Six paces of decay leave about e^-6, or 0.25%, so the tone stops near silence. The pitch settles
// twice as fast as the loudness.
Signal Thump(float from, float to, float pace) {
    return Sine(pace * 6, Glide(from, to, pace / 2)) * Decay(pace);
}

Signal Crack(float pitch, float pace, int seed) {
    return FullScale(Noise(pace * 6, seed).BandPass(pitch, 1.1f) * Decay(pace, 0.0005f));
}

Signal Whoosh(float seconds, float lowest, float highest, int seed) {
    const Curve pitch = {{0, lowest}, {seconds / 2, highest}, {seconds, lowest}};
    // Attack and release fill the whole length, so the loudness crests at 45% of it and never
    // holds.
    return FullScale(Noise(seconds, seed).BandPass(pitch, 3).LowPass(highest * 2) *
                     Hold(seconds, seconds * 0.45f, seconds * 0.55f));
}

Signal Rumble(float seconds, const Curve& cutoff, int seed) {
    return FullScale(Noise(seconds, seed).LowPass(cutoff).HighPass(45));
}

Signal Crackle(float seconds, const Curve& perSecond, int seed) {
    engine::Random random(static_cast<std::uint64_t>(seed));
    Signal signal;
    // At 100 ticks a second the gaps run from 0.5 to 20 ms. The rate must stay above zero for time
    // to move on.
    for (float time = 0; time < seconds; time += random.Range(0.05f, 2.0f) / perSecond(time)) {
        const float pitch = random.Range(1200.0f, 6000.0f);
        const float gain = random.Range(0.2f, 1.0f);
        signal.Add(time, Crack(pitch, 0.002f, random.Range(0, 1000)) * gain);
    }
    return signal;
}

Signal Wood(float pitch) {
    return Ring(pitch, {{1, 0.7f, 0.045f}, {2.57f, 0.35f, 0.02f}, {4.3f, 0.2f, 0.009f}});
}

Signal Metal(float pitch, float pace) {
    return Ring(pitch, {{1, 0.35f, pace},
                        {1.013f, 0.2f, pace},
                        {1.59f, 0.25f, pace * 0.8f},
                        {2.31f, 0.25f, pace * 0.6f},
                        {3.66f, 0.18f, pace * 0.4f},
                        {5.43f, 0.12f, pace * 0.25f}});
}

Signal Bell(float pitch, float pace) {
    return Ring(pitch, {{1, 0.75f, pace}, {2, 0.15f, pace / 2}, {3.98f, 0.15f, pace / 5}});
}

Signal Beep(float seconds, const Curve& pitch) {
    return Square(seconds, pitch).LowPass(3500) * Hold(seconds, 0.004f, 0.015f);
}

Signal Brass(float seconds, const Curve& pitch) {
    // Brass grows brighter as it grows louder.
    const Curve breath = Hold(seconds, 0.025f, 0.05f);
    // With a pitch of 440 the cutoff moves between 660 and 3300.
    const Curve cutoff = [&](float time) { return pitch(time) * (1.5f + 6 * breath(time)); };
    return FullScale(Saw(seconds, pitch).LowPass(cutoff, 1.4f) * breath);
}

Signal SlideWhistle(float seconds, const Curve& pitch) {
    return (Sine(seconds, pitch) + Noise(seconds, 1).BandPass(pitch, 12) * 0.8f) * Hold(seconds, 0.03f, seconds / 4);
}

}  // namespace art::synth
