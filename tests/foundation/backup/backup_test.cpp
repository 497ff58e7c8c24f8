/*
 * Checks that a save can be uploaded under a password and restored on another device, that bad
 * answers leave the local save alone, and when the automatic backup is due. Every transfer goes
 * through Run, which starts it, lets the server answer and hands back the result. The user id and
 * password made with the fixture are shared by Upload and Restore, so a test can play a second
 * device by changing the local state in between.
 */
#include "engine/core/random.h"
#include "foundation/backup/auto_backup.h"
#include "foundation/backup/progress_canvas.h"
#include "foundation/backup/save_container.h"
#include "foundation/save/global_save_data_manager.h"
#include "foundation/save/save_wrapper.h"
#include "foundation/save/user_basic_data.h"
#include "foundation/save/whole_save.h"
#include "foundation/wallet/game_money.h"
#include "platform/device.h"
#include "support/online_fixture.h"

namespace {

using enum EasySaveHelper::RESULT;
using Progress = GlobalSaveDataManager;
using namespace std::string_literals;

class Backup : public OnlineFixture {
protected:
    // Members are initialised before this body runs, so the server has already given out the id.
    Backup() { Progress::SetUserId(user); }

    /// Runs a transfer to its end, by which its cover must be gone.
    std::optional<EasySaveHelper::RESULT> Run(const std::function<void(EasySaveHelper::Callback)>& start) {
        // Stays empty if the callback is not called, which lets a test tell silence from a
        // failure.
        std::optional<EasySaveHelper::RESULT> answer;
        start([&](EasySaveHelper::RESULT result) { answer = result; });
        Exchange();
        EXPECT_EQ(World::Instance().Find<ProgressCanvas>(), nullptr);
        return answer;
    }
    auto Upload() {
        return Run([&](auto done) { EasySaveHelper::Instance().UploadSaveData(password, done); });
    }
    auto Restore(const std::string& typed) {
        // Asks for the save of the original user, whatever id the device holds at that moment.
        return Run([&](auto done) { EasySaveHelper::Instance().DownloadSaveData(std::to_string(user), typed, done); });
    }

