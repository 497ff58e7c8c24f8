#include "foundation/save/save_wrapper.h"

#include <gmock/gmock.h>

#include "engine/scene/world.h"
#include "foundation/save/data_folder_lock.h"
#include "foundation/save/global_save_data_manager.h"
#include "foundation/save/save_events.h"
#include "foundation/save/save_folder.h"
#include "foundation/save/save_store.h"
#include "foundation/save/whole_save.h"
#include "support/rules_fixture.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

struct Pouch {
    int coins = 0;
    std::vector<std::string> charms;
    RECORD_FIELDS(coins, charms)
};

class Save : public RulesFixture {
protected:
    /// The folder as a crash would leave it once the writes asked for so far are done.
    SaveFolder& Disk() {
        SaveStore::Instance().Folder().WaitForWrites();
        return disk;
    }

    /// -1 for nothing.
    int IntOnDisk(std::string_view key) {
        const SaveFolder::Reading reading = Disk().Read(key);
        return reading.status == SaveFolder::Status::Found ? std::get<int>(reading.value) : -1;
    }

private:
    SaveFolder disk{dataFolder.Path()};
};

TEST_F(Save, EveryKindOutlivesTheRun) {
    SaveWrapper::ToggleBool("bool");
    SaveWrapper::DetachInt("int", 5);
    SaveWrapper::SetFloat("float", 0.1f);
    SaveWrapper::SetString("string", "");
    SaveWrapper::SetBigInteger("big", BigInt::Pow(7, 99));
    SaveWrapper::SetStringList("strings", {"あ", ""});
    SaveWrapper::SetIntList("ints", {3, -1});
    SaveWrapper::SetBytes("bytes", std::string("\0\xff", 2));
    SaveWrapper::SetClass("record", Pouch{4, {"luck"}});
    EXPECT_EQ(SaveWrapper::GetPassedSec("date", true), 0);
    clock.Advance(90.5s);
    Restart();

    EXPECT_TRUE(SaveWrapper::GetBool("bool"));
    EXPECT_EQ(SaveWrapper::GetInt("int"), -5);
    EXPECT_EQ(SaveWrapper::GetFloat("float"), 0.1f);
    EXPECT_EQ(SaveWrapper::GetString("string", "default"), "");
    EXPECT_EQ(SaveWrapper::GetBigInteger("big"), BigInt::Pow(7, 99));
    EXPECT_THAT(SaveWrapper::GetStringList("strings"), ElementsAre("あ", ""));
    EXPECT_THAT(SaveWrapper::GetIntList("ints"), ElementsAre(3, -1));
    EXPECT_EQ(SaveWrapper::GetBytes("bytes"), std::string("\0\xff", 2));
    EXPECT_THAT(SaveWrapper::GetClass<Pouch>("record")->charms, ElementsAre("luck"));
    EXPECT_EQ(SaveWrapper::GetPassedSec("date", true), 90.5);
    EXPECT_EQ(SaveWrapper::GetInt("missing", 9), 9);
    EXPECT_FALSE(SaveWrapper::HasKey("missing"));
}

TEST_F(Save, ABurstOfDelayedSetsIsWrittenOnceAcrossAScene) {
    World::Instance().RegisterScene("next", [] {});
    SaveWrapper::SetInt("balls", 1, true);
    Pass(2s);
    SaveWrapper::SetInt("balls", 2, true);
    World::Instance().LoadScene("next");
    Pass(0.9s);
    EXPECT_EQ(IntOnDisk("balls"), -1);
    Pass(0.2s);
    EXPECT_EQ(IntOnDisk("balls"), 2);

    SaveWrapper::SetInt("balls", 3, true);
    Pass(2.9s);
    EXPECT_EQ(IntOnDisk("balls"), 2);
    World::Instance().Suspend();
    EXPECT_EQ(IntOnDisk("balls"), 3);
}

TEST_F(Save, QuittingWritesARecordsLatestState) {
    SaveWrapper::SetClass("pouch", std::make_shared<Pouch>(), true);
    SaveWrapper::GetClass<Pouch>("pouch")->coins = 8;
    Restart();
    EXPECT_EQ(SaveWrapper::GetClass<Pouch>("pouch")->coins, 8);
}

TEST_F(Save, DeletingCancelsOnlyItsOwnDelayedWrite) {
    SaveWrapper::SetInt("kept", 1, true);
    SaveWrapper::SetInt("deleted", 2, true);
    SaveWrapper::DeleteKey("deleted");
    Pass(4s);
    EXPECT_THAT(Disk().Keys(), ElementsAre("kept"));
    EXPECT_EQ(IntOnDisk("kept"), 1);

    SaveWrapper::SetInt("kept", 3, true);
    SaveWrapper::DeleteAll();
    Pass(4s);
    EXPECT_THAT(Disk().Keys(), ElementsAre());
    EXPECT_FALSE(SaveWrapper::HasKey("kept"));
}

