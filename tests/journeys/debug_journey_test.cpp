/*
 * Walks through the debug menus of the title, stage, story and story maker scenes, pressing their
 * buttons by caption and checking the save data that they change. The flags are set before the
 * scene under test is loaded, and loading a data set replaces the save, so pop-ups are silenced
 * again after it. Other tests load the sets themselves and check that they are playable and
 * consistent. The last one decodes a sample record without any scene.
 */
#include "app/dialogs/menu_dialog.h"
#include "app/pop_ups/pop_up_dialog.h"
#include "app/pop_ups/special_dialog_manager.h"
#include "app/pop_ups/special_dialog_master.h"
#include "battle/stage/stage_manager.h"
#include "collection/artifact/artifact_roster.h"
#include "collection/item/item_manager.h"
#include "collection/servant/servant_deck.h"
#include "collection/servant/servant_roster.h"
#include "debug/debug_data_master.h"
#include "debug/test_scene.h"
#include "engine/core/number_text.h"
#include "engine/core/record_msgpack.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/inspect.h"
#include "foundation/save/global_save_data_manager.h"
#include "foundation/save/save_wrapper.h"
#include "foundation/wallet/game_money.h"
#include "online/board/stamp_manager.h"
#include "online/profile/user_title_data.h"
#include "story/flow/story_condition_master.h"
#include "story/flow/story_flow.h"
#include "story/maker/story_maker_save.h"
#include "support/journey.h"
#include "support/shortcuts.h"

namespace {

using Progress = GlobalSaveDataManager;

class DebugJourney : public Journey {
protected:
    void SwitchOn() { Settings::Instance().debugMode = true; }

    /// Presses each in turn, and backs out of the dialogs that it opens.
    void Press(std::initializer_list<const char*> buttons) {
        // After each button up to five dialogs are closed, by their close button where it can be
        // tapped and by going back otherwise. The limit keeps a dialog that will not close from
        // hanging the test; the trace names the button at fault.
        for (const char* button : buttons) {
            SCOPED_TRACE(button);
            Tap(button);
            Wait(0.1s);
            for (int tries = 0; tries < 5 && World::Instance().Find<MenuDialog>(); ++tries) {
                if (CanTap("#close")) {
                    Tap("#close");
                } else {
                    Back();
                }
                Wait(0.5s);
            }
        }
    }

