/*
 * Makes and shapes sampled sound. Oscillators, noise and Ring create a Signal; filters, drive,
 * room and envelopes change it; Looped, Wrapped, Trimmed and Levelled finish it. A Curve is a
 * function of time in seconds, and pitch, cutoff and gain are all given as one, so a plain number
 * and a moving value work alike. Most operations return a new Signal, but Add changes the one it
 * is called on and lengthens it as needed.
 */
#include "art/synth/signal.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace art::synth {
namespace {

using engine::kPi;

constexpr float kHighestPitch = 0.45f;  ///< as a share of the sample rate
constexpr float kCeiling = 0.89f;       ///< one decibel of headroom
constexpr float kPacesToSilence = 6;

struct Bands {
    float low;
    float band;
    float high;
};

/// A state-variable filter, which stays stable however fast its cutoff moves.
Signal Filtered(Signal signal, const Curve& cutoff, float resonance, float Bands::*output) {
    // A higher resonance means less damping and a narrower peak.
    const float damping = 1 / resonance;
    float bandState = 0;
    float lowState = 0;
    for (std::size_t i = 0; i < signal.samples.size(); ++i) {
        const float share = cutoff(signal.TimeOf(i)) / static_cast<float>(signal.rate);
        // The tangent grows without limit at half the sample rate, so the cutoff is held at 0.45
        // of it.
        const float gain = std::tan(kPi * std::min(share, kHighestPitch));
        // High is solved first, from the input and the two states left by the previous sample;
        // band and low then follow from it.
        const float high =
            (signal.samples[i] - (damping + gain) * bandState - lowState) / (1 + gain * (gain + damping));
        const float band = gain * high + bandState;
        const float low = gain * band + lowState;
        bandState = gain * high + band;
        lowState = gain * band + low;
        // Scaling the band by the damping keeps its peak gain at one whatever the resonance.
        signal.samples[i] = Bands{low, band * damping, high}.*output;
    }
    return signal;
}

/// Echoes every `delay`, each duller than the last, 60 decibels down after `seconds`.
Signal Echoes(const Signal& dry, float delay, float seconds) {
    constexpr float kBrightness = 0.7f;
    const std::size_t lag = dry.IndexAt(delay);
    // Each round multiplies by this, so seconds / delay rounds come to 0.001, which is -60
    // decibels. A delay of 0.0253 over 0.7 s gives about 0.78.
    const float feedback = std::pow(0.001f, delay / seconds);
    // The result is as long as the input, so the caller must add room for the tail beforehand.
    Signal wet{std::vector<float>(dry.samples.size()), dry.rate};
    float dulled = 0;
    for (std::size_t i = lag; i < wet.samples.size(); ++i) {
        // Moving only 70% of the way to each new value is a gentle low-pass. It sits inside the
        // feedback, so every echo passes through it once more.
        dulled = engine::Lerp(dulled, dry.samples[i - lag] + wet.samples[i - lag] * feedback, kBrightness);
        wet.samples[i] = dulled;
    }
    return wet;
}

/// Smears a sound in time without colouring it: an all-pass filter.
Signal Diffused(const Signal& dry, float delay) {
    constexpr float kGain = 0.6f;
    const std::size_t lag = dry.IndexAt(delay);
    // The all-pass needs the same gain in all three places: negative on the direct sound, positive
    // on the feedback. Otherwise it would colour the sound.
    Signal wet = dry * -kGain;
    for (std::size_t i = lag; i < wet.samples.size(); ++i) {
        wet.samples[i] += dry.samples[i - lag] + kGain * wet.samples[i - lag];
    }
    return wet;
}

/// The root mean square of the loudest stretch of `seconds`.
float Loudness(const Signal& signal, float seconds) {
    const std::size_t window = signal.IndexAt(seconds);
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < signal.samples.size(); ++i) {
        energy += signal.samples[i] * signal.samples[i];
        // Drops the sample that leaves the window, so one pass is enough. The sums are doubles to
        // limit the rounding error this leaves behind.
        if (i >= window) energy -= signal.samples[i - window] * signal.samples[i - window];
        most = std::max(most, energy);
    }
    // Divides by the full window even when the sound is shorter, so a brief sound counts as
    // quieter than its own average.
    return static_cast<float>(std::sqrt(most / static_cast<double>(window)));
}

