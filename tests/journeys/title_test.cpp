/*
 * Covers the way from launch to play: the start scene's checks with the server, the terms, the
 * account tools on the title, and what stops a player from starting. Tests launch the game, change
 * what the server answers or move the clock, then compare the screen with the save and with the
 * requests the server received. Account data passes between devices through a backup that yields a
 * password and a restore that takes it with the user id. Since the current id changes on restore
 * and on deletion, tests store the old one before either.
 */
#include <regex>

#include "app/audio/audio_manager.h"
#include "app/config/config.h"
#include "app/terms/term_manager.h"
#include "battle/clock/stage_timer.h"
#include "collection/custom_skill/servant_extra_data_manager.h"
#include "collection/servant/servant_roster.h"
#include "engine/audio/audio.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "foundation/net/define.h"
#include "foundation/save/global_save_data_manager.h"
#include "foundation/save/save_wrapper.h"
#include "foundation/wallet/game_money.h"
#include "online/board/stamp_manager.h"
#include "online/profile/user_title_data.h"
#include "platform/url_opener.h"
#include "support/journey.h"
#include "support/shortcuts.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::SizeIs;

class TitleJourney : public Journey {
protected:
    // Quits first, so the title is reached through a full start and whatever is shown must come
    // from the save. It is also used when nothing has been launched yet.
    void LaunchToTitle() {
        Quit();
        Launch();
        WaitForScene("title");
    }

    /// As a player who has come some way, and has seen the caution.
    void PrepareVeteran() {
        SkipFirstStart(server);
        GlobalSaveDataManager::SetCurrentStage(60);
        GlobalSaveDataManager::UpdateMaxStage(60);
        // Without this flag the caution would open over the title and take the taps meant for the
        // buttons.
        SaveWrapper::SetBool("CLEAN_MASTER_CAUTION_FLAG_SAVE_KEY", true);
    }

    void StartPlaying() {
        Tap("#start");
        WaitForScene("stage");
    }

    /// Returns the password.
    std::string BackUp() {
        Tap("#backup");
        Shot("title_backup_offer");
        Tap(Text("UI_BUTTON_DATA_BACKUP_EXEC"));
        Tap(Text("UI_BUTTON_OK"));
        Expect(std::to_string(UserId()) + "\n");
        Tap(Text("UI_BUTTON_OK"));
        Expect(Text("UI_DIALOG_DATA_BACKUP_SUCCESS_TITLE"));
        Shot("title_backup_code");
        // The screen has to be read before the tap that closes the dialog, as the password is
        // shown there. It is kept in a named string because the match below points into it.
        const std::string screen = Dump();
        Tap(Text("UI_BUTTON_OK"));
        std::smatch found;
        // The dump writes a line break as a backslash and an n, so the pattern looks for those two
        // characters, twice, after eight lower-case letters or digits. If nothing matches, the
        // result is an empty string.
        std::regex_search(screen, found, std::regex(R"(([a-z0-9]{8})\\n\\n)"));
        return found[1];
    }

    // Leaves the outcome to the caller, which expects either the success or the error dialog. The
    // letters typed before the number check that the id is still understood with them.
    void Restore(int userId, const std::string& password) {
        Tap("#restore");
        Tap(Text("UI_BUTTON_DATA_BACKUP_EXEC"));
        Tap("#userId");
        Type("id" + std::to_string(userId));
        Tap("#password");
        Type(password);
        Shot("title_restore_input");
        Tap(Text("UI_BUTTON_OK"));
    }

    static int UserId() { return GlobalSaveDataManager::GetUserId(); }
    static const std::vector<std::string>& OpenedPages() { return platform::UrlOpener::Instance().Opened(); }
};
IN_BOTH_LANGUAGES(TitleJourney);

