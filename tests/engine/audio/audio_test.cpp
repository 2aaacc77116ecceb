/*
 * Plays generated tones through an AudioSystem and judges them by the level it reports and by
 * IsPlaying. The Audio fixture provides the system and one source, and NewSource adds more. Tests
 * start a clip, run the world forward and compare the level with kHeard or kUnheard, so clip
 * lengths and run times have to be read together. AudioOn repeats one test on three outputs.
 */
#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/audio/audio_system.h"
#include "support/world_test.h"

namespace engine {
namespace {

constexpr float kHeard = 0.05f;
constexpr float kUnheard = 0.0001f;
constexpr float kSettle = 0.3f;  ///< seconds after which the level shows nothing older

/// A steady tone, after so many seconds of silence.
std::shared_ptr<const Sound> Tone(float seconds, float silence = 0) {
    auto sound = std::make_shared<Sound>();
    const auto rate = static_cast<float>(sound->sampleRate);
    for (int i = 0; i < static_cast<int>((silence + seconds) * rate); ++i) {
        const float time = static_cast<float>(i) / rate;
        sound->samples.push_back(
            static_cast<std::int16_t>(time < silence ? 0 : 12000 * std::sin(2 * kPi * 440 * time)));
    }
    return sound;
}

class Audio : public test::WorldTest {
protected:
    explicit Audio(AudioOutput output = AudioOutput::Loopback) : audio(world.Provide<AudioSystem>(output)) {}

    AudioSource& NewSource() { return world.NewObject("Source").Add<AudioSource>(); }

    // Each call also uses up 0.3 s of whatever is playing, so the tests must count it in their
    // timing.
    float SettledLevel() {
        RunSeconds(kSettle);
        return audio.Level();
    }

