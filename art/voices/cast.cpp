/*
 * Turns text into a finished recording with the Flite speech library. Speak finds the actor for a
 * take, Record synthesises the text with that actor's voice, pace and pitch, and the actor's own
 * treatment follows. Actors can share a voice object, so its settings are written anew for each
 * line and calls must not overlap.
 */
#include "art/voices/cast.h"

#include <flite/flite.h>

#include <algorithm>
#include <memory>

#include "engine/core/fault.h"

// The voice libraries come without headers.
extern "C" {
cst_voice* register_cmu_us_rms(const char* folder);
cst_voice* register_cmu_us_slt(const char* folder);
cst_voice* register_cmu_us_kal16(const char* folder);
}

namespace art::synth {
namespace {

constexpr float kSpeechDecibels = -12;
constexpr float kRumbleCutoff = 90;

struct Actor {
    std::string_view take;
    cst_voice* (*voice)(const char* folder);
    float slowness;  ///< 1 is the voice's own pace
    float pitch;     ///< 1 is the voice's own
    bool monotone;
    Signal (*treat)(const Signal& speech);
};

Signal InPerson(const Signal& speech) {
    return speech.Driven(1.3f);
}

Signal ThroughCircuits(const Signal& speech) {
    return (speech * Wobble(1, 40, 0.45f)).Driven(1.6f);
}

Signal ThroughLoudspeaker(const Signal& speech) {
    // The low-pass follows the drive, to remove the harsh overtones that the drive adds.
    return speech.HighPass(330).Driven(1.8f).LowPass(4200).InRoom(0.3f, 0.15f);
}

constexpr Actor kCast[] = {
    {"male", register_cmu_us_rms, 0.88f, 1, false, InPerson},
    {"female", register_cmu_us_slt, 0.95f, 1.3f, false, InPerson},
    {"robot", register_cmu_us_kal16, 1.15f, 1, true, ThroughCircuits},
    {"tannoy", register_cmu_us_slt, 1.05f, 1.15f, false, ThroughLoudspeaker},
};

Signal Record(const Actor& actor, const std::string& text) {
    cst_voice* voice = actor.voice(nullptr);  // made once, and kept by its library
    flite_feat_set_float(voice->features, "duration_stretch", actor.slowness);
    flite_feat_set_float(voice->features, "f0_shift", actor.pitch);
    // Never set back, so an actor who shares this voice would turn flat too; only the robot uses
    // it.
    if (actor.monotone) flite_feat_set_float(voice->features, "int_f0_target_stddev", 0);

    const std::unique_ptr<cst_wave, void (*)(cst_wave*)> wave(flite_text_to_wave(text.c_str(), voice), delete_wave);
    if (!wave || wave->num_samples == 0) throw engine::FatalError("cannot speak \"" + text + "\"");
    // Brings 16-bit samples to a range of about -1 to 1: 16384 becomes 0.5.
    return Signal{{wave->samples, wave->samples + wave->num_samples}, wave->sample_rate} * (1.0f / INT16_MAX);
}

}  // namespace

Signal Speak(std::string_view take, const std::string& text) {
    // Runs once, on the first call, before any voice is registered.
    [[maybe_unused]] static const int kInitialised = flite_init();
    const Actor* actor = std::ranges::find(kCast, take, &Actor::take);
    if (actor == std::end(kCast)) throw engine::FatalError("nobody speaks the take \"" + std::string(take) + "\"");
    // Trimmed again because the treatment can change the ends, and levelled last because it
    // changes the loudness.
    return actor->treat(Record(*actor, text).HighPass(kRumbleCutoff).Trimmed()).Trimmed().Levelled(kSpeechDecibels);
}

}  // namespace art::synth
