#include <sstream>

#include "collection/servant/servant_deck.h"
#include "debug/debug_data_master.h"
#include "debug/test_scene.h"
#include "drive/script.h"
#include "engine/core/record_msgpack.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "foundation/save/global_save_data_manager.h"
#include "foundation/save/save_wrapper.h"
#include "foundation/wallet/game_money.h"
#include "story/flow/story_condition_master.h"
#include "story/flow/story_flow.h"
#include "support/journey.h"
#include "support/shortcuts.h"

namespace {

using Progress = GlobalSaveDataManager;

class DebugJourney : public Journey {
protected:
    void SwitchOn() { Settings::Instance().debugMode = true; }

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
    for (const char* scene : {"title", "stage"}) {
        World::Instance().LoadScene(scene);
        Wait(0.2s);
        EXPECT_FALSE(Sees("Hide Debug Menu") || Sees("Debug Mode")) << scene;
    }
}

TEST_P(DebugJourney, TheStageMenuLoadsJumpsPaysViewsAndResets) {
    SwitchOn();
    EnterBattle();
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
    Tap("Page Change");

    SaveWrapper::SetInt("PROBE", 4711);
    View("PROBE", "DateTime");
    Expect("0001-01-01");
    Tap("#1");
    View("PROBE", "int");
    Expect("4711");
    Tap("#1");

    const int userId = Progress::GetUserId();
    Tap("All Reset");
    Tap("#2");
    WaitForScene("title");
    EXPECT_NE(Progress::GetUserId(), userId);
    EXPECT_EQ(Progress::GetMaxStage(), 0);
    EXPECT_FALSE(SaveWrapper::HasKey("PROBE"));
}

TEST_P(DebugJourney, TheServantsOfALoadedSetBeatItsNextBoss) {
    const auto [set, stage] = IsJapanese() ? std::pair("mid", 500) : std::pair("late", 1100);
    Launch();
    std::istringstream script(std::string("load ") + set);
    std::ostringstream out;
    RunScript(*this, script, out);
    EXPECT_EQ(Progress::GetCurrentStage(), stage);
    EXPECT_EQ(ServantDeck::GetCurrentDeckServantCount(), ServantDeck::frameCount);

    SilencePopUps(server);
    Progress::SetCurrentStage(stage + 9);
    World::Instance().LoadScene("stage");
    Shot("debug_loaded_set", 2s);
    WaitUntil([stage = stage] { return Progress::GetCurrentStage() >= stage + 10; }, 30s);
}

TEST_P(DebugJourney, OnlyASetsFirstBlockLoadsAndAnUnknownNameChangesNothing) {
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
    Tap("title");

    Tap("Debug Mode");
    WaitForScene("stage");
    EXPECT_EQ(Progress::GetMaxStage(), 4000);
    SaveWrapper::SetInt(StoryFlow::PLAYING_STORY_ID_SAVE_KEY, 1);
    World::Instance().LoadScene("story");
    Tap("<<");
    Tap("Play 12");
    Shot("debug_story", 2s);
    EXPECT_EQ(StoryFlow::GetPlayingStoryId(), 12);
}

TEST(DebugSampleRecord, DecodesFromAShorterOrALongerArray) {
    EXPECT_EQ(FromMsgPack<SerializeTestData>("\x91\xa1z").value().Number, 0);
    EXPECT_EQ(FromMsgPack<SerializeTestData>("\x93\xa1z\x07\x09").value().Number, 7);
}

} // namespace