    AudioSystem& audio;
    AudioSource& source = NewSource();
};

TEST_F(Audio, AClipSoundsToItsEndAndALoopUntilItIsStopped) {
    source.Play(Tone(0.4f));
    EXPECT_GT(SettledLevel(), kHeard);
    RunSeconds(0.15f);
    EXPECT_LT(SettledLevel(), kUnheard);

    source.loop = true;
    source.Play();
    RunSeconds(2);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_GT(audio.Level(), kHeard);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_LT(SettledLevel(), kUnheard);
}

TEST_F(Audio, ANewClipCutsOffTheLastButNotAOneShot) {
    const auto silence = Tone(0, 0.1f);
    source.Play(Tone(5));
    RunFrames(2);
    source.Play(silence);
    EXPECT_LT(SettledLevel(), kUnheard);

    source.loop = true;
    source.PlayOneShot(Tone(0.5f));
    source.Play(nullptr);
    EXPECT_GT(SettledLevel(), kHeard);
    // With the settling above, 0.55 s outlasts the 0.5 s one-shot, which ends although loop is
    // set.
    RunSeconds(0.25f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Audio, VolumesMultiplyAndMutingOrLosingFocusOnlySilences) {
    source.group = MixerGroup::Music;
    source.Play(Tone(2));
    const float full = SettledLevel();
    source.volume = 0.5f;
    audio.SetVolume(MixerGroup::Music, 0.5f);
    audio.SetVolume(MixerGroup::Master, 0.5f);
    audio.SetVolume(MixerGroup::Voices, 0);
    // 0.5 * 0.5 * 0.5 = 0.125; Voices at 0 has no say over a Music source.
    EXPECT_NEAR(SettledLevel() / full, 0.125f, 0.01f);

    source.mute = true;
    EXPECT_LT(SettledLevel(), kUnheard);
    source.mute = false;
    world.SetFocus(false);
    EXPECT_LT(SettledLevel(), kUnheard);
    world.SetFocus(true);
    EXPECT_NEAR(SettledLevel() / full, 0.125f, 0.01f);
    // Five settlings and this make 2.05 s, just past the 2 s clip, so it must have run on while
    // muted and out of focus.
    RunSeconds(0.55f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Audio, AHeldSoundIsSilentAndGoesOnFromWhereItWas) {
    const std::pair<const char*, std::function<void(bool)>> holds[] = {
        {"time scale", [&](bool held) { Time().scale = held ? 0 : 1; }},
        {"suspension", [&](bool held) { world.SetSuspended(held); }},
        {"pause", [&](bool held) { audio.paused = held; }},
    };
    for (const auto& [name, hold] : holds) {
        SCOPED_TRACE(name);
        // Held 0.1 s into the tone, the clip has 0.5 s left. If it ran on, it would end during the
        // 2 s hold; if it started again, its leading silence would still be playing when the level
        // is read.
        source.Play(Tone(0.6f, /*silence=*/0.5f));
        RunSeconds(0.6f);
        hold(true);
        RunSeconds(2);
        EXPECT_LT(audio.Level(), kUnheard);
        EXPECT_TRUE(source.IsPlaying());
        hold(false);
        EXPECT_GT(SettledLevel(), kHeard);
        RunSeconds(0.25f);
        EXPECT_FALSE(source.IsPlaying());
    }
}

TEST_F(Audio, ASpatialSoundIsPlacedByTheListenerEnabledLast) {
    source.spatial = true;
    source.GetObject().SetPosition({3, 0, 0});
    source.Play(Tone(5));
    world.NewObject("Player").Add<AudioListener>();
    const float near = SettledLevel();
    EXPECT_GT(audio.StereoLevel().y, audio.StereoLevel().x * 2);

    Object& cinema = world.NewObject("Cinema", {-9, 0, 0}, Euler(0, 180, 0));
    cinema.Add<AudioListener>();
    // The listener is now 12 away instead of 3, and 3 / 12 = 0.25. Its half turn puts the source
    // on its other side, so the louder channel changes too.
    EXPECT_NEAR(SettledLevel() / near, 0.25f, 0.03f);
    EXPECT_GT(audio.StereoLevel().x, audio.StereoLevel().y * 2);

    cinema.Destroy();
    EXPECT_NEAR(SettledLevel() / near, 1, 0.03f);
}

TEST_F(Audio, ASourceSoundsOnlyWhileItRunsAndACopyIsItsOwn) {
    Object& object = source.GetObject();
    source.Play(Tone(5));
    EXPECT_FALSE(object.Copy().Get<AudioSource>()->IsPlaying());

    object.SetActive(false);
    source.Play();
    EXPECT_LT(SettledLevel(), kUnheard);
    source.playOnEnable = true;
    object.SetActive(true);
    EXPECT_GT(SettledLevel(), kHeard);
    object.Destroy();
    EXPECT_LT(SettledLevel(), kUnheard);
}

TEST_F(Audio, ASoundWithoutAChannelJoinsInWhenOneIsFree) {
    const auto silence = Tone(0, 1);
    for (int i = 0; i < 100; ++i) source.PlayOneShot(silence);
    // Read at 1.4 s, the tone is heard only if the clip's time ran on while it had no channel;
    // begun at 1 s, it would still be in its silence. This needs at most 100 channels.
    NewSource().Play(Tone(1, /*silence=*/1));
    RunSeconds(1.1f);
    EXPECT_GT(SettledLevel(), kHeard);
}

class AudioOn : public Audio, public testing::WithParamInterface<AudioOutput> {
protected:
    AudioOn() : Audio(GetParam()) {}
};

TEST_P(AudioOn, AClipLastsTheSameFramesOnEveryOutput) {
    source.volume = 0;
    source.pitch = 2;
    // At pitch 2 the clip lasts 0.505 s, or 30.3 frames at 60 a second: still playing after 30,
    // over after 31, even at volume 0.
    source.Play(Tone(1.01f));
    RunFrames(30);
    EXPECT_TRUE(source.IsPlaying());
    RunFrames(1);
    EXPECT_FALSE(source.IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(Outputs, AudioOn,
                         testing::Values(AudioOutput::Silent, AudioOutput::Device, AudioOutput::Loopback));

TEST(AudioDevice, OpensWithoutAWordWhetherOrNotThereIsACard) {
    testing::internal::CaptureStderr();
    { const AudioSystem audio(AudioOutput::Device); }
    // The system is already destroyed here. The single line break counted below is this message's
    // own, so opening and closing must print nothing.
    LogError("still heard");
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_THAT(printed, testing::HasSubstr("still heard"));
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
}

}  // namespace
}  // namespace engine
