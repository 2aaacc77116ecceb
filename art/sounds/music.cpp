// Two tunes for a very small band. A part is written as one word for each quaver: a note ("F#4"), a chord
// ("E4+G4"), "-" to hold the last one, or "." to rest. Bar lines are for the reader.
#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include "art/sounds/elements.h"
#include "art/sounds/recipes.h"

namespace art::synth {
namespace {

using Instrument = Signal (*)(float pitch, float seconds);

// The score is a view, so its text must outlive the performance; string literals do.
struct Part {
    Instrument instrument;
    float gain;
    std::string_view score;  ///< repeats until the tune ends
};

struct Tune {
    float beatsPerMinute;
    int bars;     ///< of four beats
    float swing;  ///< how late every second quaver comes, as a share of a quaver
};

// Takes a letter, an optional # or b, and a single octave digit. "F#4" is 4 * 12 + 5 + 1 = 54,
// three semitones below A4 at 57, which gives 440 * 2^(-3/12), about 370 Hz.
float PitchOf(std::string_view note) {
    // A letter's place is its semitone above C; the dots stand for the black keys.
    constexpr std::string_view kScale = "C.D.EF.G.A.B";
    constexpr int kConcertA = 4 * 12 + 9;
    const int accidental = note[1] == '#' ? 1 : note[1] == 'b' ? -1 : 0;
    const int semitone = (note.back() - '0') * 12 + static_cast<int>(kScale.find(note[0])) + accidental;
    return 440 * std::exp2(static_cast<float>(semitone - kConcertA) / 12);
}

std::vector<std::string> Quavers(std::string_view score) {
    std::vector<std::string> quavers;
    std::istringstream words{std::string(score)};
    for (std::string word; words >> word;) {
        if (word != "|") quavers.push_back(word);
    }
    return quavers;
}

// The notes start together and their levels add up, so a chord is louder than one of its notes.
Signal Chord(Instrument instrument, const std::string& notes, float seconds) {
    Signal chord;
    std::istringstream stream(notes);
    for (std::string note; std::getline(stream, note, '+');) chord.Add(0, instrument(PitchOf(note), seconds));
    return chord;
}

// Lays each part out step by step, repeating its score until the bars are full. A score needs at
// least one word, since its length is used as a divisor.
Signal Perform(const Tune& tune, std::initializer_list<Part> parts) {
    // A beat is 60 / beatsPerMinute seconds and a quaver is half of that: at 144 it lasts about
    // 0.208 s.
    const float quaver = 30 / tune.beatsPerMinute;
    const auto count = static_cast<std::size_t>(tune.bars) * 8;
    const auto timeOf = [&](std::size_t step) {
        // Only odd steps are late. With a swing of 0.22, step 1 starts at 1.22 quavers and step 2
        // at exactly 2. The tune's end is an even step, so swing never changes its length.
        return (static_cast<float>(step) + (step % 2 ? tune.swing : 0)) * quaver;
    };
    Signal band;
    for (const Part& part : parts) {
        const std::vector<std::string> quavers = Quavers(part.score);
        for (std::size_t step = 0; step < count; ++step) {
            const std::string& word = quavers[step % quavers.size()];
            if (word == "." || word == "-") continue;
            // A hold may run over the end of the score into its repeat. The search stops at the
            // latest when it returns to this word, which is not "-".
            std::size_t end = step + 1;
            while (quavers[end % quavers.size()] == "-") ++end;
            band.Add(timeOf(step), Chord(part.instrument, word, timeOf(end) - timeOf(step)) * part.gain);
        }
    }
    // The last notes and the room's echo ring past the end. Wrapping folds them onto the start, so
    // the loop returns with its own echo still sounding.
    return band.InRoom(0.7f, 0.15f).Wrapped(timeOf(count));
}

// The length is ignored here and in Ukulele, Drum and Brush: these are struck or plucked and ring
// for their own time, so holding a note changes nothing.
Signal Marimba(float pitch, float) {
    return Ring(pitch, {{1, 0.8f, 0.16f}, {3.93f, 0.25f, 0.04f}, {9.2f, 0.06f, 0.012f}});
}

Signal Whistle(float pitch, float seconds) {
    // The note slides up from 5% flat. Vibrato starts after 0.1 s and is full at 0.3 s, so quick
    // notes stay plain.
    return SlideWhistle(seconds, Wobble(Glide(pitch * 0.95f, pitch, 0.02f), 6, {{0.1f, 0}, {0.3f, 0.012f}}));
}

Signal Tuba(float pitch, float seconds) {
    // Sounding for 85% of the length leaves a gap between neighbouring notes.
    return Brass(seconds * 0.85f, Glide(pitch * 0.95f, pitch, 0.015f));
}

Signal Ukulele(float pitch, float) {
    // The cutoff falls from nine times the pitch towards 1.5 times, which makes a bright pluck
    // that dulls at once.
    return Saw(0.4f, pitch).LowPass(Glide(pitch * 9, pitch * 1.5f, 0.05f)) * Decay(0.07f);
}

Signal Drum(float pitch, float) {
    return Thump(pitch * 2.5f, pitch, 0.045f);
}

Signal Brush(float pitch, float) {
    // The note sets the middle of the noise band, so C8 is a brush near 4186 Hz and G8 a higher
    // one near 6272.
    return Crack(pitch, 0.02f, 1);
}

Signal MenuMusic() {
    constexpr std::string_view kMelody =
        "E5 G5 . E5 C6 - G5 . | A5 G5 E5 C#5 E5 - . . | D5 F5 . D5 A5 - F5 . | G5 F5 D5 B4 D5 - . G4 |"
        "E5 G5 . E5 C6 - Bb5 . | A5 C6 A5 F5 Ab5 - F5 . | G5 E5 C5 E5 D5 F5 B4 D5 | C5 . G4 . C5 . . .";
    constexpr std::string_view kBass =
        "C3 . G2 . C3 . Bb2 . | A2 . E2 . A2 . C#3 . | D3 . A2 . D3 . A2 . | G2 . D3 . G2 . B2 . |"
        "C3 . G2 . C3 . E3 . | F3 . C3 . F2 . Ab2 . | G2 . C3 . G2 . D3 . | C3 . G2 . C3 G2 A2 B2";
    constexpr std::string_view kChords =
        ". E4+G4 . E4+G4 . E4+G4 . E4+G4 | . C#4+G4 . C#4+G4 . C#4+G4 . C#4+G4 |"
        ". D4+F4 . D4+F4 . D4+F4 . D4+F4 | . B3+F4 . B3+F4 . B3+F4 . B3+F4 |"
        ". E4+G4 . E4+G4 . E4+Bb4 . E4+Bb4 | . F4+A4 . F4+A4 . F4+Ab4 . F4+Ab4 |"
        ". E4+G4 . E4+G4 . B3+F4 . B3+F4 | . E4+G4 . E4+G4 E4+G4 . . .";
    // Marimba and whistle share the melody: one gives the attack, the other sustains held notes.
    // Eight bars at this tempo last about 13.3 s.
    return Perform({.beatsPerMinute = 144, .bars = 8, .swing = 0.22f}, {{Marimba, 0.8f, kMelody},
                                                                        {Whistle, 0.16f, kMelody},
                                                                        {Tuba, 0.55f, kBass},
                                                                        {Ukulele, 0.24f, kChords},
                                                                        {Drum, 0.35f, "C2 . . ."},
                                                                        {Brush, 0.22f, ". . C8 . . . C8 G8"}});
}

/// On tiptoe, and sparse enough to talk over.
Signal IntroMusic() {
    constexpr std::string_view kMelody =
        "C5 . F5 . A5 G#5 A5 . | . . F5 D5 . . F5 . | D5 . G5 . Bb5 A5 Bb5 . | . . G5 E5 . C5 D5 E5";
    constexpr std::string_view kBass =
        "F2 . C3 . F2 . E2 . | D2 . A2 . D3 . A2 . | G2 . D3 . G2 . B2 . | C3 . G2 . C3 Bb2 A2 G2";
    constexpr std::string_view kChords =
        ". . A3+F4 . . A3+F4 . . | . . A3+F4 . . A3+F4 . . | . . Bb3+G4 . . Bb3+G4 . . | . . Bb3+E4 . . Bb3+E4 . .";
    // Four bars at this tempo last about 7.6 s. The brush pattern is half a bar long and so plays
    // twice in each.
    return Perform(
        {.beatsPerMinute = 126, .bars = 4, .swing = 0.3f},
        {{Marimba, 0.6f, kMelody}, {Tuba, 0.55f, kBass}, {Ukulele, 0.25f, kChords}, {Brush, 0.16f, "G8 . C8 G8"}});
}

// Both must be marked Loop, or the baker would trim and fade the ends that Perform has joined.
constexpr Recipe kRecipes[] = {
    {"music_menu", MenuMusic, -16, Playback::Loop},
    {"music_intro", IntroMusic, -23, Playback::Loop},
};

}  // namespace

std::span<const Recipe> MusicRecipes() {
    return kRecipes;
}

}  // namespace art::synth
