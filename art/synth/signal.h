// A small synthesiser. Sounds are values: make them from tones and noise, shape them with curves, and add them up.
// Times are seconds and pitches hertz throughout.
#pragma once

#include <concepts>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace art::synth {

inline constexpr int kEffectRate = 22050;

/// A value that changes with time: a constant, straight lines between points, or any function of the time.
class Curve {
public:
    struct Point {
        float time;
        float value;
    };

    Curve(float constant);
    /// Holds the first value before the first point and the last one after the last.
    Curve(std::initializer_list<Point> points);
    template <std::invocable<float> Function>
    Curve(Function function) : function_(std::move(function)) {}

    float operator()(float time) const { return function_(time); }

private:
    std::function<float(float)> function_;
};

/// Starts at `from` and settles on `to`, covering two thirds of what is left every `pace` seconds.
Curve Glide(float from, float to, float pace);
/// The loudness of something struck: up to 1 in `attack`, then down to a third every `pace` seconds.
Curve Decay(float pace, float attack = 0.002f);
/// The loudness of something blown: up to 1 in `attack`, and down to 0 in the last `release` of `seconds`.
Curve Hold(float seconds, float attack, float release);
/// `curve`, swinging `rate` times a second by the fraction `depth` to either side.
Curve Wobble(Curve curve, float rate, Curve depth);

/// One channel of sound. Full scale is -1 to 1.
struct Signal {
    std::vector<float> samples;
    int rate = kEffectRate;

    float Seconds() const { return TimeOf(samples.size()); }
    float TimeOf(std::size_t index) const { return static_cast<float>(index) / static_cast<float>(rate); }
    std::size_t IndexAt(float time) const;
    float Peak() const;

    /// Mixes in `other`, which has the same rate, from `time` on; grows to hold it.
    Signal& Add(float time, const Signal& other);

    Signal LowPass(const Curve& cutoff, float resonance = 0.7f) const;
    Signal HighPass(const Curve& cutoff, float resonance = 0.7f) const;
    /// Leaves `center` as loud as it was. The higher the resonance, the narrower the band.
    Signal BandPass(const Curve& center, float resonance) const;
    /// Rounds off the peaks, which thickens the sound: 1 is gentle, 5 is fierce. The result peaks at 1.
    Signal Driven(float drive) const;
    /// With the echoes of a room, which die away in `seconds` and lengthen the sound by as much.
    Signal InRoom(float seconds, float wetness) const;

    /// A seamless loop of steady sound: what lies beyond `seconds` is cross-faded into the start.
    Signal Looped(float seconds) const;
    /// A seamless loop of separate notes: what rings beyond `seconds` is added to the start.
    Signal Wrapped(float seconds) const;
    /// Without the near silence at its ends, and faded there so that it does not click.
    Signal Trimmed() const;
    /// Scaled so that its loudest tenth of a second measures `decibels`, or as near as it gets without clipping.
    Signal Levelled(float decibels) const;
};

Signal operator+(Signal a, const Signal& b);
Signal operator*(Signal signal, const Curve& gain);

Signal Sine(float seconds, const Curve& pitch);
Signal Saw(float seconds, const Curve& pitch);
Signal Square(float seconds, const Curve& pitch);
/// White noise; always the same for a seed.
Signal Noise(float seconds, int seed);

/// One of the ways in which a struck object rings.
struct Overtone {
    float ratio;  ///< of the object's pitch
    float gain;
    float pace;  ///< of its decay
};
/// A struck object, until it has died away.
Signal Ring(float pitch, std::initializer_list<Overtone> overtones);

}  // namespace art::synth
