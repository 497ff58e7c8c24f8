/*
 * Checks clip loading, the music mixing arithmetic and the rules for which sounds may play
 * together. The clips are Ogg tones made by the external sox program, so it must be installed. The
 * mixing tests call MusicStream and Limiter directly on sample buffers, while the AudioTest cases
 * drive the shared Audio object with a virtual clock, so that sounds end when a test advances
 * time.
 */
#include "engine/audio/audio.h"

#include <cstdio>
#include <cstdlib>
#include <numbers>

#include <gmock/gmock.h>

#include "engine/audio/limiter.h"
#include "engine/audio/music_stream.h"
#include "engine/core/clock.h"
#include "engine/core/registry.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

constexpr int toneHertz = 200;

/// One second of a sine at half of full scale.
std::string ToneFile(int rate = 44100) {
    const std::string command = fmt::format("sox -r {} -n -t ogg -C 8 - synth 1 sine {} vol 0.5", rate, toneHertz);
    FILE* sox = popen(command.c_str(), "r");
    std::string bytes;
    // The value stays an int until it is compared, because a char could not tell a 0xFF byte from
    // EOF.
    for (int byte; (byte = std::fgetc(sox)) != EOF;) bytes += static_cast<char>(byte);
    pclose(sox);
    return bytes;
}

TEST(AudioClipTest, KnowsItsLengthAndRefusesOtherFiles) {
    const std::string file = ToneFile(22050);
    EXPECT_EQ(AudioClip::Load("tone", file)->Length(), 1s);
    for (const std::string& bytes : {std::string(), std::string("not a sound"), file.substr(0, 100)}) {
        EXPECT_EQ(AudioClip::Load("bad", bytes), nullptr);
    }
}

TEST(AudioMixTest, MusicLoopsWithoutAGapAtAnySampleRate) {
    constexpr int outputRate = 44100;
    for (const int fileRate : {44100, 22050}) {
        MusicStream stream(AudioClip::Load("tone", ToneFile(fileRate)), outputRate);
        // Takes 0.1 s of stereo, 4410 frames, out of the way before measuring. That is 20 whole
        // periods of 200 Hz, so the next buffer starts at phase zero, as the expected sine does.
        std::vector<float> fadeIn(2 * outputRate / 10);
        stream.MixInto(fadeIn, 0.5f);
        // Three seconds of a one second clip, begun 0.1 s in, cross the loop point three times.
        std::vector<float> stereo(std::size_t{2} * outputRate * 3);
        stream.MixInto(stereo, 0.5f);

        double worstError = 0;
        for (std::size_t index = 0; index < stereo.size(); ++index) {
            const std::size_t frame = index / 2;
            // The file's 0.5 times the mixing volume 0.5 gives 0.25. One second holds 200 whole
            // periods, so the sine runs on unbroken over the loop point, and a gap or a wrong
            // resampling step would show as a large error.
            const double expected = 0.25 * std::sin(2 * std::numbers::pi * toneHertz * frame / outputRate);
            worstError = std::max(worstError, std::abs(stereo[index] - expected));
        }
        EXPECT_LT(worstError, 0.03) << fileRate;
    }
}

TEST(AudioMixTest, LimiterHoldsLoudSoundsAndThenLetsGo) {
    Limiter limiter;
    std::vector<float> loud{3, -1.5f, -4};
    limiter.Apply(loud);
    EXPECT_THAT(loud, testing::Each(testing::AllOf(testing::Ge(-1), testing::Le(1))));
    // 3 and -1.5 must keep their ratio, so the limiter has to turn the gain down; clipping each
    // sample would give 1 and -1.
    EXPECT_NEAR(loud[1], -loud[0] / 2, 0.01);

    // A long run of quiet samples gives the gain time to return to 1, which the last sample shows.
    std::vector<float> quiet(88200, 0.5f);
    limiter.Apply(quiet);
    EXPECT_NEAR(quiet.back(), 0.5f, 0.001);
}