TEST_P(TitleJourney, AFirstRunGoesThroughTheTermsAndTheNextOffersTheAccountTools) {
    Launch();
    Shot("start_scene", 0.8s);
    WaitForScene("title");
    Shot("title_first", 1s);
    EXPECT_TRUE(Sees(fmt::format("ID:{}", UserId())) && Sees("Ver.") && Sees("#restore"));
    // Before the first start there is no account worth backing up or deleting, so only the restore
    // is offered.
    EXPECT_FALSE(Sees("#backup") || Sees("#cache") || Sees("#delete") || Sees("#level1"));

    Tap("#help");
    Tap("#privacy");
    Wait(0.1s);
    // Exactly two pages in this order: the help page, which carries the user id, and then the
    // privacy policy.
    EXPECT_THAT(OpenedPages(),
                testing::ElementsAre(HasSubstr(fmt::format("user_id={}&", UserId())), Define::PRIVACY_POLICY_URL()));

    Tap("#start");
    Shot("title_terms");
    Back(); // the terms insist on an answer, so the key offers to quit
    Expect(Text("UI_DIALOG_APPLICATION_QUIT"));
    Back();
    EXPECT_FALSE(Sees(Text("UI_DIALOG_APPLICATION_QUIT")));
    Tap(Text("TERMS_OF_SERVICE_DISAGREE"));
    // Gives a wrongly started scene change time to show before the scene is checked.
    Wait(2s);
    EXPECT_EQ(World::Instance().SceneName(), "title");
    Tap("#start");
    Tap(Text("TERMS_OF_SERVICE_AGREE"));
    WaitForScene("stage");
    Wait(0.1s);
    EXPECT_THAT(server.Requests("kpi_update"), SizeIs(1));

    LaunchToTitle();
    Expect(Text("UI_DIALOG_CACHE_APP_ALERT_BODY"));
    Shot("title_caution");
    // The caution was left by quitting, not by a button. This launch must come up without the
    // notice, with the account tools in place of the restore.
    LaunchToTitle();
    EXPECT_FALSE(Sees(Text("UI_DIALOG_NOTICE_IMPORTANT")) || Sees("#restore"));
    EXPECT_TRUE(Sees("#backup") && Sees("#cache") && Sees("#delete"));
    // Three launches so far and a single id request: the id is made once and then read from the
    // save.
    EXPECT_THAT(server.Requests("user_generateId"), SizeIs(1));

    // One above the version the player has read, so starting must announce the new terms and then
    // ask for agreement again.
    UseConstant("TERMS_OF_SERVICE_VERSION", TermManager::LoadReadTermVersion() + 1);
    Tap("#start");
    Expect(Text("TERMS_OF_SERVICE_VERSION_UP"));
    Tap(Text("UI_BUTTON_OK"));
    Expect(Text("TERMS_OF_SERVICE_AGREE"));
}

TEST_P(TitleJourney, TheStartSceneHoldsUntilTheServerAnswersAndAcceptsThisVersion) {
    // Each obstacle is set up before the OK that retries, so the start scene meets them in turn:
    // no server, an unusable id, then a version that is too old.
    server.Stop();
    Launch();
    Expect(Text("UI_ERROR_DEVICE_CHANGE_BODY4"));
    Shot("start_maintenance");
    server.Start();
    server.AnswerWith("user_generateId", "not an id");
    Tap(Text("UI_BUTTON_OK"));
    Expect(Text("UI_DIALOG_NETWORK_RETRY"));
    // The id has to be answered properly again, or the start would stop there and not reach the
    // version check.
    server.Mend();
    server.Operate({"min-version", "99.0", "--store-url", "https://store.example/game"});
    Tap(Text("UI_BUTTON_OK"));
    Expect(Text("DIALOG_VERSION_UP_TITLE"));
    Shot("start_version");
    Tap(Text("UI_BUTTON_OK"));
    Wait(3s);
    EXPECT_THAT(OpenedPages(), Contains("https://store.example/game"));
    EXPECT_EQ(World::Instance().SceneName(), "start_scene");

    server.Operate({"min-version", "1.0"});
    // Nothing is tapped after the minimum is lowered: returning to the game must be enough to
    // repeat the check and move on.
    Suspend();
    Resume();
    WaitForScene("title");

    // If the ban check gets no usable answer, play does not begin; the player is sent back to the
    // start scene.
    server.Fail("ban_get", 503);
    Tap("#start");
    Tap(Text("UI_BUTTON_OK"));
    WaitForScene("start_scene");
}

