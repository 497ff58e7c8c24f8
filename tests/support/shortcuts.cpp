/*
 * Brings a game to a chosen state by writing its save and tables directly and by fixing the test
 * server's answers. The first start is skipped by getting a user id from the server and storing
 * its content bundles; events and pop-ups are silenced with empty tables, empty answers and flags
 * that say a thing was already shown.
 */
#include "support/shortcuts.h"

#include <limits>

#include "app/dialogs/help_dialog_button.h"
#include "app/download/download_plan.h"
#include "app/pop_ups/special_dialog_manager.h"
#include "app/pop_ups/special_dialog_master.h"
#include "app/terms/term_manager.h"
#include "economy/login_bonus/login_bonus_manager.h"
#include "engine/core/json.h"
#include "engine/core/record_json.h"
#include "foundation/assets/bundle_files.h"
#include "foundation/master/string_master.h"
#include "foundation/save/global_save_data_manager.h"
#include "foundation/save/save_wrapper.h"
#include "foundation/save/user_basic_data.h"
#include "quests/event/event_master.h"
#include "quests/quest/quest_master.h"
#include "story/flow/story_condition_master.h"
#include "support/tables.h"
#include "support/test_server.h"

namespace {

void InstallContent(TestServer& server) {
    const auto rows = FromJson<std::vector<AssetBundleIndexResponse>>(server.GetJson("assetBundle_index"));
    UserAssetBundleData& record = UserAssetBundleData::Instance();
    for (const AssetBundleIndexResponse& row : rows.value()) {
        const AssetBundleData bundle = row.ToAssetBundleData();
        bundle_files::Store(bundle, server.Get("release/android/" + row.file_name).body);
        // The file is stored before the record calls it downloaded. Bundles are announced one at a
        // time, so that index 0 means this one.
        record.UpdateNewAssetBundles({bundle});
        record.SetNewAssetBundleAsDownloaded(0);
    }
    record.SaveToFile();
}

} // namespace

void SkipFirstStart(TestServer& server) {
    // A second call neither asks for another id nor fetches the content again.
    if (GlobalSaveDataManager::HasUserId()) return;
    // As the start scene asks, so that the server tells news and presents in the player's language.
    const std::string query = "user_generateId?user_language=" + StringMasterManager::GetLangName();
    GlobalSaveDataManager::SetUserId(server.GetJson(query)["user_id"].AsInt());
    SaveWrapper::SetBool("INIT_FLAG", true);
    TermManager::SaveReadTermVersion();
    InstallContent(server);
}

void CallOffEvents() {
    // A header without rows, which replaces the table by an empty one.
    UseTable<EventMaster>("event_id");
}

void SilencePopUps(TestServer& server) {
    // These answers are faults of the server, so a later call of its Mend brings the real lists
    // back.
    server.AnswerWith("news_get", "[]");
    server.AnswerWith("article_index", "[]");
    server.AnswerWith("present_index", "[]");
    SaveWrapper::SetDate(LoginBonusManager::lastDateKey, DateTime::Max());
    HelpDialogButton::SaveKey("lab");
    HelpDialogButton::SaveKey("bounty");
    HelpDialogButton::SaveKey("hard_quest");
    HelpDialogButton::SaveKey("servant_open");
    for (const char* topic : {"bounty_gacha", "hardquest_gacha"}) HelpDialogButton::SaveKey(topic);
    UserBasicData::Instance().SetEnableTutorialGacha(false);
    // This row goes before the real one, and no stage can lie above the largest int.
    UseConstant("NEWS_POP_UP_MIN_STAGE", std::numeric_limits<int>::max());
    UseTable<StoryConditionMaster>("story_id");
    for (const QuestMaster* quest : QuestMasterManager::Instance().GetListFromType(QuestMaster::hard))
        GlobalSaveDataManager::SetStoryFlag(quest->special_story_id, true);
    SaveWrapper::SetBool("REVIEW_DIALOG_OPENED", true);
    // Flags the rows that the table holds now; rows added afterwards stay unflagged.
    for (const SpecialDialogMaster& row : SpecialDialogMasterManager::Instance().GetAll())
        SpecialDialogManager::SetFlag(row);
}
