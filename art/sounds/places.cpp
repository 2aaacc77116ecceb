// The hall, its shop and the aircraft.
#include "art/sounds/elements.h"
#include "art/sounds/recipes.h"
#include "engine/core/random.h"

namespace art::synth {
namespace {

constexpr float kLoop = 3;
// Steady sounds are made 3.25 s long, and Looped folds the extra quarter second into the start.
constexpr float kSteady = kLoop + kLoopOverlap;

// The drawer's clicks come first, the two bells ring at 0.12 s, and the coins follow over the
// bells' tail.
Signal Cash() {
    Signal till = Crack(2200, 0.012f, 1) * 0.7f + Wood(420) * 0.5f;
    till.Add(0.055f, Crack(3400, 0.015f, 2) * 0.6f);
    till.Add(0.12f, Bell(2093, 0.17f) * 0.7f + Bell(2637, 0.17f) * 0.5f + Crack(6000, 0.04f, 3) * 0.3f);
    return till.Add(0.24f, Metal(3900, 0.03f) * 0.25f).Add(0.31f, Metal(4400, 0.03f) * 0.2f);
}

/// A shutter rattling up on something nice.
Signal ShopRack() {
    constexpr int kSlats = 9;
    Signal rack = Whoosh(0.32f, 600, 2000, 4) * 0.3f;
    for (int slat = 0; slat < kSlats; ++slat) {
        const auto height = static_cast<float>(slat);
        // The slats come 30 ms apart and climb from 520 to 1040, an octave. The slat number is
        // also the seed, so no two clicks use the same noise. The extra decay cuts the wood's own
        // ring short.
        rack.Add(0.03f * height, (Wood(520 + 65 * height) * Decay(0.02f) + Crack(2800, 0.003f, slat) * 0.5f) * 0.6f);
    }
    return rack.Add(0.29f, Bell(1319, 0.08f) * 0.5f).Add(0.36f, Bell(1760, 0.1f) * 0.5f);
}

Signal SlidingDoor(float fromPitch, float toPitch, float bump) {
    constexpr float kTravel = 0.65f;
    // The air follows the motor at nine times its pitch: opening takes the motor from 130 to 270
    // and the air from 1170 to 2430.
    const Signal air = Noise(kTravel, 5).BandPass({{0, fromPitch * 9}, {kTravel, toPitch * 9}}, 1.5f);
    const Signal motor = Saw(kTravel, {{0, fromPitch}, {kTravel, toPitch}}).LowPass(800, 2) * 0.2f;
    // The bump is added after the fade, at 0.57 s, so it keeps its full weight while the motor is
    // dying away.
    return ((air + motor) * Hold(kTravel, 0.1f, 0.25f))
        .Add(kTravel - 0.08f, (Thump(220, 110, 0.03f) + Wood(380)) * bump);
}

Signal SlideDoorOpen() {
    return SlidingDoor(130, 270, 0.12f);
}

Signal SlideDoorClose() {
    return SlidingDoor(270, 130, 0.45f);
}

/// The lever, the seal letting go, the hinge, and the door meeting its stop.
Signal AircraftDoor() {
    const Signal clunk = (Metal(230, 0.06f) + Thump(200, 80, 0.04f) + Crack(1600, 0.01f, 6)).Driven(2);
    const Signal hiss = Noise(0.9f, 7).BandPass(Glide(5200, 1800, 0.35f), 1) * Decay(0.25f, 0.03f);
    const Signal creak = Saw(0.5f, {{0, 45}, {0.3f, 95}, {0.5f, 70}}).BandPass(950, 7) * Hold(0.5f, 0.1f, 0.15f);
    // The same clunk serves twice: softer for the lever, then at full level for the stop, just
    // after the creak ends at 0.95 s.
    return (clunk * 0.7f).Add(0.13f, hiss).Add(0.45f, creak * 1.5f).Add(0.98f, clunk);
}

Signal CabinChime() {
    // The first bell rings for longer than 0.45 s, so the second sounds over its tail.
    return Bell(740, 0.3f).Add(0.45f, Bell(587, 0.33f));
}

/// Two jets slightly out of step, at `speed` times their cruising pitch.
Signal Jets(float speed, float whine) {
    const Signal drone = (Saw(kSteady, 82 * speed) + Saw(kSteady, 83 * speed) * 0.5f).LowPass(380 * speed) * 0.15f;
    const Signal fans = (Sine(kSteady, 1250 * speed) + Sine(kSteady, 1873 * speed) * 0.5f) * whine;
    const Signal air = Noise(kSteady, 8).BandPass(1100 * speed, 0.7f) * (0.08f * speed);
    return (Rumble(kSteady, 330 * speed, 9) + drone + fans + air).Looped(kLoop);
}

Signal Engine() {
    return Jets(1, 0.012f);
}

Signal TakeOff() {
    return Jets(2, 0.05f);
}

Signal Wind() {
    // One slow and four quicker swings fit in each loop, so the gust is at the same point where
    // the end meets the start. It moves both the pitch of the howl and the loudness of the whole.
    const Curve gust = Wobble(Wobble(1, 1 / kLoop, 0.3f), 4 / kLoop, 0.1f);
    const auto howl = [&](float pitch, int seed) {
        return Noise(kSteady, seed).BandPass([&](float time) { return pitch * gust(time); }, 14);
    };
    return ((howl(620, 10) * 3 + howl(1050, 11) * 1.6f + Rumble(kSteady, 900, 12) * 0.4f) * gust).Looped(kLoop);
}

/// Somebody far away saying nothing in particular: random vowels in phrases.
Signal Murmur(float seconds, int seed) {
    // Each random value is drawn in its own statement, which fixes the order of the draws and so
    // the voice that a seed gives.
    engine::Random random(static_cast<std::uint64_t>(seed));
    const float usualPitch = random.Range(100.0f, 230.0f);
    Signal talk;
    for (float time = random.Range(0.0f, 0.6f); time < seconds;) {
        const float length = random.Range(0.1f, 0.24f);
        const float pitch = usualPitch * random.Range(0.85f, 1.25f);
        const float jaw = random.Range(320.0f, 800.0f);
        const float tongue = random.Range(950.0f, 2200.0f);
        const Signal throat = Saw(length, {{0, pitch}, {length, pitch * 0.9f}}) * Hold(length, 0.04f, 0.06f);
        // Two bands cut from the same buzz act as the two resonances that make a vowel.
        talk.Add(time, throat.BandPass(jaw, 4) + throat.BandPass(tongue, 6) * 0.6f);
        // A syllable is followed by a short gap, or one time in five by a half-second pause that
        // ends the phrase. The last syllable may run past `seconds`, so the caller has to wrap or
        // fade the end.
        time += length + (random.Chance(0.2f) ? 0.5f : 0.02f);
    }
    return talk;
}

Signal HallAmbience() {
    constexpr float kSeconds = 7;
    constexpr int kTalkers = 14;
    Signal crowd;
    // Each talker's number is its seed, which gives each its own pitch and timing.
    for (int talker = 0; talker < kTalkers; ++talker) crowd.Add(0, Murmur(kSeconds, talker));
    const Signal vents = Rumble(kSeconds + kLoopOverlap, 420, 13).Looped(kSeconds);
    // The crowd is wrapped because its late words and echoes should carry on over the start, while
    // the steady vents are cross-faded. Both are exactly 7 s long when they are added.
    return crowd.LowPass(1700).InRoom(1.8f, 1.5f).Wrapped(kSeconds) + vents * 0.9f;
}

// The recipes that end in Looped or Wrapped are marked Loop, so that the baker leaves their ends
// alone.
constexpr Recipe kRecipes[] = {
    {"cash", Cash, -15},
    {"shop_rack", ShopRack, -17},
    {"slide_door_open", SlideDoorOpen, -19},
    {"slide_door_close", SlideDoorClose, -19},
    {"aircraft_door", AircraftDoor, -13},
    {"cabin_chime", CabinChime, -17},
    {"engine", Engine, -26, Playback::Loop},
    {"takeoff", TakeOff, -17, Playback::Loop},
    {"wind", Wind, -19, Playback::Loop},
    {"hall_ambience", HallAmbience, -31, Playback::Loop},
};

}  // namespace

std::span<const Recipe> PlaceRecipes() {
    return kRecipes;
}

}  // namespace art::synth
