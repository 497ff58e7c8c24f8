/*
 * Checks that stamps, titles and tournament records follow the save when it is wiped or replaced
 * as a whole, and that the game can hand out its titles and stamps. The first test gains items,
 * keeps a backup, wipes, gains others and restores, so a manager that held on to old state would
 * show the wrong ids. The second gathers type and id pairs from bundles and presents and looks up
 * each title and stamp there.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/assets/resources.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/text.h"
#include "foundation/resources/resource_table_master.h"
#include "foundation/save/save_wrapper.h"
#include "foundation/save/whole_save.h"
#include "online/board/stamp_manager.h"
#include "online/profile/title_master.h"
#include "online/profile/user_title_data.h"
#include "online/tournament/tournament_data_manager.h"
#include "support/rules_fixture.h"

namespace {

using OnlineBelongings = RulesFixture;

TEST_F(OnlineBelongings, TheyFollowARestoreAndAWipe) {
    // Fetches the instance at each use, so no reference is held across the wipe or the restore.
    const auto records = []() -> auto& {
        return TournamentDataManager::Instance();
    };
    const auto gain = [&](int id) {
        StampManager::AddStamp(id);
        UserTitleData::Instance().AddTitle(id);
        records().AddRoundScore(1, 1, id);
        records().SetStageState(id, 1, 1, 1, 1);
    };
    gain(9);
    const SaveEntries backup = ReadWholeSave().value();

    SaveWrapper::DeleteAll();
    EXPECT_FALSE(StampManager::HasStamp(9) || UserTitleData::Instance().HasTitle(9) || records().IsDuringTournament());
    gain(10);
    EXPECT_EQ(records().GetTournamentData(1)._firstRoundData.score, "10");

    ASSERT_TRUE(ReplaceWholeSave(backup));
    EXPECT_EQ(records().GetStageState().tournamentId, 9);
    gain(11);
    EXPECT_TRUE(StampManager::HasStamp(9) && !StampManager::HasStamp(10));
    EXPECT_THAT(UserTitleData::Instance().data, testing::ElementsAre(9, 11));
    // The backup's 9 plus the 11 gained since make 20; the 10 added between the backup and the
    // restore must not count.
    EXPECT_EQ(records().GetTournamentData(1)._firstRoundData.score, "20");
}

TEST_F(OnlineBelongings, EveryTitleAndStampIsInABundleOrAPresent) {
    std::set<std::pair<std::string, int>> given;
    for (const ResourceTableMaster& row : ResourceTableMasterManager::Instance().GetAll()) {
        // Types are lower-cased because the lookups below use "title" and "stamp", and a pair must
        // match exactly.
        given.emplace(text::ToLower(row.resource_type), row.resource_type_arg);
    }
    const Json presents = Json::Parse(ReadFile(Resources::ContentFolder() / "server/presents.json").value()).value();
    for (const Json& present : presents.Items()) given.emplace(present["type"].AsString(), present["id"].AsInt());

    for (const TitleMaster& title : TitleMasterManager::Instance().GetList()) {
        EXPECT_TRUE(given.contains({"title", title.id})) << title.id;
    }
    for (const StampMaster& stamp : StampMasterManager::Instance().GetAll()) {
        EXPECT_TRUE(stamp.use_type == StampMaster::openToAll || given.contains({"stamp", stamp.stamp_id}))
            << stamp.stamp_id;
    }
}

} // namespace