TEST_P(TitleJourney, TheBattleStandsWhileThisVersionIsRefused) {
    EnterBattle();
    Wait(0.5s);
    // The minimum changes while the game is suspended, so that the check on resuming is the one to
    // find it.
    const auto returnUnder = [this](const std::string& minVersion) {
        Suspend();
        server.Operate({"min-version", minVersion, "--store-url", "https://store.example/game"});
        Resume();
        Wait(0.5s);
    };
    returnUnder("99.0");
    Expect(Text("DIALOG_VERSION_UP_TITLE"));
    Tap(Text("UI_BUTTON_OK"));
    Wait(0.5s);
    // Closing the dialog must not set the battle going. The pause ends only once a later return
    // finds the version accepted.
    EXPECT_TRUE(StageTimer::Instance().IsPause());
    returnUnder("1.0");
    EXPECT_FALSE(StageTimer::Instance().IsPause());
}

TEST_P(TitleJourney, ABanOrTheEndOfTheServiceBarsTheStart) {
    PrepareVeteran();
    LaunchToTitle();
    Shot("title_veteran", 1s);
    EXPECT_TRUE(Sees("#level1"));

    server.Operate({"ban", std::to_string(UserId()), "bbs"});
    Tap("#start");
    Expect(Text("REFUND_DIALOG_CLOSE_BANUSER_TEXT"));
    Tap(Text("UI_BUTTON_OK"));

    // The ban is lifted first, so that the next refusal can come only from the closing of the
    // service.
    server.Operate({"unban", std::to_string(UserId())});
    server.Operate({"close"});
    Tap("#start");
    Expect(Text("REFUND_DIALOG_BODY"));
    Shot("title_end_of_service", 2s);
    EXPECT_EQ(World::Instance().SceneName(), "title");
    EXPECT_EQ(Sees(Text("REFUND_DIALOG_BUTTON")), IsJapanese());
    // The refund button appears in Japanese alone, so the rest has nothing to test in the other
    // language.
    if (!IsJapanese()) return;
    Tap(Text("REFUND_DIALOG_BUTTON"));
    Tap(Text("REFUND_DIALOG_APPLY_BUTTON"));
    EXPECT_THAT(OpenedPages(), Contains(HasSubstr(fmt::format("refund.html?userid={}", UserId()))));
}

TEST_P(TitleJourney, ATransferCodeMovesTheSaveOnceAndSurvivesTheAutomaticBackup) {
    PrepareVeteran();
    // Money, a servant and a title are three separate pieces of data, and each has to arrive on
    // the new device.
    GameMoney::Set(321, GameMoney::TYPE::IAP_ITEM);
    ServantRoster::AddServant(5);
    UserTitleData::Instance().AddTitle(12); // an encrypted record, which the new device must be able to read
    const int veteran = UserId();
    LaunchToTitle();
    const std::string password = BackUp();
    Tap("#backup");
    Expect(Text("UI_DIALOG_DATA_BACKUP_UNAVAILABLE_TITLE"));
    Tap(Text("UI_BUTTON_OK"));
    // More than a day after the manual backup, so the start makes one of its own. The server then
    // has two uploads, and the password from the first must still work.
    MoveClock(25h);
    Tap("#start");
    Expect(Text("UI_DATA_BACKUP_GOING"));
    // Taken after two frames, since the progress message may not stay for long.
    Shot("title_backup_progress", 2 * frameLength);
    WaitForScene("stage");
    EXPECT_THAT(server.Requests("savedata"), SizeIs(2));

    SwitchToNewDevice();
    LaunchToTitle();
    const int newcomer = UserId();
    // A wrong password must change nothing, so the new device keeps the id it was given.
    Restore(veteran, "wrong");
    Expect(Text("UI_ERROR_DEVICE_CHANGE_BODY1"));
    Tap(Text("UI_BUTTON_OK"));
    EXPECT_EQ(UserId(), newcomer);

    // A leading space and capitals are forgiven, although the password was issued in lower case.
    Restore(veteran, " " + text::ToUpper(password));
    Expect(Text("UI_DIALOG_DATA_RESTORE_SUCCESS_TITLE"));
    Tap(Text("UI_BUTTON_OK"));
    WaitForScene("asset_download");
    EXPECT_EQ(UserId(), veteran);
    EXPECT_EQ(GlobalSaveDataManager::GetCurrentStage(), 60);
    EXPECT_EQ(GameMoney::Get(GameMoney::TYPE::IAP_ITEM), 321);
    EXPECT_TRUE(ServantRoster::IsHaveServant(5));
    EXPECT_TRUE(UserTitleData::Instance().HasTitle(12));

    // A third device tries the same password and is refused: one successful restore uses it up.
    SwitchToNewDevice();
    LaunchToTitle();
    Restore(veteran, password);
    Expect(Text("UI_ERROR_DEVICE_CHANGE_BODY1"));
}

