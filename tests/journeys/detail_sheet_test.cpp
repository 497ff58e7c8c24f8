/*
 * Plays the sheet that shows one servant or artifact: levelling up, custom skills, equipping,
 * trading, rewards and sharing. A test first queues master table rows and writes levels and money
 * into the save, then launches into the battle, so that the launch picks both up. From there it
 * taps widgets by name and compares what the screen shows with what the managers and the wallet
 * hold. Some tests also quit or restart, to see what the save brings back.
 */
#include "app/rewards/reward_menu_dialog.h"
#include "app/toasts/notification_panel.h"
#include "battle/status/status_manager.h"
#include "collection/artifact/artifact_manager.h"
#include "collection/custom_skill/custom_skill_master.h"
#include "collection/custom_skill/servant_extra_data_manager.h"
#include "collection/deck/deck_data_manager.h"
#include "collection/detail/detail_dialog.h"
#include "collection/detail/lv_up_percent_cost_master.h"
#include "collection/material/material_manager.h"
#include "collection/servant/servant_growth_master.h"
#include "collection/servant/servant_manager.h"
#include "engine/core/files.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "foundation/master/string_master.h"
#include "foundation/master/text.h"
#include "foundation/net/define.h"
#include "foundation/resources/resource_table_master.h"
#include "foundation/save/save_folder.h"
#include "foundation/save/save_wrapper.h"
#include "foundation/wallet/game_money.h"
#include "platform/share_sheet.h"
#include "support/battle_journey.h"
#include "support/tables.h"

namespace {

using Money = GameMoney::TYPE;

constexpr int witch = 1;
// The literal rows of some tests spell this out as 9001. The reward test fills 9001 by hand but
// grants testBundle, so the two must stay equal.
constexpr int testBundle = 9001;

class DetailSheetJourney : public BattleJourney {
protected:
    static void StockMaterials(int count) {
        for (const int id : {1, 2, 3, 4, 5, 6, 51, 52}) MaterialManager::AddMaterial(id, count);
    }

    // Writes level and deck through the managers, so the game does not count it as a placing by
    // hand. Index 0 is the frame that OpenWitch taps as #frame_0.
    static void PlaceWitch(int lv) {
        ServantManager::SetServantLv(witch, lv);
        DeckDataManager::SetFrameSetId(ServantManager::GetServantDeckName(), 0, witch);
    }

    /// The colour of the letters that show this text.
    static Color InkOf(std::string_view shown) {
        for (const Label* label : World::Instance().FindAll<Label>()) {
            if (label->ShownText() == shown) return label->GetStyle().color;
        }
        // Fails the test without ending it, as a fatal assertion cannot be used in a function that
        // returns a value. The default colour below lets the caller go on.
        ADD_FAILURE() << "Nothing shows " << shown;
        return {};
    }

    // Looks in the last sheet that FindAll returns, so one must be open: back() on an empty list
    // is undefined.
    static bool IsPressable(std::string_view button) {
        return World::Instance().FindAll<DetailDialog>().back()->FindChild(button)->Get<Widget>()->IsInteractable();
    }

    static Color PriceInk() {
        return World::Instance().FindAll<DetailDialog>().back()->FindChild("price")->Get<Label>()->GetStyle().color;
    }

    // PlaceWitch and UseStep must come before this, as it launches the game and expects the witch
    // in frame 0.
    void OpenWitch() {
        StartAt(41);
        EnterBattle();
        Tap("#SERVANT");
        Tap("#frame_0");
    }

    /// Gives the witch's step from that level a chance, and a cost of 100 relics.
    void UseStep(int lv, int successPer) {
        // The attack is read from the row of that level and written back unchanged, so the step
        // differs in its cost and its chance but not in the witch's strength.
        AtEveryLaunch([=] {
            const int baseId = ServantMasterManager::Instance().Get(witch).base_id;
            const float attack = ServantBaseMasterManager::Instance().Get(baseId, lv).attack;
            AddRows<ServantBaseMaster>(fmt::format("base_id,lv,attack,resource_table_id,success_per\n{},{},{},{},{}",
                                                   baseId, lv, attack, testBundle, successPer));
            AddRows<ResourceTableMaster>(
                fmt::format("resource_table_id,resource_type,count\n{},RELIC,100", testBundle));
        });
    }

    // Starts from an open sheet: #2 confirms the draw, the title tells that the roulette has
    // ended, and #1 takes the result.
    void DrawCustomSkill(const std::string& slot) {
        Tap("#custom_skill");
        Tap(slot + "/draw");
        Tap("#2");
        Expect(Text("UI_CUSTOMSKILL_SELECT_TITLE"));
        Tap("#1");
    }

