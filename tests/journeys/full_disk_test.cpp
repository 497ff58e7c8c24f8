// A disk that fills up during play: whichever write fails first, every entry on the disk must read back whole, and the
// game must start again and play on once there is room. Each write from the first to the last of a short journey
// takes its turn as the first to fail; ./check tries a spread of them, LANTERNDEEP_EVERY_WRITE=1 every one.

#include <cstdlib>

#include "engine/scene/world.h"
#include "foundation/save/save_folder.h"
#include "foundation/save/save_store.h"
#include "support/journey.h"

namespace {

constexpr int turnsInACheck = 12;

class FullDisk : public Journey {
protected:
    /// Into the battle, a few taps at the enemy, a menu, a while for the delayed writes, and a restart.
    void PlayAShortJourney() {
        EnterBattle();
        for (int tap = 0; tap < 8; ++tap) TapAt({0, 100});
        Tap("#SERVANT");
        Back();
        Wait(SaveStore::LAZY_SECOND + 1s);
        Restart();
        Wait(1s);
    }

    /// The entries that do not read back whole.
    static std::vector<std::string> DamagedEntries() {
        std::vector<std::string> damaged;
        SaveFolder& folder = SaveStore::Instance().Folder();
        for (const std::string& key : folder.Keys()) {
            if (folder.Read(key).status != SaveFolder::Status::Found) damaged.push_back(key);
        }
        return damaged;
    }
};
INSTANTIATE_TEST_SUITE_P(, FullDisk, testing::Values("en"));

TEST_P(FullDisk, WhicheverWriteFailsTheSaveStaysWholeAndPlayGoesOn) {
    PlayAShortJourney();
    const int writes = SaveStore::Instance().Folder().WriteCount();
    ASSERT_GT(writes, 10);
    const bool everyWrite = std::getenv("LANTERNDEEP_EVERY_WRITE") != nullptr;
    const int stride = everyWrite ? 1 : std::max(1, writes / turnsInACheck);
    for (int failing = 0; failing < writes; failing += stride) {
        SCOPED_TRACE("the first write to fail is number " + std::to_string(failing + 1) + " of " +
                     std::to_string(writes));
        SwitchToNewDevice();
        SaveStore::Instance().Folder().FailWritesAfter(failing);
        PlayAShortJourney();
        Quit();
        Open();
        EXPECT_THAT(DamagedEntries(), testing::IsEmpty());
        EnterBattle();
        TapAt({0, 100});
        Wait(SaveStore::LAZY_SECOND + 1s);
        EXPECT_EQ(World::Instance().SceneName(), "stage");
        EXPECT_THAT(DamagedEntries(), testing::IsEmpty());
        if (HasFailure()) break;
    }
}

} // namespace