    const int user = server.GetJson("user_generateId")["user_id"].AsInt();
    const std::string password = EasySaveHelper::GeneratePassword();
};

TEST(BackedUpKeys, LeaveOutOtherDungeonsAndPassingState) {
    // KEY1 is kept but KEY11 is not, so a match on the beginning of a key would not do.
    for (const char* key : {"MAX_STAGE_SAVE_KEY1", "PLAYER_LV_SAVE_KEY_money_1", "GAME_MONEY_STRING_SAVE_KEYRELIC"}) {
        EXPECT_TRUE(IsBackedUp(key)) << key;
    }
    for (const char* key : {"MAX_STAGE_SAVE_KEY11", "SHARE_BOX_POP_DATE_SAVE_KEY", "ALREADY_POP_COUNT_SAVE_KEY1"}) {
        EXPECT_FALSE(IsBackedUp(key)) << key;
    }
}

using BackupPasswords = RulesFixture;

TEST_F(BackupPasswords, CannotBeForetoldFromTheSeedOfPlay) {
    const auto afterSeeding = [] {
        Random::Instance().Seed(3);
        return EasySaveHelper::GeneratePassword();
    };
    // Both calls start from the same seed, so equal passwords would mean they came from the seeded
    // generator.
    EXPECT_NE(afterSeeding(), afterSeeding());
    // The last call left the generator freshly seeded with 3. Its next number must be the first
    // that a new Random(3) gives, which shows that no draw was used up.
    EXPECT_EQ(Random::Instance().Next(), Random(3).Next()) << "the password drew on the game's own source of chance";
}

TEST_F(Backup, MovesTheSaveToAnotherDeviceOnceAndOnlyWithItsPassword) {
    GameMoney::Add(BigInt::Pow(10, 30), GameMoney::TYPE::MONEY);
    UserBasicData::Instance().SetCreateData("1.2", 1000);
    SaveWrapper::SetInt("delayed", 5, true);
    SaveWrapper::SetStringList("titles", {"a", "b"});
    const SaveEntries backedUp = ReadWholeSave().value();
    // Set after the snapshot on purpose: progress in dungeon 2 is not backed up, so the comparison
    // below must not ask for it. After the restore it reads 0.
    Progress::SetCurrentStage(9, 2);
    ASSERT_EQ(Upload(), SUCCESS);

    // From here on the test plays the other device, with an empty save and an id of its own.
    SaveWrapper::DeleteAll();
    Progress::SetUserId(user + 1);
    SaveWrapper::SetInt("of the other device", 1);
    EXPECT_EQ(UserBasicData::Instance().createdDate, 0);
    EXPECT_EQ(Restore("wrong"), NOTFOUND);
    EXPECT_EQ(Restore(""), PROHIBITED);
    // Neither refusal may touch the local identity.
    EXPECT_EQ(Progress::GetUserId(), user + 1);

    EXPECT_EQ(Restore(password), SUCCESS);
    EXPECT_EQ(Progress::GetUserId(), user);
    EXPECT_EQ(UserBasicData::Instance().createdDate, 1000);
    for (const auto& [key, value] : backedUp) EXPECT_TRUE(ReadWholeSave()->at(key) == value) << key;
    // A restore replaces the save instead of merging into it, so keys known only to this device
    // go.
    EXPECT_FALSE(SaveWrapper::HasKey("of the other device"));
    EXPECT_EQ(Progress::GetCurrentStage(2), 0);
    // The successful restore used up the stored save, so the same password finds nothing the
    // second time.
    EXPECT_EQ(Restore(password), NOTFOUND);
}

TEST_F(Backup, ABadAnswerHarmsNeitherTheSaveNorTheCode) {
    ASSERT_EQ(Upload(), SUCCESS);
    SaveWrapper::SetInt("newer", 1);
    SaveContainer container;
    container.Add("good", 1);
    // Packed before the bad entry is added, so this is a valid save that becomes faulty only by
    // losing its last byte.
    const std::string whole = container.Pack();
    container.entries.push_back({"bad", "of no kind"});

    // In turn: nothing, a web page, a truncated save, a save without entries, and one good entry
    // beside a bad one. The last must be refused whole, which is why "good" is checked for below.
    for (const std::string& body :
         {""s, "<html>"s, whole.substr(0, whole.size() - 1), SaveContainer().Pack(), container.Pack()}) {
        server.AnswerWith("savedata", body);
        EXPECT_EQ(Restore(password), SAVEDATA);
        server.Mend();
    }
    server.Cut("savedata");
    EXPECT_EQ(Restore(password), CONNECTION);
    server.Mend();
    EXPECT_TRUE(SaveWrapper::HasKey("newer"));
    EXPECT_FALSE(SaveWrapper::HasKey("good"));
    // None of the failures used up the password, so the proper answer can still be fetched.
    EXPECT_EQ(Restore(password), SUCCESS);
}

TEST_F(Backup, TheAutomaticOneIsDueDailyOncePastTheFirstStages) {
    UseConstant("ASSET_DOWNLOAD_MIN_STAGE", 10);
    Progress::UpdateMaxStage(9);
    EXPECT_FALSE(AutoBackup::IsNeededAutoBackup());
    Progress::UpdateMaxStage(10);

    platform::Device::Instance().networkReachable = false;
    // Without a network the attempt ends with no answer and does not count, so the backup remains
    // due.
    EXPECT_EQ(Run(AutoBackup::StartAutoBackup), std::nullopt);
    EXPECT_TRUE(AutoBackup::IsNeededAutoBackup());
    platform::Device::Instance().networkReachable = true;
    EXPECT_EQ(Run(AutoBackup::StartAutoBackup), SUCCESS);

    clock.Advance(23h);
    EXPECT_FALSE(AutoBackup::IsNeededAutoBackup());
    // Makes 25 hours since the success, just past the day.
    clock.Advance(2h);
    EXPECT_TRUE(AutoBackup::IsNeededAutoBackup());
    server.Stop();
    EXPECT_EQ(Run(AutoBackup::StartAutoBackup), CONNECTION);
    // Unlike the attempt without a network, one that was made and failed counts for the day.
    EXPECT_FALSE(AutoBackup::IsNeededAutoBackup());
}

} // namespace