    void EquipArtifact(int id) {
        Tap("#storage/artifact_" + std::to_string(id));
        Tap("#select");
    }
};
IN_BOTH_LANGUAGES(DetailSheetJourney);

// Follows the money through two rolls of 100 relics each. The first, at 0 percent, fails: 250
// relics become 150 and a bonus of 5 is kept for the witch. Then 19 presses of plus buy 95
// percent, 5 a press, which with the bonus makes 100. The second roll leaves 150 - 100 = 50 relics
// and 70 - 60 = 10 crystals, and puts the bonus back to 0.
TEST_P(DetailSheetJourney, AFailedRollPaysAndCrystalsMakeTheNextCertain) {
    UseStep(5, 0);
    AtEveryLaunch([] { UseTable<LvUpPercentCostMaster>("type,percent,cost\nSERVANT,95,60"); });
    PlaceWitch(5);
    GameMoney::Set(250, Money::RELIC);
    GameMoney::Set(70, Money::IAP_ITEM);
    OpenWitch();
    Shot("servant_sheet");

    Tap("#lvup");
    Tap(Text("UI_BUTTON_CANCEL"));
    EXPECT_EQ(GameMoney::Get(Money::RELIC), 250);
    Tap("#lvup");
    Expect(Text("UI_DIALOG_LVUP_LOW_SUCCESS_PER", 0));
    Tap(Text("UI_BUTTON_EXEC"));
    Expect(Text("UI_DETAIL_LV_UP_FAILURE"));
    Shot("servant_roll_failure");
    EXPECT_EQ(GameMoney::Get(Money::RELIC), 150);
    EXPECT_EQ(ServantManager::GetLvUpBonusAddSuccessPer(witch), 5);

    for (int press = 0; press < 19; ++press) Tap("#plus");
    EXPECT_FALSE(IsPressable("plus"));
    Expect(Text("UI_SECCESS_PER", 95));
    Tap("#lvup");
    Back(); // the sheet must outlast its roll
    Expect(Text("UI_DETAIL_LV_UP_SUCCESS"));
    const auto* toast = World::Instance().Find<NotificationPanel>();
    ASSERT_TRUE(toast) << "the Crystals spent on the roll are told";
    EXPECT_LT(toast->sorting, World::Instance().Find<DetailDialog>()->sorting) << "over the banner of the new level";
    Shot("servant_roll_success");
    EXPECT_EQ(ServantManager::GetServantLv(witch), 6);
    EXPECT_EQ(ServantManager::GetLvUpBonusAddSuccessPer(witch), 0);
    EXPECT_EQ(GameMoney::Get(Money::IAP_ITEM), 10);
    EXPECT_EQ(GameMoney::Get(Money::RELIC), 50);

    // Back may close no more than the picture, since the next tap needs the sheet beneath it.
    Tap("#illust");
    Back();
    Tap("#unEquip");
    EXPECT_FALSE(ServantManager::IsInCurrentDeck(witch));
}

// The 100 relics cover the step, but there are no crystals for a bonus, so one plus blocks the
// roll and one minus frees it. At 51 percent the roll can go either way, so the checks after it
// rest on the relics being spent and not on the level reached.
TEST_P(DetailSheetJourney, APriceBeyondThePurseStopsTheLevelUpUntilItIsLowered) {
    UseStep(5, 51);
    PlaceWitch(5);
    GameMoney::Set(100, Money::RELIC);
    GameMoney::Set(0, Money::IAP_ITEM);
    OpenWitch();
    Tap("#plus");
    EXPECT_FALSE(IsPressable("lvup"));
    EXPECT_EQ(PriceInk(), theme.bad);
    EXPECT_EQ(InkOf(Text("UI_HAVE_NUM", "100")), theme.white); // it is the crystals for the bonus that are short
    Tap("#minus");
    EXPECT_EQ(PriceInk(), theme.ink) << "a price within reach is drawn plain again";
    Tap("#lvup"); // above 50, nothing is asked
    Shot("servant_roll", 0.9s);
    WaitUntil([] { return GameMoney::Get(Money::RELIC) == 0; });
    EXPECT_FALSE(IsPressable("lvup"));
    EXPECT_EQ(InkOf(Text("UI_HAVE_NUM", "0")), Define::NgColor);
    Shot("servant_sheet_unaffordable", 2s);
}

// All three servants start at level 5, in a list sorted by level. Raising servant 3 to 6 moves it
// to the front, and its old row passes to another. Select must still place servant 3, so the sheet
// has to go by the servant and not by the row.
TEST_P(DetailSheetJourney, SelectPlacesTheSheetsOwnServantAfterItsLevelUpReordersTheList) {
    constexpr int last = 3;
    UseStep(5, 100);
    for (const int id : {1, 2, last}) ServantManager::SetServantLv(id, 5);
    SortFilterOptions byLevel;
    byLevel.sortIndex = SortFilterOptions::Level;
    byLevel.callType = SortFilterOptions::CallType::OutDeck;
    SortFilterOptions::Save(byLevel, byLevel.callType);
    GameMoney::Set(100, Money::RELIC);
    StartAt(41);
    EnterBattle();
    Tap("#SERVANT");
    Tap(fmt::format("#reserve/servant_{}", last));
    Tap("#lvup");
    Expect(Text("UI_DETAIL_LV_UP_SUCCESS"));
    const auto reserve = ServantManager::GetAllUserServantDataList(SortFilterOptions::Load(byLevel.callType));
    // Guards the premise: without the reordering, a sheet that remembered a row number would pass
    // as well.
    ASSERT_EQ(reserve.front().masterData->servant_id, last) << "the row that was pressed shows another servant now";
    Tap("#select");
    Expect(Text("UI_SERVANT_CHANGE"));
    Wait(0.2s);
    Tap("#frame_0");
    EXPECT_EQ(ServantManager::decks.GetCurrentIds().front(), last);
}

TEST_P(DetailSheetJourney, ALimitBreakHasItsOwnButtonAndTheLastLevelNone) {
    // The step below the top level: with a maximum of 30, say, the row is written for level 29 and
    // leads to 30. The lambda takes a copy because it runs after this scope's set-up, at each
    // launch.
    const int lastStep = ServantManager::GetUserServant(witch).maxLv - 1;
    AtEveryLaunch([lastStep] {
        AddRows<ServantBaseMaster>(
            fmt::format("base_id,lv,attack,resource_table_id,is_limit_break,success_per\n1,{},{},9001,1,100", lastStep,
                        ServantBaseMasterManager::Instance().Get(1, lastStep).attack));
        AddRows<ResourceTableMaster>(
            "resource_table_id,resource_type,resource_type_arg,count\n"
            "9001,MATERIAL,1,120\n9001,MATERIAL,2,40\n9001,MATERIAL,3,8");
    });
    PlaceWitch(lastStep);
    StockMaterials(1200);
    OpenWitch();
    Shot("servant_sheet_limit_break");
    EXPECT_FALSE(Sees("#lvup"));
    Tap("#limitBreak");
    Expect(Text("UI_LV_MAX"));
    EXPECT_EQ(ServantManager::GetServantLv(witch), lastStep + 1);
    EXPECT_FALSE(IsPressable("lvup"));
    Shot("servant_sheet_max", 1.5s);
}

TEST_P(DetailSheetJourney, CustomSkillsAreDrawnAndRedrawnAndOpenTheNextSlot) {
    AtEveryLaunch([] {
        // The weights take the luck out of the draws: in table 4, effect 28002 has weight 0 and
        // cannot come up against 28001, and the other two tables hold a single effect each.
        UseTable<CustomSkillRandomMaster>("table_id,effect_id,weight\n4,28001,1\n4,28002,0\n101,28101,1\n102,28111,1");
    });
    PlaceWitch(30);
    StockMaterials(50);
    OpenWitch();
    // Asks the managers afresh on each call. Comparing with the value before any draw keeps the
    // test free of the witch's other bonuses.
    const auto bonus = [] {
        return StatusManager::Instance().GetServantAddPer(ServantMasterManager::Instance().Get(witch));
    };
    const int bare = bonus();

    Tap("#custom_skill");
    Shot("custom_skill_slots");
    Expect(Text("CUSTOM_SKILL_LIST_DIALOG_LOCKED"));
    Back(); // closes the list, not the sheet beneath
    Tap("#custom_skill");
    Tap("#slot4001/draw");
    Shot("custom_skill_confirm");
    Tap("#2");
    // Pressed while the roulette turns. Its title must still show 1.2 seconds later, so Back
    // cannot skip the draw.
    Back();
    Wait(1.2s);
    EXPECT_TRUE(Sees(Text("UI_CUSTOMSKILL_ROULETTE_TITLE")));
    Expect(Text("UI_CUSTOMSKILL_SELECT_TITLE"));
    Shot("custom_skill_roulette");
    Tap("#1");
    EXPECT_EQ(bonus(), bare + 30);

    DrawCustomSkill("#slot4001");
    // The second draw in the same slot is expected to add another 30 to the first, not to replace
    // it.
    EXPECT_EQ(bonus(), bare + 60);
    DrawCustomSkill("#slot4002");
    Shot("servant_sheet_custom_skills");

    Tap("#custom_skill");
    Tap("#tab1");
    Tap("#slot100001/draw");
    Expect(Text("CUSTOM_SKILL_ONE_TIME_TYPE_NOTICE"));
    Back();
    // Two draws in slot 4001 and one in 4002. The fourth was given up at the notice and must not
    // count.
    EXPECT_EQ(ServantExtraDataManager::Instance().CustomSkillUpdateCount(), 3);
}

TEST_P(DetailSheetJourney, ArtifactsFillTheOpenFramesAndACopiedDeckIsAsStrong) {
    for (int id = 1; id <= 20; ++id) ArtifactManager::SetArtifactLv(id, 1);
    StockMaterials(50);
    StartAt(41);
    EnterBattle();
    Tap("#ARTIFACT");
    EquipArtifact(20);
    Expect(Text("SP_DIALOG_TUTO_ARTIFACT_EQUIPED"));
    Tap("#1");
    // Artifact 20 already has a frame. The refusal is expected after the last of these four,
    // artifact 1, which gets its place further down once the highest stage has been raised to 50.
    for (const int id : {14, 9, 5, 1}) EquipArtifact(id);
    Expect(Text("UI_DIALOG_ARITFACT_CANT_EQUIP"));
    Tap("#1");
    Shot("artifact_panel");

    Back();
    GlobalSaveDataManager::UpdateMaxStage(50);
    Tap("#ARTIFACT");
    EquipArtifact(1);
    // Taken with artifact 1 in place, so that a later rise can come only from the level-up of
    // artifact 20.
    const int beforeLvUp = ArtifactManager::GetArtifactBallAddPerSum();
    Tap("#deck/artifact_20");
    Shot("artifact_sheet");
    Tap("#lvup");
    Expect(Text("UI_DETAIL_LV_UP_SUCCESS"));
    Shot("artifact_roll_success");
    Tap("#help");
    Shot("artifact_help");
    Back();
    Back();
    const int damage = ArtifactManager::GetArtifactBallAddPerSum();
    EXPECT_GT(damage, beforeLvUp);

    Tap("#deck_edit");
    Tap(Text("UI_BUTTON_DECK_COPY"));
    Tap(Text("UI_BUTTON_OK"));
    Tap(Text("UI_CURRENT_DECK_NO", 2));
    Tap(Text("UI_BUTTON_OK"));
    WaitUntil([] { return ArtifactManager::decks.GetCurrentDeckId() == 2; });
    Expect(Text("UI_PLUS_NUM_PER", damage));
    RestartIntoBattle();
    // Checked again after a restart, so both the choice of deck 2 and the artifacts copied into it
    // must have reached the save.
    EXPECT_EQ(ArtifactManager::GetArtifactBallAddPerSum(), damage);
}

// The witch is owned before the bundle is granted, so she is paid out as her duplicate_reward in
// GOD_BALL, while artifact 19 is new and becomes owned. A sheet opened from the rewards is for
// looking at, hence no lvup button.
TEST_P(DetailSheetJourney, ARewardPaysForAnOwnedServantAndOpensDetailsAndTips) {
    AtEveryLaunch([] {
        AddRows<ResourceTableMaster>(
            "resource_table_id,resource_type,resource_type_arg,count\n"
            "9001,SERVANT,1,1\n9001,ARTIFACT,19,1\n9001,CRYSTAL,0,30");
    });
    PlaceWitch(1);
    EnterBattle();
    ResourceTableMasterManager::Instance().ExecGetResource(testBundle, true);
    EXPECT_EQ(World::Instance().FindAll<RewardMenuDialog>().size(), 1u);
    EXPECT_EQ(GameMoney::Get(Money::GOD_BALL), ServantMasterManager::Instance().Get(witch).duplicate_reward);
    EXPECT_TRUE(ArtifactManager::IsHaveArtifact(19));
    Wait(2s);

    Tap("#SERVANT_1");
    Expect(Text("RANK_MAX_PREVIEW_NOTICE"));
    EXPECT_FALSE(Sees("#lvup"));
    Shot("servant_sheet_sample");
    Back(); // the sheet goes, the rewards stay
    Tap("#ARTIFACT_19");
    Shot("artifact_sheet_sample");
    Back();
    Tap("#CRYSTAL_0");
    Expect(Text("DEFINE_CRYSTAL_DESC"));
}

// The help hangs on two saved flags: a servant has been placed by hand, and the help has not been
// opened yet. PlaceWitch leaves the first unset, so the test sets it itself. The restart at the
// end shows that the second one was saved.
TEST_P(DetailSheetJourney, TheHelpComesOnceAfterTheFirstPlacingAndASheetCanBeShared) {
    PlaceWitch(12);
    OpenWitch();
    SaveWrapper::SetBool("HELPDIALOG_SERVANT_OPEN", false);
    const auto reopen = [this] {
        Back();
        Tap("#frame_0");
        Wait(1s);
        return Sees(Text("UI_HELPDIALOG_SERVANT_BODY_1"));
    };
    EXPECT_FALSE(reopen()) << "nobody has been placed by hand yet";
    SaveWrapper::SetBool("SERVANT_EQUIP_TUTO_FLAG_SAVE_KEY", true);
    EXPECT_TRUE(reopen());
    Shot("servant_help_1");
    Tap("#next");
    Shot("servant_help_2");
    Back(); // the help goes, the sheet stays
    ExpectGone("#previous");

    Tap("#share");
    // Must be a reference to the live list: a copy taken here would stay empty and the wait below
    // would never end well.
    const auto& posts = platform::ShareSheet::Instance().Posts();
    WaitUntil([&] { return !posts.empty(); });
    EXPECT_THAT(posts.back().text,
                testing::StartsWith(Text("SHARE_TEXT_SERVANT", StringMasterManager::GetServantName(witch), "★★★★★", 12,
                                         StringMasterManager::GetServantDesc(witch))));

    RestartIntoBattle();
    Tap("#SERVANT");
    Tap("#frame_0");
    Wait(1s);
    EXPECT_FALSE(Sees(Text("UI_HELPDIALOG_SERVANT_BODY_1")));
}

// The servant costs 100 against 99 in the purse, so the sheet can only be closed, which answers
// false. The artifact costs exactly 99, and a price equal to the purse is enough. Comparing the
// whole vector also shows that each sheet answers once.
TEST_P(DetailSheetJourney, ATradeNeedsItsGodBalls) {
    GameMoney::Set(99, Money::GOD_BALL);
    EnterBattle();
    std::vector<bool> answers;
    const auto record = [&](bool traded) { answers.push_back(traded); };
    ServantManager::ShowDetailDialogTradeMode(21, 100, record);
    Shot("servant_sheet_trade");
    EXPECT_FALSE(IsPressable("trade"));
    Tap("#ServantDetailDialog/close");
    ArtifactManager::ShowDetailDialogTradeMode(15, 99, record);
    Tap("#trade");
    ExpectGone("#trade");
    EXPECT_EQ(answers, (std::vector{false, true}));
}

TEST_P(DetailSheetJourney, EverySheetFitsItsTexts) {
    EnterBattle();
    // Closes each sheet before the next one opens, so that they do not pile up and #close has one
    // sheet to find.
    const auto look = [this] {
        Step();
        Tap("#close");
    };
    for (const ServantMaster& row : ServantMasterManager::Instance().GetAll()) {
        ServantManager::ShowDetailDialogLookOnlyMode(row.servant_id, false);
        look();
    }
    for (const ArtifactMaster& row : ArtifactMasterManager::Instance().GetAll()) {
        ArtifactManager::ShowDetailDialogLookOnlyMode(row.artifact_id, false);
        look();
    }
}

// The files are torn between two runs, after Quit, so that the next launch has to read them from
// disk. The torn level comes back as 1 and the torn relics as 0. Servant 2 and the crystals lie
// under other keys and keep their 8 and 40.
TEST_P(DetailSheetJourney, DamagedSaveFilesCostOnlyThemselves) {
    PlaceWitch(12);
    ServantManager::SetServantLv(2, 8);
    GameMoney::Set(500, Money::RELIC);
    GameMoney::Set(40, Money::IAP_ITEM);
    const std::string relicKey = GameMoney::GetSaveKey(Money::RELIC);
    StartAt(41);
    EnterBattle();
    Quit();
    for (const std::string& key : {std::string("SERVANT_LV_SAVE_KEY_1"), relicKey}) {
        WriteFile(SaveFolder(DataFolder()).PathOf(key), "torn");
    }

    EnterBattle();
    Tap("#SERVANT");
    Tap("#frame_0");
    Expect(Text("UI_CURRENT_SLASH_MAX", 1, ServantManager::GetUserServant(witch).maxLv));
    EXPECT_EQ(ServantManager::GetServantLv(2), 8);
    EXPECT_EQ(GameMoney::Get(Money::RELIC), 0);
    EXPECT_EQ(GameMoney::Get(Money::IAP_ITEM), 40);
}

} // namespace