/// `shape` is given the phase, 0 to 1, and how far the phase moves in a sample.
Signal Oscillator(float seconds, const Curve& pitch, float (*shape)(float phase, float step)) {
    Signal signal;
    signal.samples.resize(signal.IndexAt(seconds));
    float phase = 0;
    for (std::size_t i = 0; i < signal.samples.size(); ++i) {
        const float step = pitch(signal.TimeOf(i)) / static_cast<float>(signal.rate);
        signal.samples[i] = shape(phase, step);
        // The phase is carried from sample to sample, so a moving pitch bends the wave without a
        // jump.
        phase = engine::Repeat(phase + step, 1);
    }
    return signal;
}

/// A ramp whose drop is rounded over two samples, so that it does not alias.
float SawShape(float phase, float step) {
    // These two are nonzero only within one step after and before the drop. They pull the wave to
    // 0 there, where it would have leapt from 1 to -1.
    const float after = std::max(0.0f, 1 - phase / step);
    const float before = std::max(0.0f, 1 - (1 - phase) / step);
    return 2 * phase - 1 + after * after - before * before;
}

}  // namespace

Curve::Curve(float constant) : function_([constant](float) { return constant; }) {}

Curve::Curve(std::initializer_list<Point> list)
    : function_([points = std::vector(list)](float time) {
          const auto next = std::ranges::upper_bound(points, time, {}, &Point::time);
          if (next == points.begin()) return next->value;
          const Point& last = next[-1];
          if (next == points.end()) return last.value;
          return engine::Lerp(last.value, next->value, engine::InverseLerp(last.time, next->time, time));
      }) {}

// After each `pace` about 37% of the remaining distance is left, so `to` is approached rather than
// reached.
Curve Glide(float from, float to, float pace) {
    return [=](float time) { return to + (from - to) * std::exp(-time / pace); };
}

Curve Decay(float pace, float attack) {
    // With an attack of zero the first branch is never taken for times from zero up, so nothing is
    // divided by it.
    return [=](float time) { return time < attack ? time / attack : std::exp((attack - time) / pace); };
}

Curve Hold(float seconds, float attack, float release) {
    return [=](float time) {
        // The second step has its edges in falling order, so it goes from 1 down to 0 at
        // `seconds`.
        return engine::SmoothStep(0, attack, time) * engine::SmoothStep(seconds, seconds - release, time);
    };
}

// Depth is a share of the curve's value: 0.35 on a gain of 1 swings between 0.65 and 1.35.
Curve Wobble(Curve curve, float rate, Curve depth) {
    return [curve = std::move(curve), rate, depth = std::move(depth)](float time) {
        return curve(time) * (1 + depth(time) * std::sin(2 * kPi * rate * time));
    };
}

std::size_t Signal::IndexAt(float time) const {
    return static_cast<std::size_t>(std::lround(time * static_cast<float>(rate)));
}