TEST_P(TitleJourney, StartingBacksUpByItselfOnceADay) {
    PrepareVeteran();
    // The clock moves add up, and the upload counts are totals. The first start uploads once, a
    // start an hour later adds nothing, and one 25 hours after that brings the total to 2.
    for (const auto& [away, uploads] : {std::pair(0h, 1), {1h, 1}, {25h, 2}}) {
        MoveClock(away);
        LaunchToTitle();
        StartPlaying();
        EXPECT_THAT(server.Requests("savedata"), SizeIs(uploads));
    }
}

TEST_P(TitleJourney, DeletingTheAccountStartsAfresh) {
    PrepareVeteran();
    const int old = UserId();
    constexpr int servant = 5, title = 12, stamp = 1, slot = 1, skill = 7;
    // Muted here so that the end of the test can tell whether the setting outlived the account.
    Config::SetConfigValue(Config::CONFIG_TYPE::VOICE, 0);
    EnterBattle();
    ServantRoster::AddServant(servant);
    UserTitleData::Instance().AddTitle(title);
    StampManager::AddStamp(stamp);
    ServantExtraDataManager::Instance().SetCustomSkill(servant, slot, skill);
    ServantExtraDataManager::Instance().Save();
    // Goes back to the title from inside the game. The test does not relaunch before its checks,
    // so data held in memory has to be cleared as well as the save.
    Tap("#CONFIG");
    Tap("#GOTO_TITLE");
    Tap(Text("UI_BUTTON_OK"));
    WaitForScene("title");

    Tap("#delete");
    Tap("#2");
    Shot("title_delete");
    // Cancels at the last step and begins again. The id is still the old one after the first #2,
    // so nothing is deleted until the second confirmation.
    Tap(Text("UI_BUTTON_CANCEL"));
    Tap("#delete");
    Tap("#2");
    EXPECT_EQ(UserId(), old);
    Tap("#2");
    Tap(Text("UI_BUTTON_OK"));

    Tap("#start");
    Expect(Text("TERMS_OF_SERVICE_AGREE"));
    EXPECT_NE(UserId(), old);
    EXPECT_EQ(GlobalSaveDataManager::GetMaxStage(), 0);
    EXPECT_FALSE(ServantRoster::IsHaveServant(servant));
    EXPECT_FALSE(UserTitleData::Instance().HasTitle(title));
    EXPECT_FALSE(StampManager::HasStamp(stamp));
    EXPECT_EQ(ServantExtraDataManager::Instance().GetExtraData(servant).SkillIn(slot), 0);

    Tap(Text("TERMS_OF_SERVICE_AGREE"));
    WaitForScene("stage");
    // Takes away everything played so far, so that the count below covers the one voice alone.
    Audio::Instance().TakePlayed();
    AudioManager::Instance().PlayVoice("bright_001");
    EXPECT_THAT(Audio::Instance().TakePlayed(), SizeIs(1)) << "voices were muted by the old account";
}

} // namespace
