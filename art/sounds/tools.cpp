// What the officer holds, lights and launches.
#include "art/sounds/elements.h"
#include "art/sounds/recipes.h"
#include "engine/core/random.h"

namespace art::synth {
namespace {

// Wobble rates in the looped sounds below complete whole cycles in this 1.5 s: a rate of 6 makes 9
// swings and 14 makes 21. Changing the length or a rate can make the wobble jump at the join.
constexpr float kLoop = 1.5f;
constexpr float kSteady = kLoop + kLoopOverlap;

Signal Click() {
    return Sine(0.07f, Glide(600, 1250, 0.012f)) * Decay(0.014f) + Crack(3500, 0.002f, 1) * 0.4f;
}

Signal ScannerBlink() {
    Signal scan = Sine(0.2f, Wobble({{0, 500}, {0.2f, 2300}}, 45, 0.08f)) * Hold(0.2f, 0.02f, 0.03f) * 0.7f;
    // The beeps wait for the sweep to end at 0.2 s, and the second starts 20 ms after the first
    // ends.
    return scan.Add(0.22f, Beep(0.07f, 1568) * 0.6f).Add(0.31f, Beep(0.14f, 2093) * 0.6f);
}

Signal Water() {
    engine::Random random(2);
    Signal water = Noise(kSteady, 3).BandPass(Wobble(2800, 6, 0.15f), 0.9f) * Wobble(0.6f, 14, 0.2f);
    // Bubbles start only within the loop. The last ends by 1.56 s, inside the 1.75 s of water, so
    // the length that Looped sees does not change.
    for (float time = 0; time < kLoop; time += random.Range(0.008f, 0.04f)) {
        const float pitch = random.Range(380.0f, 1500.0f);
        // The pitch doubles within 60 ms; that quick rise is what makes it a bubble.
        const Signal bubble = Sine(0.06f, {{0, pitch}, {0.06f, pitch * 2}}) * Decay(0.013f);
        water.Add(time, bubble * random.Range(0.15f, 0.6f));
    }
    return water.Looped(kLoop);
}

Signal Laser() {
    constexpr float kZapsPerSecond = 8;
    const Signal beam = (Saw(kSteady, 110) + Saw(kSteady, 222)).LowPass(Wobble(1500, 4, 0.5f), 4) * 0.3f;
    Signal zaps;
    // Twelve zaps start 0.125 s apart. The last begins at 1.375 s and lasts 0.25 s, so Wrapped
    // carries its final 0.125 s over to the start.
    for (int zap = 0; zap < kLoop * kZapsPerSecond; ++zap) {
        zaps.Add(static_cast<float>(zap) / kZapsPerSecond, Sine(0.25f, Glide(3400, 500, 0.05f)) * Decay(0.06f));
    }
    // The beam is steady and can be cross-faded, but a cross-fade would weaken the first zap, so
    // the zaps are wrapped instead.
    return beam.Looped(kLoop) + zaps.Wrapped(kLoop);
}

Signal XRayHum() {
    const Signal mains = Saw(kSteady, 100).LowPass(Wobble(750, 2, 0.3f), 3);
    const Signal eerie = Sine(kSteady, Wobble(880, 6, 0.025f)) * 0.18f;
    return (mains + eerie + Crackle(kLoop, 14, 4) * 0.7f).Looped(kLoop);
}

/// A fanfare played with more confidence than skill.
Signal Trumpet() {
    Signal call = Brass(0.11f, Glide(350, 392, 0.02f));
    call.Add(0.13f, Brass(0.11f, Glide(470, 523, 0.02f)));
    // The last note scoops up to pitch, holds, then sags well below it, while the vibrato widens
    // from nothing at 0.1 s to 3.5% at 0.6 s.
    const Curve lastNote = {{0, 570}, {0.05f, 659}, {0.6f, 665}, {0.85f, 480}};
    call.Add(0.26f, Brass(0.85f, Wobble(lastNote, 7, {{0.1f, 0}, {0.6f, 0.035f}})));
    // Adding back the band around 1400 gives the horn its nasal tone. This comes before the drive,
    // so the distortion acts on it too.
    return (call + call.BandPass(1400, 2)).Driven(2).HighPass(150).InRoom(0.4f, 0.15f);
}

Signal Slingshot() {
    const Curve pitch = Wobble(Glide(340, 150, 0.04f), 30, 0.07f);
    const Signal band = Saw(0.4f, pitch).LowPass(Glide(3500, 450, 0.06f), 3) * Decay(0.07f);
    // The whistle of the shot leaves 30 ms after the snap and is added undistorted.
    return (band + Crack(2500, 0.006f, 5)).Add(0.03f, SlideWhistle(0.25f, {{0, 2100}, {0.25f, 1200}}) * 0.15f);
}

Signal GloveSpring() {
    // The pitch springs up towards 560 while wobbling 32 times a second, and the fixed band gives
    // the coil its body.
    const Signal coil = Saw(0.4f, Wobble(Glide(140, 560, 0.12f), 32, 0.22f)).BandPass(1300, 1.5f) * Decay(0.1f, 0.01f);
    return coil * 1.5f + Metal(900, 0.02f) * 0.6f + Whoosh(0.22f, 400, 1500, 6) * 0.5f;
}

Signal Fuse() {
    const Signal fizz = Noise(kSteady, 7).BandPass(5200, 1) * Wobble(Wobble(0.4f, 22, 0.3f), 6, 0.25f);
    return (fizz + Crackle(kLoop, 55, 8)).Looped(kLoop);
}

Signal Blast() {
    const Signal fire = Rumble(1.9f, Glide(4500, 220, 0.16f), 9) * Decay(0.45f);
    const Signal boom = (fire * 1.6f + Thump(190, 45, 0.2f) * 0.7f + Crack(1500, 0.03f, 10)).Driven(5);
    // The ticks thin out from 70 a second towards 8 as the debris settles.
    const Signal debris = Crackle(1.2f, Glide(70, 8, 0.4f), 11) * Decay(0.5f, 0.1f) * 0.3f;
    // So much drive lifts the quiet tail as well, so a second fade brings it down to zero by 1.9
    // s. Debris joins afterwards and escapes both.
    return (boom * Hold(1.9f, 0.001f, 1.4f)).Add(0.3f, debris);
}

Signal Rocket() {
    const Signal roar = Rumble(kSteady, 650, 12) + Noise(kSteady, 13).BandPass(2200, 0.8f) * 0.25f;
    return (roar * Wobble(1, 18, 0.25f) + Crackle(kLoop, 70, 14) * 0.35f).Driven(2).Looped(kLoop);
}

Signal MissileLaunch() {
    const Signal roar = Rumble(1.7f, {{0, 350}, {0.5f, 3200}, {1.7f, 900}}, 15) * Hold(1.7f, 0.12f, 1.2f);
    const Signal whistle = SlideWhistle(1.5f, Wobble(Glide(330, 2300, 0.9f), 8, 0.015f)) * 0.22f;
    // The whistle is added before the drive, so the roar and the whistle distort together as one
    // sound.
    return (Thump(240, 60, 0.08f) + Crack(900, 0.04f, 16) * 0.6f + roar).Add(0.1f, whistle).Driven(1.8f);
}

/// A small motor that does not inspire trust. `speed` is 1 when it runs flat out.
Signal JetPackMotor(float seconds, const Curve& speed) {
    const Curve firing = [&](float time) { return 36 * speed(time); };
    const Curve whine = [&](float time) { return 1200 * speed(time); };
    const Signal putter = Saw(seconds, firing).BandPass(420, 2.5f) * 1.6f;
    const Signal flame = Noise(seconds, 17).BandPass(1100, 0.8f) * speed * 0.7f;
    return putter + flame + Sine(seconds, Wobble(whine, 4, 0.015f)) * 0.07f;
}

Signal JetPackStart() {
    constexpr float kSeconds = 0.72f;  // the loop takes over just before the end
    const Signal cough = Thump(260, 90, 0.025f) * 0.5f + Crack(700, 0.02f, 18) * 0.5f;
    // The speed reaches 1 at 0.65 s and stays there, so the sound ends at the speed JetPackLoop
    // runs at. The release is very short to keep the handover from dipping.
    Signal start = JetPackMotor(kSeconds, {{0, 0.15f}, {0.25f, 0.3f}, {0.65f, 1}}) * Hold(kSeconds, 0.3f, 0.01f);
    // The coughs are added after the slow fade-in, which would otherwise swallow the first of
    // them.
    return start.Add(0, cough).Add(0.15f, cough).Add(0.26f, cough);
}

Signal JetPackLoop() {
    return JetPackMotor(kSteady, 1).Looped(kLoop);
}

constexpr Recipe kRecipes[] = {
    {"click", Click, -19},
    {"scanner_blink", ScannerBlink, -18},
    {"water", Water, -20, Playback::Loop},
    {"laser", Laser, -20, Playback::Loop},
    {"xray_hum", XRayHum, -23, Playback::Loop},
    {"trumpet", Trumpet, -11},
    {"slingshot", Slingshot, -14},
    {"glove_spring", GloveSpring, -16},
    {"fuse", Fuse, -22, Playback::Loop},
    {"blast", Blast, -7},
    {"rocket", Rocket, -19, Playback::Loop},
    {"missile_launch", MissileLaunch, -14},
    {"jetpack_start", JetPackStart, -17},
    {"jetpack_loop", JetPackLoop, -17, Playback::Loop},
};

}  // namespace

std::span<const Recipe> ToolRecipes() {
    return kRecipes;
}

}  // namespace art::synth
