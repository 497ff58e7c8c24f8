/*
 * Covers the life of battle skills: what they cost, which ones are offered, and how learned ones
 * are kept. An offer is drawn from the rows of one group and stays the same until it is renewed by
 * a reselect, a prestige or a newly learned skill. Learned skills sit in numbered frames that are
 * saved per dungeon, and the price of the next one rises with the number already learned.
 */
#include "battle/skill/skill_manager.h"

#include "battle/skill/skill_master.h"
#include "battle/skill/skill_random_master.h"
#include "battle/status/status_manager.h"
#include "engine/core/random.h"
#include "foundation/save/global_save_data_manager.h"
#include "support/rules_fixture.h"
#include "support/tables.h"

namespace {

class SkillRules : public RulesFixture {
protected:
    static std::vector<int> Offer() {
        std::vector<int> ids;
        for (const SkillData& skill : SkillManager::GetSelectSkillDataList()) ids.push_back(skill.masterData->skill_id);
        return ids;
    }
};

TEST_F(SkillRules, PricesGrowWithTheLevelAndTheOrderOfLearning) {
    EXPECT_EQ(SkillManager::GetLvUpCost(1, 1), 438);
    // A float's eighth digit is dropped.
    EXPECT_EQ(SkillManager::GetLvUpCost(1, 4), 83'966'620);

    int frameId = 0;
    // These are the prices of the first, second and third skill. Each price is checked before its
    // purchase, since AddNewSkill raises the next one.
    for (const int price : {80, 147, 6899}) {
        EXPECT_EQ(SkillManager::GetAddNewSkillCost(), price);
        ++frameId;
        SkillManager::Instance().AddNewSkill(frameId, frameId);
    }
    EXPECT_EQ(SkillManager::GetAddNewSkillCost() / 1'000'000, 55);
    // Twenty-one digits are more than a 64-bit integer can hold, so the price needs the big number
    // type throughout.
    EXPECT_EQ(SkillManager::GetLvUpCost(6, 0).DigitCount(), 21);
}

TEST_F(SkillRules, TheOfferIsLedByItsForcedRowAndKeepsUntilItIsRenewed) {
    UseTable<SkillRandomMaster>(
        "group_id,skill_id,weight,force_pop_prestage_count,force_pop_skill_no\n"
        "1,2,5,0,0\n1,3,5,0,0\n1,4,5,0,0\n1,5,5,0,0\n1,9,0,0,1\n2,7,99,0,0");
    Random::Instance().Seed(5);
    const std::vector<int> first = Offer();
    // A fresh generator with the same seed gives the same number, which shows that drawing the
    // offer took nothing from the shared one.
    EXPECT_EQ(Random::Instance().Next(), Random(5).Next()) << "the game's own source of chance was disturbed";
    ASSERT_EQ(std::ssize(first), StatusManager::Instance().GetStatus().skillSelectChoiceNum);
    EXPECT_EQ(first.front(), 9);
    Pass(1s);
    EXPECT_EQ(Offer(), first);

    std::set<std::vector<int>> offers;
    for (int i = 0; i < 40; ++i) {
        Pass(0.2s);
        SkillManager::ReselectSkill();
        offers.insert(Offer());
    }
    EXPECT_GT(offers.size(), 2u);
    // Forty reselects drive the price up to the limit of an int, where it must stop instead of
    // wrapping round.
    EXPECT_EQ(SkillManager::GetSkillReselectPrice(), std::numeric_limits<int>::max());

    GlobalSaveDataManager::AddPrestageCount();
    EXPECT_NE(Offer().front(), 9);
    for (int frameId = 1; frameId <= 4; ++frameId) SkillManager::Instance().AddNewSkill(frameId + 1, frameId);
    // With skills 2 to 5 learned, the row of weight 0 is all that is left, and the offer is
    // shorter than usual.
    EXPECT_EQ(Offer(), std::vector{9});
}

TEST_F(SkillRules, SixFramesAreKeptPerDungeonAndLevelsStopAtTheirLimit) {
    AddRows<SkillMaster>("skill_id,max_lv\n1,2");
    for (int frameId = 1; frameId <= 6; ++frameId) {
        // Until six frames are filled, the list ends with the next free frame. After the sixth
        // there is none, so the size stays 6 below.
        EXPECT_EQ(SkillManager::GetShowSkillDataList().back().saveData.skillFrameId, frameId);
        SkillManager::Instance().AddNewSkill(frameId, frameId);
    }
    for (int i = 0; i < 3; ++i) SkillManager::Instance().ExecLvUp(1, 1);
    // Resetting dungeon 2 must leave the skills of dungeon 1, the one in play, untouched.
    SkillManager::Instance().ResetAllSkillStatus(2);

    Restart();
    EXPECT_EQ(SkillManager::GetShowSkillDataList().size(), 6u);
    EXPECT_EQ(SkillManager::GetSkillDataFromFrameId(1).saveData.lv, 2);
}

} // namespace
