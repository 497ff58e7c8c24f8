/*
 * Plays the Labo's screens from inside a running battle: mining trips, charms, the book of
 * servants and artifacts, and the materials a rare enemy drops. Most tests enter the stage, open a
 * tile and tap through it, while the remaining state is set directly through the managers. The
 * attention marks on the tiles and on the hub button are checked as closely as the payouts. Two
 * tests restart the game midway to show that trips and charm bonuses survive.
 */
#include "app/global_menu/global_menu_manager.h"
#include "app/labo/labo_manager.h"
#include "app/labo/labo_tile.h"
#include "battle/enemy/enemy_rewards.h"
#include "battle/status/status_manager.h"
#include "collection/artifact/artifact_roster.h"
#include "collection/book/dictionary_manager.h"
#include "collection/charm/omamori_manager.h"
#include "collection/material/material_manager.h"
#include "collection/mining/material_mining_manager.h"
#include "collection/servant/servant_list.h"
#include "collection/servant/servant_roster.h"
#include "foundation/resources/resource_table_master.h"
#include "foundation/wallet/game_money.h"
#include "platform/ads/ad_network.h"
#include "quests/normal_quest/normal_quest_manager.h"
#include "support/battle_journey.h"
#include "support/playfield.h"

namespace {

class LaboCollectionJourney : public BattleJourney {
protected:
    void EnterStage() {
        StartAt(163);
        NormalQuestManager::UseLife(1); // full stamina would mark the Labo too
        EnterBattle();
    }

    // Taps the hub button only when the Labo is closed, so this works from the battle as well as
    // after backing out of another tile.
    void OpenTile(const std::string& tile) {
        if (!LaboManager::Instance().IsOpened()) Tap("#LABO");
        Tap("#" + tile);
    }

    static bool IsMarked(std::string_view tile) { return LaboManager::Instance().Tile(tile).Mark().IsOn(); }
    // Reads the mark on the Labo's button in the global menu, while IsMarked reads a single tile
    // inside it. It takes no arguments so that WaitUntil can use it directly as its condition.
    static bool IsHubMarked() {
        return GlobalMenuManager::Instance().Mark(GlobalMenuManager::MENU_PANEL_INDEX::LABO).IsOn();
    }
    static int Held(int materialId) { return MaterialManager::GetMaterialNum(materialId); }

