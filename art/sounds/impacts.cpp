// Things meeting people, the floor and each other. Each has some middle in it, since a phone plays no bass.
#include "art/sounds/elements.h"
#include "art/sounds/recipes.h"
#include "engine/core/random.h"

namespace art::synth {
namespace {

// The wobbling tone joins after the drive, so it stays undistorted and sits at 0.4 against a blow
// that peaks at 1.
Signal PlayerHit() {
    const Signal blow = (Thump(300, 65, 0.075f) + Crack(700, 0.035f, 1) * 0.8f).Driven(4);
    return blow + Sine(0.4f, Wobble(Glide(520, 200, 0.15f), 22, 0.08f)) * Decay(0.09f, 0.02f) * 0.4f;
}

Signal Slap() {
    Signal slap = Crack(1500, 0.006f, 2) * 0.6f;  // the fingers land just before the palm
    slap.Add(0.008f, Crack(2600, 0.022f, 3) + Crack(1100, 0.014f, 4) + Thump(520, 240, 0.018f) * 0.6f);
    return slap.Driven(3).InRoom(0.3f, 0.12f);
}

Signal Swing() {
    return Whoosh(0.2f, 350, 1700, 5);
}

// Two light clicks surround the blow: the mechanism at the start, the stamp landing at 45 ms, and
// the release at 0.21 s. Only the landing is driven.
Signal Stamp() {
    Signal stamp = Crack(3200, 0.004f, 6) * 0.5f + Metal(1500, 0.012f) * 0.3f;
    stamp.Add(0.045f, (Thump(260, 100, 0.04f) + Wood(330) * 0.8f + Crack(1000, 0.014f, 7) * 0.7f).Driven(2.5f));
    return stamp.Add(0.21f, Wood(1150) * 0.2f + Crack(2600, 0.005f, 8) * 0.25f);
}

Signal Punch() {
    return (Thump(420, 90, 0.045f) + Crack(1300, 0.022f, 9) * 0.9f + Crack(450, 0.04f, 10) * 0.5f).Driven(3.5f);
}

Signal Shatter() {
    constexpr int kShards = 26;
    engine::Random random(11);
    Signal glass = Crack(4200, 0.06f, 12) + Crack(1500, 0.02f, 13) + Thump(380, 200, 0.02f) * 0.5f;
    for (int shard = 0; shard < kShards; ++shard) {
        // Lateness runs from 0 to 25/26. Squaring it crowds the shards towards the start: shard 13
        // falls near 0.14 s and the last near 0.51 s, each up to 25 ms later by chance. Their gain
        // sinks from 0.55 to about 0.17 on the way.
        const float lateness = static_cast<float>(shard) / kShards;
        const float time = 0.55f * lateness * lateness + random.Range(0.0f, 0.025f);
        glass.Add(time, Metal(random.Range(1700.0f, 5200.0f), 0.035f) * (0.55f - 0.4f * lateness));
    }
    return glass.Driven(1.8f);
}

Signal BatBonk() {
    const Signal skull = Sine(0.45f, Glide(640, 390, 0.035f)) * Decay(0.08f);
    return (Wood(560) + skull + Crack(2200, 0.005f, 14) * 0.7f + Thump(220, 100, 0.04f) * 0.5f).Driven(2);
}

Signal GloveBoing() {
    // Pitch and filter wobble at the same 15 Hz, so they rise and fall together. The pitch wobble
    // shrinks from 30% towards 5% as the spring settles.
    const Curve pitch = Wobble(Glide(95, 215, 0.13f), 15, Glide(0.3f, 0.05f, 0.3f));
    const Curve mouth = Wobble(Glide(450, 1500, 0.2f), 15, 0.35f);
    return (Saw(0.8f, pitch).LowPass(mouth, 5) * Decay(0.19f, 0.008f) + Thump(320, 100, 0.03f) * 1.5f).Driven(1.6f);
}

Signal PanClang() {
    // The gain swings between 0.65 and 1.35, eleven times a second.
    const Signal pan = Metal(540, 0.2f) * Wobble(1, 11, 0.35f);
    return (pan + Crack(3000, 0.01f, 15) * 0.6f + Thump(260, 130, 0.025f) * 0.5f).Driven(1.8f);
}

// The band stays at 2400 while the pitch moves through it, so every squeak keeps the same body
// whatever its pitch.
Signal Squeak(float seconds, float low, float high) {
    const Curve pitch = Wobble({{0, low}, {seconds * 0.35f, high}, {seconds, low}}, 38, 0.015f);
    return Saw(seconds, pitch).BandPass(2400, 1.5f) * Hold(seconds, 0.012f, 0.04f);
}

Signal DuckSqueak() {
    // The second squeak starts 30 ms after the first one ends.
    return (Thump(300, 140, 0.025f) * 0.6f + Squeak(0.16f, 950, 1500)).Add(0.19f, Squeak(0.2f, 800, 1130) * 0.7f);
}

/// Something ripe bursts, and drips.
Signal Splat() {
    const Signal squelch = Noise(0.3f, 31).BandPass(Wobble(Glide(2400, 500, 0.07f), 38, 0.35f), 4) * Decay(0.08f);
    Signal splat = (squelch * 2.0f + Thump(260, 90, 0.03f) * 0.6f).Driven(2);
    const Signal drip = Sine(0.05f, {{0, 600}, {0.05f, 1500}}) * Hold(0.05f, 0.004f, 0.03f);
    // One drip is used twice, the second time softer. Both are added after the drive, which would
    // otherwise lift them.
    return splat.Add(0.24f, drip * 0.25f).Add(0.37f, drip * 0.15f);
}

/// Little birds circling a head.
Signal Dizzy() {
    Signal dizzy = SlideWhistle(1.1f, Wobble({{0, 1150}, {1.1f, 420}}, 6.5f, 0.2f));
    const Signal tweet = Sine(0.07f, {{0, 2600}, {0.03f, 3900}, {0.07f, 3000}}) * Hold(0.07f, 0.01f, 0.03f);
    // The tweets come in pairs 0.1 s apart. The last begins just as the whistle ends and so
    // lengthens the sound.
    for (const float time : {0.25f, 0.35f, 0.65f, 0.75f, 1.0f, 1.1f}) dizzy.Add(time, tweet * 0.4f);
    return dizzy;
}

Signal BodyLand() {
    const Signal flop = Thump(210, 60, 0.06f) + Crack(380, 0.045f, 16) * 0.8f + Crack(1300, 0.02f, 17) * 0.3f;
    // Driven returns a new signal, so the bounce at 0.17 s is the undistorted flop, softer and
    // cleaner than the landing.
    return flop.Driven(3).Add(0.17f, flop * 0.35f).Add(0.27f, Wood(240) * 0.15f);
}

Signal BatBreak() {
    Signal wreck = (Crack(1700, 0.05f, 18) + Thump(280, 90, 0.05f) + Crackle(0.18f, 140, 19) * 0.8f).Driven(2.5f);
    engine::Random random(20);
    // The gain is 0.6 minus the time, so the splinters fade from 0.48 to 0.08. A time past 0.6
    // would turn the gain negative and make later splinters louder again.
    for (const float time : {0.12f, 0.2f, 0.25f, 0.34f, 0.41f, 0.52f}) {
        wreck.Add(time, Wood(random.Range(450.0f, 1300.0f)) * (0.6f - time));
    }
    return wreck;
}

Signal BatHit() {
    return (Wood(470) + Crack(2400, 0.008f, 21) * 0.7f + Metal(1250, 0.04f) * 0.25f).Driven(2);
}

Signal BatFloor() {
    return (Thump(240, 85, 0.045f) + Wood(210) * 0.7f + Crack(650, 0.02f, 22) * 0.6f).Driven(2.5f);
}

// Each name becomes a file name, so it must be unique across all the recipe lists. Entries that
// name no playback are played once, and are trimmed by the baker.
constexpr Recipe kRecipes[] = {
    {"player_hit", PlayerHit, -9}, {"slap", Slap, -11},
    {"swing", Swing, -18},         {"stamp", Stamp, -11},
    {"punch", Punch, -10},         {"shatter", Shatter, -13},
    {"bat_bonk", BatBonk, -10},    {"glove_boing", GloveBoing, -11},
    {"pan_clang", PanClang, -12},  {"duck_squeak", DuckSqueak, -15},
    {"dizzy", Dizzy, -18},         {"body_land", BodyLand, -11},
    {"bat_break", BatBreak, -12},  {"bat_hit", BatHit, -13},
    {"bat_floor", BatFloor, -13},  {"splat", Splat, -11},
};

}  // namespace

// The table lives as long as the program, so the span stays valid.
std::span<const Recipe> ImpactRecipes() {
    return kRecipes;
}

}  // namespace art::synth