TEST_F(Save, ADamagedEntryCostsThatEntryAlone) {
    for (const char* key : {"SERVANT_LV_SAVE_KEY_3", "torn", "sound"}) SaveWrapper::SetInt(key, 40);
    for (const char* key : {"other kind", "big", "record"}) SaveWrapper::SetString(key, "x");
    std::string flipped = ReadFile(Disk().PathOf("sound")).value();
    flipped[1] ^= 1;
    WriteFile(Disk().PathOf("SERVANT_LV_SAVE_KEY_3"), flipped);
    WriteFile(Disk().PathOf("torn"), "");
    Restart();

    EXPECT_EQ(SaveWrapper::GetInt("SERVANT_LV_SAVE_KEY_3"), 1);
    EXPECT_EQ(SaveWrapper::GetInt("torn", 6), 6);
    EXPECT_EQ(SaveWrapper::GetFloat("other kind", 2), 2);
    EXPECT_EQ(SaveWrapper::GetBigInteger("big"), 0);
    EXPECT_EQ(SaveWrapper::GetClass<Pouch>("record"), nullptr);
    EXPECT_EQ(SaveWrapper::GetInt("sound"), 40);
    EXPECT_THAT(Disk().Keys(), ElementsAre("SERVANT_LV_SAVE_KEY_3", "sound"));
}

TEST_F(Save, APassingReadErrorNeitherDeletesNorOverwrites) {
    SaveWrapper::SetInt("wallet", 500);
    Restart();
    const fs::path file = Disk().PathOf("wallet");
    const fs::path aside = dataFolder.Path() / "aside";
    fs::rename(file, aside);
    fs::create_symlink(file, file); // it can be deleted or replaced, but not read

    SaveWrapper::AttachInt("wallet", 1);
    ASSERT_TRUE(fs::is_symlink(file));
    fs::rename(aside, file);
    EXPECT_EQ(SaveWrapper::GetInt("wallet"), 500);
}

TEST_F(Save, NoKeyLeavesTheFolder) {
    const SaveEntries entries = {{"../out", 1}, {"/tmp/out", 2}, {"..", 3}, {"%2e", 4}, {"鍵", 5}, {"PLAIN_1", 6}};
    for (const auto& [key, value] : entries) SaveWrapper::SetInt(key, std::get<int>(value));
    SaveWrapper::DeleteKey("");
    SaveWrapper::DeleteKey(".");
    EXPECT_EQ(ReadWholeSave(), entries);
    EXPECT_TRUE(FileExists(dataFolder.Path() / "es2/PLAIN_1"));
    EXPECT_THAT(ListFiles(dataFolder.Path()), ElementsAre());
}

TEST_F(Save, ReplacingIsAllOrNothingAndDropsDependents) {
    struct Holder {
        int seen = SaveWrapper::GetInt("a");
    };
    int calls = 0;
    SaveDependents::Instance().OnSaveReplaced([&] { ++calls; });
    SaveWrapper::SetInt("a", 1);
    SaveWrapper::SetInt("old", 1);
    EXPECT_EQ(SaveBound<Holder>().seen, 1);

    EXPECT_FALSE(ReplaceWholeSave({{"a", 2}, {std::string(300, 'z'), 2}}));
    EXPECT_EQ(IntOnDisk("a"), 1);
    EXPECT_EQ(calls, 0);

    EXPECT_TRUE(ReplaceWholeSave({{"a", 3}}));
    EXPECT_EQ(SaveBound<Holder>().seen, 3);
    EXPECT_FALSE(SaveWrapper::HasKey("old"));
    EXPECT_EQ(calls, 1);
}

TEST_F(Save, OnlyOneGameAtATimeGetsAWritableFolder) {
    {
        const DataFolderLock first(dataFolder.Path());
        EXPECT_THROW(DataFolderLock{dataFolder.Path()}, std::runtime_error);
    }
    EXPECT_NO_THROW(DataFolderLock{dataFolder.Path()});
    EXPECT_THROW(DataFolderLock{dataFolder.Path() / "lock/inside a file"}, std::runtime_error);
}

TEST_F(Save, BrokenDataIsReportedByFamily) {
    using enum SaveWrapper::DataBrokenReason;
    GlobalSaveDataManager::SetUserId(77);
    const std::string crystals = "GAME_MONEY_STRING_SAVE_KEYIAP_ITEM";
    EXPECT_THAT(BrokenDataEvents("MATERIAL_NUM_SAVE_KEY4", ES2Load),
                ElementsAre(SaveEvent{"bk_es2load_failed", "key", "MATERIAL_NUM_SAVE_KEY"}));
    EXPECT_THAT(BrokenDataEvents(crystals, CastBigInteger),
                ElementsAre(SaveEvent{"bk_biginteger_failed", "key", crystals},
                            SaveEvent{"aaa_load_iapitem_failed", "userid", "77"}));
    EXPECT_THAT(BrokenDataEvents("X", ClassDesrialize),
                ElementsAre(SaveEvent{"general_bk_class_desrialize_failed", "key", "X"}));
    EXPECT_THAT(BrokenDataEvents("X", FileNotFound), ElementsAre());
}

} // namespace
