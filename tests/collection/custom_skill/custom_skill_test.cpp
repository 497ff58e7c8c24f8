/*
 * Covers the drawing, opening, counting and saving of custom skills for one servant. A draw goes
 * through custom_skills, which charges the wallet and records the result in
 * ServantExtraDataManager; the tests then read that store, in places after a restart. Slots come
 * from the setting table, and the skills a slot may hold come from the random table it names.
 */
#include "battle/status/effect_master.h"
#include "collection/custom_skill/custom_skills.h"
#include "collection/custom_skill/servant_extra_data_manager.h"
#include "collection/servant/servant_master.h"
#include "foundation/resources/resource_table_master.h"
#include "foundation/save/local_data.h"
#include "foundation/wallet/game_money.h"
#include "support/rules_fixture.h"
#include "support/tables.h"

namespace {

constexpr int servantId = 7;
constexpr auto relic = GameMoney::TYPE::RELIC;

class CustomSkills : public RulesFixture {
protected:
    CustomSkills() {
        UseTable<ServantMaster>("servant_id,attribute,custom_skill_table_id,ex_custom_skill_table_id\n7,3,3,9");
        UseTable<CustomSkillSettingMaster>(
            "id,table_id,open_lv,precondition,first_resource_id,resource_id,skill_table\n"
            "3001,3,1,,1,2,1\n3002,3,1,,1,2,2\n9001,9,5,\"3001,x,3002\",1,0,2\n"
            "4001,4,1,,1,2,1");
        UseTable<CustomSkillRandomMaster>("table_id,effect_id,weight\n1,11,0\n1,12,5\n2,13,1");
        UseTable<EffectMaster>("effect_id\n11\n12\n13");
        UseTable<ResourceTableMaster>("resource_table_id,resource_type,count\n1,RELIC,1\n2,RELIC,10");
    }

    static ServantExtraDataManager& Store() { return ServantExtraDataManager::Instance(); }
    static const CustomSkillSettingMaster& Slot(int id) { return *CustomSkillSettingMasterManager::Instance().Get(id); }
    /// The skill drawn, or 0.
    static int Draw(int slotId) {
        // The skill now in the slot is passed along so that the draw can leave it out.
        const auto draw =
            custom_skills::DrawSkill(servantId, Slot(slotId), Store().GetExtraData(servantId).SkillIn(slotId));
        return draw ? draw->drawn.effect_id : 0;
    }
};

TEST_F(CustomSkills, ARedrawCostsMoreAndNeverGivesTheSkillHeld) {
    GameMoney::Add(20, relic);
    // Effect 11 has weight 0, so a first draw from skill table 1 can only give 12.
    EXPECT_EQ(Draw(3001), 12);
    EXPECT_EQ(Draw(3002), 13);
    EXPECT_EQ(Draw(3002), 0) << "there is no other";
    // With 12 held, 11 is the only one left and is drawn in spite of its weight of 0.
    EXPECT_EQ(Draw(3001), 11);
    EXPECT_EQ(Draw(3001), 0) << "it cannot be paid";
    // The two first draws cost 1 each and the redraw 10, so 20 - 12 = 8. Neither failed draw takes
    // anything.
    EXPECT_EQ(GameMoney::Get(relic), 8);

    Restart();
    EXPECT_EQ(Store().GetExtraData(servantId).customSkillIds, (std::map<int, int>{{3001, 11}, {3002, 13}}));
    EXPECT_EQ(Store().CustomSkillUpdateCount(), 3);
}

TEST_F(CustomSkills, ASlotNeedsItsLevelAndEveryPrecondition) {
    Store().SetCustomSkill(servantId, 3001, 11);
    // The level is enough here, but 3002 is still empty. The "x" in the precondition list is no
    // slot id and does not keep the slot shut later.
    EXPECT_FALSE(custom_skills::IsOpen(Slot(9001), servantId, 5));
    Store().SetCustomSkill(servantId, 3002, 13);
    EXPECT_FALSE(custom_skills::IsOpen(Slot(9001), servantId, 4));
    EXPECT_TRUE(custom_skills::IsOpen(Slot(9001), servantId, 5));
}

TEST_F(CustomSkills, OnlySkillsThatTheTablesAllowCount) {
    Store().GetExtraData(servantId).customSkillIds = {{9001, 13}, {3001, 12}, {3002, 11}, {4001, 11}};
    std::vector<int> counted;
    for (const EffectData& effect : custom_skills::EffectsOf(ServantMasterManager::Instance().Get(servantId), 1)) {
        counted.push_back(effect.effect_id);
    }
    // Slot 3002 drops out because its skill table 2 lacks 11, and 4001 because it belongs to table
    // 4, which servant 7 does not use.
    EXPECT_EQ(counted, (std::vector{12, 13}));
}

TEST_F(CustomSkills, TheOlderRecordIsTakenOverOnce) {
    LocalData::SaveToES2(MagusExtraData{{{servantId, {5101}}, {99, {5102}}}, 4}, MagusExtraData::KEY);
    Store().GetExtraData(8);
    // Skill 5101 lands in 3001, a slot of the servant's table 3. Servant 99 has no master row and
    // is dropped, and asking for servant 8 adds no entry.
    EXPECT_EQ(Store().ToJson(), R"({"7":{"customSkillIds":{"3001":5101}}})");

    LocalData::SaveToES2(MagusExtraData(), MagusExtraData::KEY);
    Restart();
    // Reading the emptied older record again would lose the count of 4, so it has to come from the
    // store's own save.
    EXPECT_EQ(Store().CustomSkillUpdateCount(), 4);
}

} // namespace
