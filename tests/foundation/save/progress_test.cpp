#include "battle/dungeon/dungeon_master.h"
#include "foundation/save/global_save_data_manager.h"
#include "foundation/save/local_data.h"
#include "foundation/save/user_basic_data.h"
#include "foundation/settings.h"
#include "support/rules_fixture.h"

namespace {

using Progress = GlobalSaveDataManager;
using SavedProgress = RulesFixture;
using EncryptedRecords = RulesFixture;

TEST_F(SavedProgress, TheUserIdAndItsMirrorRestoreEachOther) {
    EXPECT_FALSE(Progress::HasUserId());
    Progress::SetUserId(42);
    EXPECT_EQ(Progress::GetUserId(), 42);

    SaveWrapper::DeleteKey(Progress::USER_ID_SAVE_KEY);
    EXPECT_FALSE(Progress::HasUserId());
    EXPECT_EQ(Progress::GetUserId(), 42);
    EXPECT_TRUE(Progress::HasUserId());

    Progress::SetUserId(43);
    EXPECT_EQ(Progress::GetUserId(), 42);
}

TEST_F(SavedProgress, EachDungeonHasItsOwnStagesAndLevels) {
    Progress::SetCurrentStage(2);
    Progress::ProgressCurrentStage();
    Progress::ReturnCurrentStage(5);
    Progress::ProgressCurrentStage();
    Progress::SetCurrentDungeonId(7);
    Progress::AddPlayerLv(PLAYER_STATUS_TYPE::money, 4);

    EXPECT_EQ(SaveWrapper::GetInt("CURRENT_STAGE_SAVE_KEY1"), 1);
    EXPECT_EQ(Progress::GetDefaultDungeonMaxStage(), 3);
    EXPECT_EQ(Progress::GetMaxStage(), 0);
    EXPECT_EQ(SaveWrapper::GetInt("PLAYER_LV_SAVE_KEY_money_7"), 5);
    EXPECT_EQ(SaveWrapper::GetInt("PLAYER_LV_SAVE_KEY_critical_7"), 1);
    EXPECT_FALSE(SaveWrapper::HasKey("PLAYER_LV_SAVE_KEY_money_1"));
}

TEST_F(SavedProgress, WithoutADefaultDungeonTheFirstOneIsCurrent) {
    UseTable<DungeonMaster>("dungeon_id,is_default\n2,0\n3,0");
    EXPECT_EQ(Progress::GetCurrentDungeonId(), Progress::DEFAULT_DUNGEON_DUNGEON_ID);
    UseTable<DungeonMaster>("dungeon_id,is_default\n2,0\n3,1");
    Progress::SetCurrentDungeonId(0);
    EXPECT_EQ(Progress::GetCurrentDungeonId(), 3);
}

TEST_F(SavedProgress, TheTutorialGachaOpensAtItsStageUntilTheSaveIsWiped) {
    UserBasicData::Instance().SetCreateData("5.0", 1000);
    Restart();
    Progress::UpdateMaxStage(139);
    EXPECT_FALSE(UserBasicData::Instance().GetEnableTutorialGacha());
    Progress::UpdateMaxStage(140);
    EXPECT_TRUE(UserBasicData::Instance().GetEnableTutorialGacha());

    SaveWrapper::DeleteAll();
    EXPECT_FALSE(UserBasicData::Instance().enableTutorialGacha);
}

TEST_F(EncryptedRecords, AreSaltedAndLoadEmptyWhenTheyCannotBeRead) {
    const auto load = [] { return LocalData::LoadFromEs2<UserBasicData>("key").createdVersion; };
    LocalData::SaveToES2(UserBasicData{"secret"}, "key");
    const std::string first = SaveWrapper::GetBytes("key").value();
    LocalData::SaveToES2(UserBasicData{"secret"}, "key");
    EXPECT_NE(SaveWrapper::GetBytes("key"), first);
    EXPECT_EQ(first.find("secret"), std::string::npos);
    EXPECT_EQ(load(), "secret");

    for (const std::string& damaged : {first.substr(0, 20), first.substr(0, 32), first + "x"}) {
        SaveWrapper::SetBytes("key", damaged);
        EXPECT_EQ(load(), "");
        EXPECT_EQ(SaveWrapper::GetBytes("key"), damaged);
    }
    SaveWrapper::SetBytes("key", first);
    Settings::Instance().recordPassword = "another";
    EXPECT_EQ(load(), "");
}

} // namespace
