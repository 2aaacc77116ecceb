/*
 * Plays sounds through a loopback output and judges them by the measured level or by which clip
 * each source holds. The fixture provides assets and audio to the world, and its helpers advance
 * time until the level rises or dies away. Tests that play several sounds in turn must wait for
 * quiet between them, or the tail of one would pass for the next.
 */
#include "scenes/common/sounds.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/audio/audio_system.h"
#include "scenes/common/sound_manager.h"
#include "scenes/common/voices.h"
#include "support/world_test.h"

namespace scenes {
namespace {

using engine::AudioSource;
using game::Vellmar::SoundEffect;
using game::Vellmar::SoundManager;

constexpr float kHeard = 0.01f;

class Sounds : public test::WorldTest {
protected:
    bool IsHeardSoon() {
        return RunUntil([&] { return audio.Level() > kHeard; }, 0.5f);
    }

    void RunUntilQuiet() {
        // Quiet is a hundredth of the audible level, 0.0001, so a fading tail that has just
        // dropped below kHeard does not count as finished.
        ASSERT_TRUE(RunUntil([&] { return audio.Level() < kHeard / 100; }, 5));
    }

    /// The name of what each source is playing.
    std::vector<std::string> Playing() {
        std::vector<std::string> names;
        for (const auto& source : world.FindComponents<AudioSource>()) {
            // An idle source yields an empty string instead of being left out, which keeps each
            // name at the index of its source.
            names.push_back(source->IsPlaying() ? source->clip->name : "");
        }
        return names;
    }

    engine::Assets& assets = world.Provide<engine::Assets>(test::AssetsFolder().string());
    engine::AudioSystem& audio = world.Provide<engine::AudioSystem>(engine::AudioOutput::Loopback);
};

TEST_F(Sounds, ThePoolUsesItsFirstIdleSourceAndDropsWhatDoesNotFit) {
    auto& sounds = world.NewObject("Sounds").Add<SoundManager>();
    sounds.effects = {LoadEffect("blast"), LoadEffect("swing"), LoadEffect("stamp")};
    sounds.clickSound = LoadEffect("click");

    // With three effects the valid indices are 0 to 2, so -1 and 3 must be ignored without taking
    // up a source.
    sounds.PlayEffect(-1);
    sounds.PlayEffect(3);
    sounds.PlayEffect(0);
    sounds.PlayClick();
    sounds.PlayEffect(1);
    // Blast, click and swing hold all three sources by now, so stamp is dropped, not queued.
    sounds.PlayEffect(2);
    EXPECT_THAT(Playing(), testing::ElementsAre("blast", "click", "swing"));

    RunSeconds(0.5f);
    // Half a second later click and swing have ended but blast has not, so stamp goes to the
    // second source and the third stays idle.
    sounds.PlayEffect(2);
    EXPECT_THAT(Playing(), testing::ElementsAre("blast", "stamp", ""));
}

TEST_F(Sounds, EveryEffectOfThePoolIsHeard) {
    SoundManager& sounds = AddSoundManager(world);
    for (int index = 0; index <= static_cast<int>(SoundEffect::BodyLand); ++index) {
        sounds.PlayEffect(index);
        EXPECT_TRUE(IsHeardSoon()) << index;
        RunUntilQuiet();
    }
}

TEST_F(Sounds, APausedGameClicksButHoldsItsEffects) {
    SoundManager& sounds = AddSoundManager(world);
    engine::Time().scale = 0;
    sounds.PlayClick();
    EXPECT_TRUE(IsHeardSoon());
    RunUntilQuiet();

    sounds.PlayEffect(SoundEffect::Punch);
    // This wait uses up its half second in silence. Hearing the punch after the scale returns to 1
    // shows that it was held, not lost.
    EXPECT_FALSE(IsHeardSoon());
    engine::Time().scale = 1;
    EXPECT_TRUE(IsHeardSoon());
}

TEST_F(Sounds, ABackgroundLoopStartsWithItsScene) {
    world.Wire([](engine::World& scene) { AddBackgroundLoop(scene.NewObject("Music"), "music_menu"); });
    RunSeconds(20);
    EXPECT_GT(audio.Level(), kHeard);
}

TEST_F(Sounds, NoRecordingClipsOrIsFaint) {
    for (const char* folder : {"sounds", "voices/passenger", "voices/robot", "voices/aircraft"}) {
        const std::vector<std::string> paths = assets.List(folder);
        EXPECT_FALSE(paths.empty()) << folder;
        for (const std::string& path : paths) {
            // The peak is the larger of the two extremes, so samples from -30000 to 12000 give
            // 30000. Unary minus and plus both yield the promoted type, which lets std::max deduce
            // a single one.
            const auto [lowest, highest] = std::ranges::minmax(assets.LoadSound(path)->samples);
            EXPECT_THAT(std::max(-lowest, +highest), testing::AllOf(testing::Gt(2000), testing::Lt(32000))) << path;
        }
    }
}

TEST_F(Sounds, LinesComeWithTheirRecordings) {
    const std::vector<VoiceLine> lines = VoiceScript("passenger").Lines("accept");
    // An assertion, because the checks below index the second line.
    ASSERT_GE(lines.size(), 3U);
    EXPECT_EQ(lines[1].femaleVoice->name, "accept_1_female");
    EXPECT_EQ(lines[1].maleVoice->name, "accept_1_male");
    EXPECT_FALSE(lines[1].subtitle.empty());

    const VoiceScript robot("robot");
    AddVoiceSource(world.NewObject("Robot")).Play(robot.FirstLine("welcome").maleVoice);
    EXPECT_TRUE(IsHeardSoon());
    EXPECT_THROW(robot.Lines("accept"), engine::FatalError);
}

}  // namespace
}  // namespace scenes
