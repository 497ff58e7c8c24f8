/*
 * Checks servants from their master rows to the deck: attack, duplicate rewards, level-ups, list
 * order and filters, and the icons. Most tests own some or all of four servants whose coefficients
 * are chosen so that each sort key gives its own order. ServantManager holds levels and
 * duplicates, DeckDataManager holds the frames by deck name, and the deck's attack is worked out
 * from both together with the effects in StatusManager. The icon test uses a plain fixture,
 * without the four rows.
 */
#include <gmock/gmock.h>

#include "battle/status/effect_master.h"
#include "battle/status/status_manager.h"
#include "collection/deck/deck_data_manager.h"
#include "collection/servant/effect_filter_master.h"
#include "collection/servant/servant_growth_master.h"
#include "collection/servant/servant_manager.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"
#include "foundation/assets/asset_bundle_cache.h"
#include "foundation/resources/resource_table_master.h"
#include "foundation/save/save_wrapper.h"
#include "foundation/wallet/game_money.h"
#include "support/rules_fixture.h"

namespace {

using testing::ElementsAre;
using CallType = SortFilterOptions::CallType;
using Servants = ServantManager;
using enum GameMoney::TYPE;

class ServantRules : public RulesFixture {
protected:
    ServantRules() {
        UseTable<ServantMaster>(
            "servant_id,sort_id,rarity,attribute,battle_type,attack_coef,attack_interval,"
            "max_lv_base,base_id,duplicate_reward,duplication_id,effect_id\n"
            "1,1,2,3,1,1,1,3,1,30,1,1\n"
            "2,2,1,1,2,3,2,3,1,50,0,2\n"
            "3,3,2,2,3,0.5,0.25,2,1,25,0,0\n"
            "4,4,3,1,4,1,4,3,1,25,0,0\n");
        UseTable<ServantBaseMaster>("base_id,lv,attack,resource_table_id\n1,1,1,1\n1,2,2,1\n1,3,10,1\n");
        // The rows are out of order on purpose of the lookup: the one with the highest count
        // reached must win, not the last or the first.
        UseTable<ServantDuplicationMaster>("id,count,attack_bonus\n1,0,9\n1,5,2\n1,1,1.25\n1,3,1.5\n");
        UseTable<ResourceTableMaster>(
            "resource_table_id,resource_type,resource_type_arg,count\n"
            "1,RELIC,0,10\n2,SERVANT,2,1\n");
        UseTable<EffectMaster>(
            "effect_id,effect_type,effect_condition_type,effect_condition_type_arg,open_lv\n"
            "1,ALL_SERVANT_DAMAGE_ADD,attribute,3,1\n2,ALL_SERVANT_DAMAGE_ADD,attribute,1,2\n");
        UseConstant("SERVANT_DUPLICATION_LIMIT_GODBALL", 50);
    }