float Signal::Peak() const {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

// Mixes `other` in from `time`, which must not be negative. Samples are added one for one, so both
// need the same rate.
Signal& Signal::Add(float time, const Signal& other) {
    const std::size_t start = IndexAt(time);
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (std::size_t i = 0; i < other.samples.size(); ++i) samples[start + i] += other.samples[i];
    return *this;
}

Signal Signal::LowPass(const Curve& cutoff, float resonance) const {
    return Filtered(*this, cutoff, resonance, &Bands::low);
}

Signal Signal::HighPass(const Curve& cutoff, float resonance) const {
    return Filtered(*this, cutoff, resonance, &Bands::high);
}

Signal Signal::BandPass(const Curve& center, float resonance) const {
    return Filtered(*this, center, resonance, &Bands::band);
}

// Scales the peak to `drive`, bends it with tanh, and scales back so the peak is 1 again whatever
// the input level. Quiet parts gain most: with a drive of 4, a sample at 0.1 of the peak comes out
// near 0.38. The input must not be silent.
Signal Signal::Driven(float drive) const {
    Signal driven = *this * (drive / Peak());
    for (float& sample : driven.samples) sample = std::tanh(sample) / std::tanh(drive);
    return driven;
}

Signal Signal::InRoom(float seconds, float wetness) const {
    // Unequal delays keep the echoes of different walls from falling together and ringing at one
    // pitch.
    constexpr std::array kWallDelays = {0.0253f, 0.0297f, 0.0331f, 0.0371f, 0.0411f, 0.0437f};
    Signal dry = *this;
    dry.samples.resize(samples.size() + IndexAt(seconds));
    Signal wet{{}, rate};
    for (const float delay : kWallDelays) wet.Add(0, Echoes(dry, delay, seconds));
    // Six largely unrelated echoes add in power, so dividing by the root of their number keeps the
    // wetness independent of how many there are.
    return dry + Diffused(Diffused(wet, 0.0051f), 0.0017f) * (wetness / std::sqrt(float{kWallDelays.size()}));
}

// Blends what lies past `seconds` into the start. The first sample becomes the one that followed
// the loop's last, so the join is continuous. The signal must be at least `seconds` long, since
// the overlap is an unsigned difference.
Signal Signal::Looped(float seconds) const {
    Signal loop = *this;
    const std::size_t length = IndexAt(seconds);
    const std::size_t overlap = samples.size() - length;
    // The tail may be anything from a copy of the start to unrelated to it; the fade keeps the power in either case.
    float shared = 0;
    float power = 0;
    for (std::size_t i = 0; i < overlap; ++i) {
        shared += 2 * samples[i] * samples[length + i];
        power += samples[i] * samples[i] + samples[length + i] * samples[length + i];
    }
    // This is 1 for a tail that copies the start and 0 for one unrelated to it. Half way through
    // the fade the divisor is then 1 or about 0.71, the latter making up for the power a plain
    // fade would lose.
    const float likeness = std::max(0.0f, shared / power);
    for (std::size_t i = 0; i < overlap; ++i) {
        const float in = static_cast<float>(i) / static_cast<float>(overlap);
        const float out = 1 - in;
        loop.samples[i] =
            (samples[i] * in + samples[length + i] * out) / std::sqrt(in * in + out * out + 2 * likeness * in * out);
    }
    loop.samples.resize(length);
    return loop;
}

Signal Signal::Wrapped(float seconds) const {
    Signal loop{std::vector<float>(IndexAt(seconds)), rate};
    // The remainder lets a tail longer than the loop go round more than once.
    for (std::size_t i = 0; i < samples.size(); ++i) loop.samples[i % loop.samples.size()] += samples[i];
    return loop;
}

Signal Signal::Trimmed() const {
    constexpr float kQuiet = 0.01f;  // of the peak
    const auto audible = [floor = Peak() * kQuiet](float sample) { return std::abs(sample) >= floor; };
    // The reverse search's base() points just past the last audible sample, which makes it the end
    // of the range.
    const Signal trimmed{
        {std::ranges::find_if(samples, audible), std::find_if(samples.rbegin(), samples.rend(), audible).base()}, rate};
    // Cutting at 1% of the peak can leave a small step at each end, so both are faded.
    return trimmed * Hold(trimmed.Seconds(), 0.0005f, 0.015f);
}

Signal Signal::Levelled(float decibels) const {
    // Decibels set the loudest 0.1 s, not the peak: -20 asks for an average level of 0.1. The
    // second limit wins for spiky sounds, which then come out quieter than asked but do not clip.
    return *this * std::min(std::pow(10.0f, decibels / 20) / Loudness(*this, 0.1f), kCeiling / Peak());
}

Signal operator+(Signal a, const Signal& b) {
    a.Add(0, b);
    return a;
}

// A plain number converts to a constant Curve, so this also serves for simple scaling.
Signal operator*(Signal signal, const Curve& gain) {
    for (std::size_t i = 0; i < signal.samples.size(); ++i) signal.samples[i] *= gain(signal.TimeOf(i));
    return signal;
}

Signal Sine(float seconds, const Curve& pitch) {
    return Oscillator(seconds, pitch, [](float phase, float) { return std::sin(2 * kPi * phase); });
}

Signal Saw(float seconds, const Curve& pitch) {
    return Oscillator(seconds, pitch, SawShape);
}

Signal Square(float seconds, const Curve& pitch) {
    return Oscillator(seconds, pitch, [](float phase, float step) {
        // Two saws half a cycle apart cancel each other's slope, leaving -1 for the first half and
        // 1 for the second, with both edges rounded.
        return SawShape(phase, step) - SawShape(engine::Repeat(phase + 0.5f, 1), step);
    });
}

Signal Noise(float seconds, int seed) {
    engine::Random random(static_cast<std::uint64_t>(seed));
    Signal signal;
    signal.samples.resize(signal.IndexAt(seconds));
    for (float& sample : signal.samples) sample = random.Range(-1.0f, 1.0f);
    return signal;
}

Signal Ring(float pitch, std::initializer_list<Overtone> overtones) {
    Signal signal;
    for (const auto& [ratio, gain, pace] : overtones) {
        // An overtone this close to half the sample rate or beyond could fold back as a false
        // lower pitch, so it is left out.
        if (pitch * ratio > kHighestPitch * kEffectRate) continue;
        signal.Add(0, Sine(pace * kPacesToSilence, pitch * ratio) * Decay(pace, 0.0005f) * gain);
    }
    return signal;
}

}  // namespace art::synth