    // Answers two questions in turn, the key and then the type to read it as. The result stays
    // open for the caller to check and to close with #1.
    void View(const std::string& key, const std::string& type) {
        Tap("Show Local Data");
        for (const std::string& answer : {key, type}) {
            Tap("#input");
            Type(answer);
            Tap("#ok");
        }
    }
};
IN_BOTH_LANGUAGES(DebugJourney);

TEST_P(DebugJourney, WithoutTheFlagsThereAreNoMenus) {
    EnterBattle();
    for (const char* scene : {"title", "stage", "story", "story_maker"}) {
        World::Instance().LoadScene(scene);
        Wait(0.2s);
        for (const char* button : {"Hide Debug Menu", "Debug Mode", "Text Speed Max", "Reset Post Date"}) {
            EXPECT_FALSE(Sees(button)) << scene;
        }
    }
}

TEST_P(DebugJourney, TheStageMenuLoadsJumpsPaysViewsAndResets) {
    SwitchOn();
    EnterBattle();
    // The two conditions lie on either side of the set's highest stage, 60: story 4 must be
    // unlocked by the load and story 5, at 61, must not.
    UseTable<StoryConditionMaster>("group_id,story_id,condition_type,condition_arg\n1,4,STAGE,60\n1,5,STAGE,61");
    Tap("earlyからロード");
    WaitUntil([] { return Progress::GetMaxStage() == 60; });
    SilencePopUps(server); // they come back with a new save
    WaitForScene("stage");
    EXPECT_EQ(Progress::GetCurrentStage(), 60);
    EXPECT_EQ(GameMoney::Get(GameMoney::TYPE::IAP_ITEM), 300);
    EXPECT_TRUE(Progress::GetStoryFlag(4));
    EXPECT_FALSE(Progress::GetStoryFlag(5));
    Shot("debug_stage");

    Tap(">>>");
    Tap("Go Stage 161");
    Wait(0.2s);
    // The button names the stage to be fought, and the save holds the one before it, so going to
    // 161 stores 160.
    EXPECT_EQ(Progress::GetCurrentStage(), 160);

    Tap("Page Change");
    const BigInt coins = GameMoney::Get(GameMoney::TYPE::MONEY);
    Tap("Add Money");
    Tap("Add DP");
    Shot("debug_gifts");
    EXPECT_GE(GameMoney::Get(GameMoney::TYPE::MONEY), coins * 10);
    EXPECT_EQ(GameMoney::Get(GameMoney::TYPE::DUNGEON_PT), 1000);
    Tap("Page Change");
    Expect("get advertisingId");
    // The pages go round: this third turn leaves the advertising page for the one that has Show
    // Local Data.
    Tap("Page Change");

    SaveWrapper::SetInt("PROBE", 4711);
    // Read as a date, the stored integer gives the default date instead of an error; read as an
    // int it comes back whole.
    View("PROBE", "DateTime");
    Expect("0001-01-01");
    Tap("#1");
    View("PROBE", "int");
    Expect("4711");
    Tap("#1");

    // Looking at a key that does not exist must not create it.
    View("ABSENT", "datetime");
    Tap("#1");
    EXPECT_FALSE(SaveWrapper::HasKey("ABSENT"));

    // The title and the stamp are added so that the reset has something to remove besides plain
    // save keys. The user id is kept to show that a new user has been made.
    UserTitleData::Instance().AddTitle(4711);
    StampManager::AddStamp(4711);
    const int userId = Progress::GetUserId();
    Tap("All Reset");
    Tap("#2");
    WaitForScene("title");
    EXPECT_NE(Progress::GetUserId(), userId);
    EXPECT_EQ(Progress::GetMaxStage(), 0);
    EXPECT_FALSE(SaveWrapper::HasKey("PROBE"));
    EXPECT_FALSE(UserTitleData::Instance().HasTitle(4711));
    EXPECT_FALSE(StampManager::HasStamp(4711));
}

TEST_P(DebugJourney, TheStageCounterStopsAtZeroAndThePostDateResets) {
    SwitchOn();
    EnterBattle();
    // The second step down must leave the counter at 0, and going there must store 0, not the -1
    // that one stage less would give.
    Press({"<", "<", "Go Stage 0"});
    EXPECT_EQ(Progress::GetCurrentStage(), 0);

    // A date is set first, so that the default date found afterwards can come from the reset
    // alone.
    StoryMakerSave::SetLastPostDateNow();
    World::Instance().LoadScene("story_maker");
    Press({"Reset Post Date"});
    EXPECT_EQ(StoryMakerSave::GetLastPostDate(), DateTime());
}

/// The menu reads the same in both languages, and this journey is long.
class DebugMenuTour : public DebugJourney {};
// A class of its own gives the tour its own parameter list, so that it runs once while the other
// journeys keep both languages.
INSTANTIATE_TEST_SUITE_P(, DebugMenuTour, testing::Values("en"));

TEST_P(DebugMenuTour, TheMidGameSurvivesTheRestOfTheStageMenu) {
    LaunchWithDataSet("mid");
    SwitchOn();
    SilencePopUps(server);
    World::Instance().LoadScene("stage");
    // The set stands at stage 500, so the counter begins at 501: +10, -10, +10, +1, -1 and -1 make
    // 510. A wrong step would leave no button with that caption to tap.
    Press({" >>", "<<", ">>", ">", "<", "<", "Go Stage 510", "Lose Boss", "Kill", "Skill Recover"});
    // The caption of Skip Mode tells its state, so finding it again as True shows that the first
    // press worked, and the second switches it back.
    Press({"Skip Mode:False", "Skip Mode:True", "Reset Prestage Date", "Expire Monthly Bonus", "Refresh Daily Mission",
           "Clear Event Mission", "Clear Beginner Mission", "Clear Achieve Mission", "End Material Mining",
           "TimeUp Hard Quest", "Reset Credit Gacha Date", "Reset Crystal Roulette Date", "Gacha Check",
           "Hard Quest Check"});
    Tap("Enemy Asset Check");
    Expect("問題なし");
    Tap("#1");

    const int stage = Progress::GetCurrentStage();
    Tap("Auto Progress Stage");
    Expect("★ Result ★");
    Shot("debug_auto_progress");
    // The menu is hidden while the result is shown, so OK has to come before any further press.
    EXPECT_FALSE(Sees("Page Change"));
    Tap("OK");
    EXPECT_GT(Progress::GetCurrentStage(), stage);

    Press({"Page Change", "Add Money", "Add Ruby", "Add Relic", "Add God-Juice", "Add God-Ball", "Add DP", "Add Vip-PT",
           "Add Material", "Pop Video Box", "Pop Inst Box", "Pop Share Box", "Add 1 ", "Add All Servant"});
    Press({" >>", "Add 1 ", "Add All Artifact", "Add All Item", "Recover Normal Quest Life", "Recover Hard Quest Life",
           "Recover Bounty Life", "Clear Currrent Bounty Enemy Data", "Clear All Bounty Data"});
    EXPECT_GT(ServantRoster::GetServantLv(24), 0);
    EXPECT_GT(ArtifactRoster::GetArtifactLv(20), 0);
    Shot("debug_mid_gifts");

    Press({"Page Change", "get advertisingId", "Page Change", "Go to Story"});
    // Hiding the menu comes last, since it takes away the buttons that the other presses need.
    Press({"Go to Stage", "Reset All SPDialog Flag", "Reset Login Bonus", "Hide Debug Menu"});
    EXPECT_FALSE(Sees("Page Change"));
}

TEST_P(DebugJourney, TheServantsOfALoadedSetBeatItsNextBoss) {
    // Each language plays a different set, so that two sets are covered without running both
    // twice.
    const auto [set, stage] = IsJapanese() ? std::pair("mid", 500) : std::pair("late", 1100);
    LaunchWithDataSet(set);
    EXPECT_EQ(Progress::GetCurrentStage(), stage);
    EXPECT_EQ(ServantDeck::GetCurrentDeckServantCount(), ServantDeck::frameCount);

    SilencePopUps(server);
    // Nine stages on, 500 becomes 509 and the next fight is the boss of 510. Nothing is tapped
    // after that: the servants must win within 30 seconds, which shows as a current stage of at
    // least 510.
    Progress::SetCurrentStage(stage + 9);
    World::Instance().LoadScene("stage");
    Shot("debug_loaded_set", 2s);
    WaitUntil([stage = stage] { return Progress::GetCurrentStage() >= stage + 10; }, 30s);
}

TEST_P(DebugJourney, ALoadedSetHasFoundTheGiftsOfTheStagesBehindIt) {
    constexpr int everburningOil = 2;
    LaunchWithDataSet("late");
    // Only what opens by itself and is not the set's own business is kept shut.
    std::vector<std::string> leftToCome;
    for (const SpecialDialogMaster& row : SpecialDialogMasterManager::Instance().GetAll()) {
        if (!SpecialDialogManager::GetFlag(row)) leftToCome.push_back(SpecialDialogManager::GetFlagKey(row));
    }
    SilencePopUps(server);
    // The unseen dialogs were noted before the silencing and are reopened after it; in the other
    // order the list could not tell what the set itself had left unseen.
    for (const std::string& key : leftToCome) SaveWrapper::SetBool(key, false);
    const int oil = ItemManager::GetItemHaveNum(everburningOil);

    World::Instance().LoadScene("stage");
    const int stage = Progress::GetCurrentStage();
    int popUps = 0;
    // At least half a second passes per try, so the battle gets a minute or more for six stages. A
    // pop-up is answered so that it cannot stall the fight, but it is counted and fails the test
    // below.
    for (int tries = 0; tries < 120 && Progress::GetCurrentStage() < stage + 6; ++tries) {
        if (CanTap("#yes")) {
            ++popUps;
            Tap("#yes");
        }
        Wait(0.5s);
    }
    EXPECT_GE(Progress::GetCurrentStage(), stage + 6);
    EXPECT_EQ(popUps, 0);
    EXPECT_EQ(ItemManager::GetItemHaveNum(everburningOil), oil);
}

TEST_P(DebugJourney, OnlyASetsFirstBlockLoadsAndAnUnknownNameChangesNothing) {
    // A row without a name belongs to the set above it, so a is stage 5 and relic 7. The row of b
    // ends that block; reading on to the later a would give stage 9.
    UseTable<DebugDataMaster>("set_name,type,value\na,stage,5\n,relic,7\nb,stage,6\na,stage,9");
    const DebugDataMasterManager& sets = DebugDataMasterManager::Instance();
    sets.RestoreData("a");
    sets.RestoreData("nobody");
    EXPECT_EQ(Progress::GetCurrentStage(), 5);
    EXPECT_EQ(GameMoney::Get(GameMoney::TYPE::RELIC), 7);
}

TEST_P(DebugJourney, TheTitleLeadsToTheExperimentsTheStoriesAndTheTranslatorsShortcut) {
    AllowPopUps();
    SwitchOn();
    Settings::Instance().debugTranslateMode = true;
    SkipFirstStart(server);
    Launch("title");
    Tap("#1"); // the advice to back up
    Shot("debug_title");
    Tap("Show User Data");
    Expect("記録にあるガチャ回数:0");
    Tap("#1");

    Tap("test");
    Tap("Characters");
    Shot("debug_characters", 3.4s);
    Tap("Phrases");
    Tap("Start");
    Wait(1s);
    // The reference is used again after the shot, so the phrases' scene must stay loaded until
    // then. The button is locked while they play and must be free again afterwards.
    const Button& start = *World::Instance().Find<Button>();
    EXPECT_FALSE(start.IsInteractable());
    Shot("debug_phrases", 2s);
    EXPECT_TRUE(start.IsInteractable());
    Tap("Huge Numbers");
    Tap("CompareTest");
    Expect("Test passed.");
    Tap("Dialogs");
    Tap("welcome");
    Shot("debug_dialogs", 1s);
    EXPECT_FALSE(StageManager::Existing()); // a preview builds no battle behind it
    EXPECT_FALSE(Sees("title"));            // the menu steps aside while a dialog is open
    // Turns at most five pages and stops as soon as the dialog is gone.
    for (int page = 0; page < 5 && World::Instance().Find<PopUpDialog>(); ++page) {
        Tap("#yes");
        Wait(0.5s);
    }
    Tap("title");

    Tap("Debug Mode");
    WaitForScene("stage");
    EXPECT_EQ(Progress::GetMaxStage(), 4000);
    // Set before the scene loads, so that stepping begins at story 1. The step back from there is
    // expected to arrive at 12, a higher number, so the list goes round.
    SaveWrapper::SetInt(StoryFlow::PLAYING_STORY_ID_SAVE_KEY, 1);
    World::Instance().LoadScene("story");
    Tap("<<");
    Tap("Play 12");
    Shot("debug_story", 2s);
    EXPECT_EQ(StoryFlow::GetPlayingStoryId(), 12);
}

TEST_P(DebugJourney, AHeldArrowStepsThroughTheStoriesOnlyAsFastAsItRepeats) {
    std::string stories = "group_id,story_id,condition_type,condition_arg";
    // Forty stories leave room above the eleven steps allowed below, so the end of the list cannot
    // hide a runaway repeat.
    for (int id = 1; id <= 40; ++id) stories += fmt::format("\n1,{},STAGE,{}", id, id);
    SwitchOn();
    EnterBattle();
    UseTable<StoryConditionMaster>(stories);
    SaveWrapper::SetInt(StoryFlow::PLAYING_STORY_ID_SAVE_KEY, 1);
    World::Instance().LoadScene("story");
    Expect("Play 1");

    Input::Instance().Queue(InputEvent::KeyDown(Key::Right));
    Wait(0.5s);
    Input::Instance().Queue(InputEvent::KeyUp(Key::Right));
    Wait(0.1s);
    const std::vector<ui::Sighting> texts = ui::VisibleTexts();
    const auto play =
        std::ranges::find_if(texts, [](const ui::Sighting& seen) { return seen.text.starts_with("Play "); });
    ASSERT_NE(play, texts.end());
    // The number follows the five characters of "Play ", and the start at story 1 is taken off:
    // "Play 9" means 8 steps. A caption without a number gives -1 and fails the lower bound.
    const int steps = ParseInt(play->text.substr(5)).value_or(0) - 1;
    EXPECT_GE(steps, 5) << "a step each 0.05 s of the half second";
    // Half a second holds ten repeats of 0.05 s, and the first press makes eleven.
    EXPECT_LE(steps, 11);
}

TEST(DebugSampleRecord, DecodesFromAShorterOrALongerArray) {
    // The leading byte gives the array's length. With one element Number is absent and keeps 0;
    // with three it takes the second, 7, and the surplus 9 is passed over.
    EXPECT_EQ(FromMsgPack<SerializeTestData>("\x91\xa1z").value().Number, 0);
    EXPECT_EQ(FromMsgPack<SerializeTestData>("\x93\xa1z\x07\x09").value().Number, 7);
}

} // namespace