    // The site is a tap path such as "#site_2". The video is cut to one second so that the collect
    // button comes quickly, and the closing dialog is dismissed before returning.
    void WatchVideo(const std::string& site) {
        platform::AdNetwork::Instance().videoLength = 1s;
        Tap(site + "/video");
        Tap(Text("PLATFORM_AD_COLLECT"));
        Expect(Text("DIALOG_VIDEO_DONE_TITLE"));
        Tap("#1");
    }
};
IN_BOTH_LANGUAGES(LaboCollectionJourney);

TEST_P(LaboCollectionJourney, ATripIsShortenedByAVideoAndPaysOnceAfterARestart) {
    // The row is added at each launch because the restart below needs it as well. It sets a trip
    // of 90 minutes and, with minimum and maximum both 7, a haul that isn't random.
    AtEveryLaunch([] {
        AddRows<MaterialMiningLvTableMaster>("lv_table_id,lv,mining_min,mining_num_min,mining_num_max\n2,1,90,7,7");
    });
    EnterStage();
    OpenTile("material_mining");
    EXPECT_TRUE(IsMarked("material_mining"));
    Tap("#site_2/start");
    Shot("mining_confirm");
    Tap("#2");
    Shot("mining_under_way");
    EXPECT_FALSE(IsMarked("material_mining"));
    Tap("#site_1/start");
    EXPECT_FALSE(Sees("#2")) << "one trip at a time";
    WatchVideo("#site_2");
    ExpectGone("#site_2/video");
    EXPECT_EQ(Held(2), 0);

    // The video takes an hour off the 90 minutes, so the 30 that pass here are just enough to
    // finish the trip.
    RestartIntoBattle(30min);
    WaitUntil(IsHubMarked);
    OpenTile("material_mining");
    Expect(Text("UI_DIALOG_MATERIAL_MINING_RESULT_TITLE"));
    Shot("mining_haul", 1s);
    Back();
    Back();
    // Opening the tile again must not pay a second time: the count stays at 7.
    OpenTile("material_mining");
    EXPECT_EQ(Held(2), 7);

    Tap("#materials");
    Expect("#material_2");
    EXPECT_TRUE(Sees("7"));
    Shot("materials");
    Tap("#material_2");
    Expect(Text("MATERIAL_DESC_02"));
    Shot("material_tips");
    Back();
    Back();
    EXPECT_FALSE(MaterialManager::Instance().IsOpened());
    EXPECT_TRUE(MaterialMiningManager::Instance().IsOpened());
}

TEST_P(LaboCollectionJourney, TheMarkFollowsAShortenedTripAndAShortOnePaysAtOnce) {
    EnterStage();
    OpenTile("material_mining");
    MaterialMiningManager::Instance().StartMining(1);
    // The video removes one hour, leaving about eight seconds. The mark is therefore still off
    // right afterwards and comes on by itself soon after.
    MaterialMiningManager::SetMiningReturnDate(clock->Now() + 1h + 8s);
    WatchVideo("#site_1");
    EXPECT_FALSE(IsMarked("material_mining"));
    WaitUntil([] { return IsMarked("material_mining"); });

    Back();
    OpenTile("material_mining");
    Tap("#1");
    const int firstHaul = Held(1);
    Tap("#site_1/start");
    Tap("#2");
    // This trip keeps its normal length, which the hour covers completely, so the result appears
    // without the tile being opened again.
    WatchVideo("#site_1");
    Expect(Text("UI_DIALOG_MATERIAL_MINING_RESULT_TITLE"));
    EXPECT_GT(Held(1), firstHaul);
}

TEST_P(LaboCollectionJourney, ASiteIsLevelledWithMaterialsOrCrystals) {
    const MaterialMiningMaster& site = MaterialMiningMasterManager::Instance().Get(1);
    // Grants exactly what the current level costs, and false keeps the reward dialog from opening.
    ResourceTableMasterManager::Instance().ExecGetResource(MaterialMiningManager::CurrentLevel(site).resource_table_id,
                                                           false);
    GameMoney::Add(5000, GameMoney::TYPE::IAP_ITEM);
    EnterStage();
    OpenTile("material_mining");
    Tap("#site_1/lvup");
    Tap("#lvup_normal");
    Shot("mining_level_up");
    EXPECT_EQ(Held(1), 0);
    // The first tap used up the materials, so this one must change nothing and the level stays at
    // 2.
    Tap("#lvup_normal");
    EXPECT_EQ(MaterialMiningManager::GetMiningLv(1), 2);

    while (!MaterialMiningManager::IsLvMax(site)) {
        // Worked out before the tap, because CurrentLevel refers to the next level once the
        // purchase is through.
        const BigInt left =
            GameMoney::Get(GameMoney::TYPE::IAP_ITEM) - MaterialMiningManager::CurrentLevel(site).resource_crystal;
        Tap("#lvup_crystal");
        Tap("#1");
        // An assertion rather than an expectation, since a purchase that failed would leave the
        // level unchanged and the loop would never end.
        ASSERT_EQ(GameMoney::Get(GameMoney::TYPE::IAP_ITEM), left);
    }
    Shot("mining_level_max", 1.5s);
    Back();
    Expect(Text("UI_STATUS_LV_NUM", Text("UI_MAX")));
    Shot("mining_sites");
}

// The bonus is read from the battle status after each purchase and again after the restart, so it
// must take effect immediately and be rebuilt from what was saved.
TEST_P(LaboCollectionJourney, ACharmAppliesAtOnceAndAfterARestart) {
    const auto coinBonus = [] { return StatusManager::Instance().GetStatus().allEnemyCoinDropAddPer; };
    for (int level = 0; level < 10; ++level) OmamoriManager::IncrementOmamoriLv(4);
    EnterStage();
    Tap("#LABO");
    EXPECT_FALSE(IsMarked("omamori"));
    MaterialManager::AddMaterial(MaterialManager::MEDAL_MATERIAL_ID, 40);
    EXPECT_TRUE(IsMarked("omamori"));

    OpenTile("omamori");
    Tap("#charm_3/purchase");
    const int firstBonus = coinBonus();
    EXPECT_GT(firstBonus, 0);
    Tap("#charm_3/purchase");
    const int secondBonus = coinBonus();
    EXPECT_GT(secondBonus, firstBonus);
    Shot("charms");
    Back();
    EXPECT_FALSE(OmamoriManager::Instance().IsOpened());
    Back();
    EXPECT_FALSE(StageTimer::Instance().IsPause());

    RestartIntoBattle();
    EXPECT_EQ(coinBonus(), secondBonus);
}

TEST_P(LaboCollectionJourney, TheBookPaysOnceForFiveServantsAndThenAsksForTen) {
    const auto listed = static_cast<int>(ServantMasterManager::Instance().GetDictionaryOpenList().size());
    ArtifactRoster::AddArtifact(2);
    EnterStage();
    MaterialMiningManager::Instance().StartMining(1); // or mining would mark the hub
    Wait(1.5s);
    for (const int servantId : {1, 6, 11, 16, 24}) ServantRoster::AddServant(servantId);
    // The mark isn't refreshed the moment servants are added: it is still off after 0.8 seconds
    // and on after 1.2. Changing the refresh interval would upset these waits.
    Wait(0.8s);
    EXPECT_FALSE(IsHubMarked());
    Wait(0.4s);
    EXPECT_TRUE(IsHubMarked());

    OpenTile("dictionary");
    Expect(Text("UI_CURRENT_SLASH_MAX", 5, listed));
    Shot("book_servants");
    Tap("#servant_2");
    Expect(Text("RANK_MAX_PREVIEW_NOTICE"));
    Back();

    Tap("#rewards");
    Shot("book_goals");
    const BigInt before = GameMoney::Get(GameMoney::TYPE::IAP_ITEM);
    Tap("#servant_goal/claim");
    const BigInt paid = GameMoney::Get(GameMoney::TYPE::IAP_ITEM);
    EXPECT_GT(paid, before);
    Back();
    Expect(Text("UI_CURRENT_SLASH_MAX", 5, 10));
    EXPECT_FALSE(Sees("#claim"));
    EXPECT_FALSE(IsHubMarked());
    // Claims the same goal again past the missing button. The wallet must not change, so the
    // manager itself has to remember what was paid.
    DictionaryManager::Instance().ClaimReward(DictionaryManager::TYPE::SERVANT, 5);
    EXPECT_EQ(GameMoney::Get(GameMoney::TYPE::IAP_ITEM), paid);
    Back();

    Tap("#tab1");
    Expect("#artifact_2");
    EXPECT_FALSE(Sees("#filter"));
    Shot("book_artifacts");
    Tap("#artifact_1");
    Expect(Text("RANK_MAX_PREVIEW_NOTICE"));
    Back();
    Back();
    EXPECT_FALSE(DictionaryManager::Instance().IsOpened());
    EXPECT_TRUE(LaboManager::Instance().IsOpened());
}

// Hiding servant 1's attribute takes the shown count to 0, yet the goal still reads 1 of 5 because
// it counts owned servants. The options saved for OutDeck must stay empty, so the book can't share
// its filter with that list.
TEST_P(LaboCollectionJourney, TheBooksFilterChangesItsCountButNotItsGoals) {
    ServantRoster::AddServant(1);
    EnterStage();
    OpenTile("dictionary");
    Tap("#filter");
    Back();
    Tap("#filter");
    Tap("#attribute_" + std::to_string(ServantMasterManager::Instance().Get(1).attribute));
    Tap("#decide");
    ExpectGone("#servant_1");
    EXPECT_TRUE(Sees(Text("UI_DICTIONARY_TAB_SERVANT") + "  0/"));
    EXPECT_TRUE(SortFilterOptions::Load(SortFilterOptions::CallType::OutDeck).attributeIgnore.empty());
    Tap("#rewards");
    Expect(Text("UI_CURRENT_SLASH_MAX", 1, 5));
}

TEST_P(LaboCollectionJourney, ARareEnemysPouchIsPickedUpAsMaterials) {
    EnterStage();
    StageData rare;
    rare.dropItemId = 1;
    ExecEnemyRewardGet(rare);
    Wait(2s);
    SweepBalls(*this);
    // The test doesn't fix which material drops, so one piece of any of the four is enough.
    WaitUntil([] { return Held(1) + Held(2) + Held(3) + Held(4) > 0; }, 20s);
}

} // namespace