    static void OwnAll() {
        for (int id = 1; id <= 4; ++id) Servants::AddServant(id);
    }
    // Gives just the servant ids in listed order, so that a whole order can be compared at once.
    static std::vector<int> Listed(const SortFilterOptions& option, bool isHaveOnly = true) {
        std::vector<int> ids;
        for (const UserServantData& servant : Servants::GetAllUserServantDataList(option, isHaveOnly)) {
            ids.push_back(servant.masterData->servant_id);
        }
        return ids;
    }
};

TEST_F(ServantRules, DuplicatesRaiseTheAttackByTheHighestRowReached) {
    // At level 2 the base attack is 2. Two duplicates reach the row for 1, giving 2 * 1.25 = 2.5,
    // and nine reach the row for 5, giving 2 * 2 = 4. With none the attack stays 2, so the bonus
    // of 9 in the row for 0 is not applied.
    for (const auto& [count, attack] : {std::pair{0, 2.0f}, {2, 2.5f}, {3, 3.0f}, {9, 4.0f}}) {
        EXPECT_EQ(Servants::GetUserServantDataFromLv(1, 2, 0, count).attack, attack) << count;
    }
}

TEST_F(ServantRules, DuplicatesPayLessFromTheLimitOn) {
    Servants::SetServantDuplicationCount(1, 4);
    // The second argument says which coming copy is meant. From 4 duplicates the first makes 5,
    // the highest row, and pays in full; the second goes past it and pays the 50 percent set in
    // the fixture. With true nothing is paid out or counted.
    EXPECT_EQ(Servants::AddServantAndReturnDuplicateRewardNum(1, 1, true), 30);
    EXPECT_EQ(Servants::AddServantAndReturnDuplicateRewardNum(1, 2, true), 14); // 14.999999 in single precision
    EXPECT_EQ(GameMoney::Get(GOD_BALL), 0);

    Servants::AddServantAndReturnDuplicateRewardNum(1);
    Servants::AddServantAndReturnDuplicateRewardNum(1);
    // The same two copies, now really added, pay 30 + 14.
    EXPECT_EQ(GameMoney::Get(GOD_BALL), 44);
    EXPECT_EQ(Servants::GetServantDuplicationCount(1), 6);
}

TEST_F(ServantRules, ABundleGrantsTheServantAndThenItsDuplicates) {
    ResourceTableMasterManager::Instance().ExecGetResource(2, false);
    EXPECT_EQ(Servants::GetServantLv(2), 1);
    EXPECT_EQ(GameMoney::Get(GOD_BALL), 0);
    ResourceTableMasterManager::Instance().ExecGetResource(2, false);
    EXPECT_EQ(Servants::GetServantLv(2), 1);
    // Servant 2 has duplication_id 0 and so no rows to climb. Its very first duplicate is already
    // past the limit and pays half of 50.
    EXPECT_EQ(GameMoney::Get(GOD_BALL), 25);
}

TEST_F(ServantRules, ALevelUpPaysCountsOnceAndStopsAtTheTop) {
    OwnAll();
    Servants::SetServantLv(1, 3);
    Servants::AddLvUpBonusAddSuccessPer(3, 10);
    EXPECT_FALSE(Servants::ExecLvUp(3));
    EXPECT_EQ(Servants::GetLvUpBonusAddSuccessPer(3), 15);

    GameMoney::Add(25, RELIC);
    EXPECT_TRUE(Servants::ExecLvUp(3));
    // The 15 RELIC left would pay for another level, so this is refused because servant 3 stops at
    // max_lv_base 2.
    EXPECT_FALSE(Servants::ExecLvUp(3));
    EXPECT_EQ(Servants::GetServantLv(3), 2);
    EXPECT_EQ(GameMoney::Get(RELIC), 15);
    EXPECT_EQ(Servants::GetLvUpBonusAddSuccessPer(3), 0);
    // Servant 1 at level 3 counts 2 and servant 3 at level 2 counts 1; the others are at level 1
    // and count nothing.
    EXPECT_EQ(Servants::GetServantLvUpCount(), 3);
}

TEST_F(ServantRules, ListsSortByTheirKeyWithTiesBySortId) {
    OwnAll();
    Servants::SetServantLv(4, 2);
    // One row for each sortIndex, highest first. In row 4, attack per second, servant 3 leads with
    // 1 * 0.5 / 0.25 = 2, then come 1.5, 1 and, for servant 4 at level 2, 2 / 4 = 0.5.
    const std::vector<int> orders[] = {{4, 1, 3, 2}, {1, 3, 2, 4}, {4, 3, 1, 2},
                                       {4, 1, 2, 3}, {3, 2, 1, 4}, {1, 2, 3, 4}};
    SortFilterOptions option;
    for (option.sortIndex = 0; option.sortIndex < std::ssize(orders); ++option.sortIndex) {
        EXPECT_EQ(Listed(option), orders[option.sortIndex]) << option.sortIndex;
    }
    option.sortIndex = SortFilterOptions::Rarity;
    option.isAsc = true;
    // Ascending is the exact reverse of the first row above, ties included: 3 now comes before 1.
    EXPECT_THAT(Listed(option), ElementsAre(2, 3, 1, 4));
    // This order fits attack per second at each servant's highest level: 10 * 3 / 2 = 15, 10, 2 *
    // 0.5 / 0.25 = 4 and 10 / 4 = 2.5.
    EXPECT_THAT(Listed(SortFilterOptions::GetDefaultSetting(CallType::Dictionary), false), ElementsAre(2, 1, 3, 4));
}

TEST_F(ServantRules, ListsFilterByTraitAndEffect) {
    UseTable<EffectFilterMaster>(
        "category_name,effect_type,effect_condition_type,effect_condition_type_arg\n"
        "ANY,ALL_SERVANT_DAMAGE_ADD,attribute,-1\nFIRE,ALL_SERVANT_DAMAGE_ADD,attribute,1\n");
    OwnAll();
    SortFilterOptions option;
    option.attributeIgnore = {3};
    option.battleTypeIgnore = {2};
    // Ignoring attribute 3 drops servant 1 and ignoring battle type 2 drops servant 2.
    EXPECT_THAT(Listed(option), ElementsAre(3, 4));

    option = {};
    // An argument of -1 in the filter row accepts every attribute. A category without a row
    // matches nothing and does not spoil the others.
    option.skillSelect = {"UNKNOWN", "ANY"};
    // Servant 2 fits as well, but its effect opens at level 2 and it is at level 1, so it appears
    // only once unopened skills are allowed.
    EXPECT_THAT(Listed(option), ElementsAre(1));
    option.notOpenedSkillEnable = true;
    EXPECT_THAT(Listed(option), ElementsAre(2, 1));
    option.skillSelect = {"FIRE"};
    EXPECT_THAT(Listed(option), ElementsAre(2));
}

TEST_F(ServantRules, AnUnreadableChoiceGivesTheDefaults) {
    SaveWrapper::SetString("SortFilterOptions_Dictionary", "{not json");
    EXPECT_EQ(SortFilterOptions::Load(CallType::Dictionary).sortIndex, 4);
    EXPECT_EQ(SortFilterOptions::Load(CallType::Dictionary).callType, CallType::Dictionary);
}

TEST_F(ServantRules, AnIdStandsInOneFrameOfADeck) {
    DeckDataManager::SetDeckMaxFrameNum("deck", 4);
    DeckDataManager::SetFrameSetId("deck", 0, 12);
    DeckDataManager::SetFrameSetId("deck", 1, 5);
    // Id 12 already stands in frame 0. Setting it in frame 3 moves it there and empties frame 0,
    // which keeps an id from appearing twice.
    DeckDataManager::SetFrameSetId("deck", 3, 12);
    EXPECT_THAT(DeckDataManager::GetAllFrameSetId("deck"), ElementsAre(0, 5, 0, 12));
    DeckDataManager::SwapFrameSetId("deck", 1, 3);
    EXPECT_THAT(DeckDataManager::GetAllFrameSetId("deck"), ElementsAre(0, 12, 0, 5));
    EXPECT_EQ(DeckDataManager::GetMinNotSetFrameId("deck"), 0);
}

TEST_F(ServantRules, TheDecksAttackLeavesOutWhoMayNotMove) {
    OwnAll();
    // The frames have to be set up first, since one of the servants goes into frame 6.
    Servants::decks.InitCurrentDeckFrameNum();
    DeckDataManager::SetFrameSetId("SERVANT_DECK_1", 0, 2);
    DeckDataManager::SetFrameSetId("SERVANT_DECK_1", 6, 3);
    // The sum of 3.5 is cut to a whole number. The balls below count shots alone: 1 / 2 + 1 / 0.25
    // = 4.5.
    EXPECT_EQ(Servants::GetMaxAttackPerSec(), 3); // 1.5 + 2
    EXPECT_EQ(Servants::GetServantBallPerSec(), 4.5f);

    // The effect goes straight into the status, without a table row. It stops attribute 2, which
    // is servant 3, and leaves servant 2 with 1.5, read as 1.
    StatusManager::Instance().AddEffect(StatusEffect::FROM_TYPE::ARTIFACT, 1,
                                        {.effect_type = EffectType::SERVANT_CANT_MOVE,
                                         .effect_condition_type = EffectCondition::attribute,
                                         .effect_condition_type_arg = 2,
                                         .is_open = true});
    Servants::UpdateMaxPerSecIfUpdated();
    EXPECT_EQ(Servants::GetCurrentDeckAllServantAttack(), 1);
    // The maximum is a record, so the update must not lower it when the deck grows weaker.
    EXPECT_EQ(Servants::GetMaxAttackPerSec(), 3);
}

class ServantIcons : public RulesFixture {};

TEST_F(ServantIcons, KeepWithinTheRoundedCornersOfTheirFrame) {
    // Drawn large, as the tournament's team dialog does, over a backdrop of nothing.
    constexpr float side = 112;
    constexpr int inset = 3; // well outside the corner's curve, whose radius is a sixth of the side
    const Rect place = Rect::Around({0, 0}, Vec2(side));
    for (const ServantMaster& row : ServantMasterManager::Instance().GetAll()) {
        const Sprite icon = AssetBundleCache::Instance().LoadCharacterIcon(row.servant_id);
        Renderer::Instance().overlay = [&](Painter& painter) { painter.DrawSprite(icon, place); };
        const Bitmap shot = Renderer::Instance().Capture(place);
        // The far pixel mirrors the near one: at a width of 112 it is 112 - 1 - 3 = 108.
        const int far = shot.Width() - 1 - inset;
        for (const auto& [x, y] : {std::pair{inset, inset}, {far, inset}, {inset, far}, {far, far}}) {
            // Pixel 0, 0 serves as the sample of the bare backdrop, so no colour has to be written
            // down here.
            EXPECT_EQ(shot.At(x, y), shot.At(0, 0)) << "servant " << row.servant_id << " at " << x << ", " << y;
        }
    }
}

} // namespace
