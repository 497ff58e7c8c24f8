/*
 * Checks the volumes, fades and pauses of music, and the sounds that are played once. Music is
 * observed through the two sources of Audio, and single sounds through the list that TakePlayed
 * hands over. Time passes only through Pass, so a fade can be examined partway.
 */
#include "app/audio/audio_manager.h"

#include "app/audio/auto_se_player.h"
#include "app/config/config.h"
#include "engine/audio/audio.h"
#include "engine/ui/ui_system.h"
#include "support/rules_fixture.h"

namespace {

using Played = std::vector<Audio::Played>;

class AudioManagerTest : public RulesFixture {
protected:
    static AudioManager& Manager() { return AudioManager::Instance(); }

    /// The volume at which that piece is heard; nothing when it is not playing.
    static std::optional<float> Heard(std::string_view name) {
        // Both sources are searched, because during a cross-fade the old and the new piece play
        // side by side.
        for (int source : {0, 1}) {
            const MusicSource& music = Audio::Instance().Music(source);
            if (music.IsPlaying() && music.Clip()->Name() == name) return music.Volume();
        }
        return std::nullopt;
    }
};

TEST_F(AudioManagerTest, StartsAtTheSavedVolumesAndMutesAtZero) {
    Config::SetConfigValue(Config::CONFIG_TYPE::BGM, 0.5f);
    Config::SetConfigValue(Config::CONFIG_TYPE::SE, 0);
    // The restart makes the manager start again from the volumes just saved.
    Restart();

    Manager().PlayBgm("title");
    EXPECT_EQ(Heard("title"), 0.4f);
    Manager().PlaySe("tap");
    Manager().PlayVoice("bright_001");
    // "tap" is missing because the effects volume is 0, while the voice has a volume of its own.
    EXPECT_EQ(Audio::Instance().TakePlayed(), (Played{{"bright_001", 1}}));

    Manager().SetSeVolume(0.5f);
    Manager().SetVoiceVolume(0);
    Manager().PlayVoice("bright_001");
    UiSystem::Instance().playClickSound();
    EXPECT_EQ(Audio::Instance().TakePlayed(), (Played{{"cursor7", 0.25f}}));
}

TEST_F(AudioManagerTest, ACrossFadeDuringAnotherTakesOverFromThePresentVolume) {
    Manager().PlayBgm("title");
    Manager().PlayBgmCrossFade("stage_1");
    // Halfway through the fade each piece stands at 0.4, half of the full 0.8.
    Pass(1.25s);
    EXPECT_NEAR(Heard("title").value_or(0), 0.4f, 0.02f);
    EXPECT_NEAR(Heard("stage_1").value_or(0), 0.4f, 0.02f);

    Manager().PlayBgmCrossFade("boss_1");
    // "stage_1" sets out from the 0.4 it had reached, so half a fade later it is at 0.2.
    Pass(1.25s);
    EXPECT_FALSE(Heard("title"));
    EXPECT_NEAR(Heard("stage_1").value_or(0), 0.2f, 0.02f);

    // Neither asking for the same piece again nor naming an unknown one disturbs the running fade.
    // It is over after 1.25s and 1.5s, and "boss_1" then has half of 0.8.
    Manager().PlayBgmCrossFade("boss_1");
    Manager().PlayBgm("no_such_piece");
    Manager().SetBgmVolume(0.5f);
    Pass(1.5s);
    EXPECT_FALSE(Heard("stage_1"));
    EXPECT_EQ(Heard("boss_1"), 0.4f);
}

TEST_F(AudioManagerTest, StoppingFadesOutAndPausingHolds) {
    // Both calls must also work when nothing is playing.
    Manager().StopBgm();
    Manager().FadeResumeBgm();

    Manager().PlayBgm("title");
    Manager().PauseBgm();
    EXPECT_FALSE(Heard("title"));
    Manager().FadeResumeBgm();
    // Resuming starts at volume 0, which differs from nothing, the answer for a piece that is not
    // playing.
    EXPECT_EQ(Heard("title"), 0);
    Pass(3s);

    Manager().StopBgm();
    Pass(2.4s);
    // Asking for the piece during its fade-out does not rescue it: it is nearly silent at 2.4s and
    // gone at 2.6s.
    Manager().PlayBgm("title");
    EXPECT_LT(Heard("title").value_or(1), 0.1f);
    Pass(0.2s);
    EXPECT_FALSE(Heard("title"));

    Manager().PlayBgm("title");
    Manager().StopBgm(1s);
    Pass(1.1s);
    EXPECT_FALSE(Heard("title"));
}

TEST_F(AudioManagerTest, AnAutoSePlayerSoundsEachTimeItIsShown) {
    Node& node = Spawn();
    node.Attach<AutoSePlayer>(std::vector<PlaySeData>{{"tap", 0s}, {"hit", 0.5s}});
    node.SetActive(false);
    // The player was hidden before its "hit" at 0.5s was due, so the first showing leaves only a
    // "tap".
    Pass(1s);
    node.SetActive(true);
    EXPECT_EQ(Audio::Instance().TakePlayed(), (Played{{"tap", 0.5f}, {"tap", 0.5f}}));
    Pass(0.6s);
    EXPECT_EQ(Audio::Instance().TakePlayed(), (Played{{"hit", 0.5f}}));
}

} // namespace