/// Runs with no device and with SDL's dummy one, which must make no difference.
class AudioTest : public testing::TestWithParam<bool> {
protected:
    // The driver must be chosen before Open, which returns whether a device was opened: true for
    // "dummy", false for "absent".
    void SetUp() override {
        registry.Provide<Clock>(clock);
        setenv("SDL_AUDIODRIVER", GetParam() ? "dummy" : "absent", 1);
        ASSERT_EQ(audio.Open(), GetParam());
    }

    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }

    AudioClipPtr Clip(std::string name) const { return AudioClip::Load(std::move(name), tone); }

    // Declared first, so it exists before Audio::Instance is called below and is destroyed last.
    Registry registry;
    std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>(DateTime(2024, 5, 1));
    Audio& audio = Audio::Instance();
    std::string tone = ToneFile();
};

INSTANTIATE_TEST_SUITE_P(AudioDevice, AudioTest, testing::Bool());

TEST_P(AudioTest, MusicSourcesPauseAndStopApart) {
    MusicSource& first = audio.Music(0);
    MusicSource& second = audio.Music(1);
    first.Play(Clip("a"));
    second.Play(Clip("b"));
    first.Pause();
    EXPECT_FALSE(first.IsPlaying());
    EXPECT_TRUE(second.IsPlaying());

    second.Stop();
    first.Resume();
    // Resume revives the paused source but not the stopped one.
    second.Resume();
    EXPECT_TRUE(first.IsPlaying());
    EXPECT_FALSE(second.IsPlaying());
}

TEST_P(AudioTest, AFloodOfOneEffectLeavesRoomForOthers) {
    const AudioClipPtr coin = Clip("coin");
    audio.PlayEffect(Clip("fanfare"), 1);
    // The clock stands still here, so a hundred requests at one moment merge into a single
    // sounding coin.
    for (int count = 0; count < 100; ++count) audio.PlayEffect(coin, 1);
    EXPECT_THAT(audio.Sounding(), UnorderedElementsAre("fanfare", "coin"));

    // 50 steps of 16 ms make 800 ms, less than the 1 s clip, so no coin ends by itself and the
    // four left show the limit for one clip.
    for (int count = 0; count < 50; ++count) {
        clock->Advance(16ms);
        audio.PlayEffect(coin, 1);
    }
    EXPECT_THAT(audio.Sounding(), UnorderedElementsAre("fanfare", "coin", "coin", "coin", "coin"));
    // 1 fanfare, 100 coins and 50 more: requests that were not given a channel are counted too.
    EXPECT_EQ(audio.TakePlayed().size(), 151u);

    clock->Advance(1s);
    EXPECT_THAT(audio.Sounding(), IsEmpty());
}

TEST_P(AudioTest, TheOldestEffectGivesWayWhenAllChannelsAreBusy) {
    audio.PlayVoice(Clip("line"), 1, true);
    // The 40 ms that pass are too short for a clip to end, so "0" can vanish only by being
    // displaced. The voice is older still, yet keeps its place.
    for (int number = 0; number < 40; ++number) {
        clock->Advance(1ms);
        audio.PlayEffect(Clip(std::to_string(number)), 1);
    }
    EXPECT_THAT(audio.Sounding(), testing::IsSupersetOf({"line", "38", "39"}));
    EXPECT_THAT(audio.Sounding(), testing::Not(Contains("0")));
}

TEST_P(AudioTest, OnlyStoppableVoicesReplaceEachOtherButAllCanBeSilenced) {
    audio.PlayVoice(Clip("first"), 1, true);
    audio.PlayVoice(Clip("shout"), 1, false);
    audio.PlayVoice(Clip("second"), 1, true);
    audio.PlayEffect(Clip("tap"), 1);
    EXPECT_THAT(audio.Sounding(), UnorderedElementsAre("second", "shout", "tap"));
    EXPECT_TRUE(audio.IsVoicePlaying());

    // "shout" was not replaced by "second", but StopVoice ends it as well and leaves effects
    // alone.
    audio.StopVoice();
    EXPECT_THAT(audio.Sounding(), ElementsAre("tap"));
    EXPECT_FALSE(audio.IsVoicePlaying());
}

} // namespace
