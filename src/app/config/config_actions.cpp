/*
 * Maps the type text of a settings button to what it does, such as opening a panel, a dialog, a
 * web page or another scene. RunConfigAction is the only way in; the helpers above it are the
 * longer actions. The save repair and the return to the title ask first and act only from the
 * dialog's callback.
 */
#include "app/config/config_actions.h"

#include <map>

#include "app/ads/ad_manager.h"
#include "app/config/language_select_dialog.h"
#include "app/dialogs/button_menu_dialog.h"
#include "app/global_menu/leave_battle.h"
#include "app/news/news_manager.h"
#include "app/news/server_news_manager.h"
#include "app/scenes/scene_manager.h"
#include "app/services/external_sdk.h"
#include "battle/enemy/enemy_manager.h"
#include "battle/field/pop_manager.h"
#include "battle/stage/stage_save.h"
#include "collection/material/material_manager.h"
#include "economy/presents/present_manager.h"
#include "economy/vip/vip_manager.h"
#include "foundation/backup/save_refresh_manager.h"
#include "foundation/device/store_review.h"
#include "foundation/net/define.h"
#include "foundation/save/global_save_data_manager.h"
#include "online/tournament/tournament_data_manager.h"
#include "platform/url_opener.h"
#include "quests/bounty/bounty_hunt.h"
#include "quests/quest/quest_manager.h"
#include "quests/statistics/play_data_manager.h"
#include "story/flow/story_flow.h"

namespace {

using framework::ExternalSdk::PlayGames;

void OpenPage(const std::string& url) {
    platform::UrlOpener::Instance().Open(url);
}

// The battle restart and the return to the title both leave through here, so neither takes the ad
// banner along.
void ChangeScene(SceneManager::FROM_TYPE from) {
    AdManager::Instance().HideBanner();
    SceneManager::Instance().ExecSecneChange(from);
}

void ChooseNews() {
    ButtonMenuDialog::CreateInstance()
        .SetData(Text("UI_CONFIG_NEWS"), {Text("UI_NEWS_TAB_EVENT"), Text("UI_SERVER_NEWS_TITLE")}, true)
        .Show([](int pressed) {
            // Buttons count from 1 in the order of the list above; any other number opens nothing.
            if (pressed == 1) NewsManager::Instance().ShowConfigNews();
            if (pressed == 2) ServerNewsManager::Instance().ShowConfigNews();
        });
}

void ShowUserId() {
    MenuDialog::SimpleShow(Text("UI_DIALOG_USER_ID_TITLE", GlobalSaveDataManager::GetUserId()),
                           Text("UI_DIALOG_USER_ID_BODY"), MenuDialog::SIZE::NORMAL, {}, true);
}

void ShowAchievements() {
    if (!PlayGames::Authenticated()) {
        PlayGames::SignIn([](bool signedIn) {
            if (!signedIn) return MenuDialog::SimpleShow(Text("FAIL_SIGNIN_GOOGLEPLAY"));
            PlayGames::UpdateAchivement();
            PlayGames::ShowAchievementsUI();
        });
    }
    PlayGames::ShowAchievementsUI();
}

/// The fight under way may rest on values that the repair has changed.
void RestartBattle() {
    // Everything is reset before the scene change at the end, so that the stage scene starts from
    // the cleared state and not from the old fight.
    StageSave::ClearCurrentStageData();
    PopManager::ResetAllPopData(GlobalSaveDataManager::GetCurrentDungeonId());
    PopManager::ForceSetInitFlag(true);
    EnemyManager::Instance().ResetCurrentHp();
    // A quest, bounty or tournament is touched only while it is under way. The first two are put
    // in their end state, whereas the tournament has its stage reset.
    if (QuestManager::IsDuringQuest()) QuestManager::SetQuestEndState();
    if (BountyHunt::IsDuringBountyBattle()) BountyHunt::SetBountyBattleEndState();
    if (TournamentDataManager::Instance().IsDuringTournament()) TournamentDataManager::Instance().ResetStageStage();
    ChangeScene(SceneManager::FROM_TYPE::STAGE);
}

void ConfirmSaveRefresh() {
    MenuDialog::CreateInstance(MenuDialog::SIZE::LARGE)
        .SetDataOkCancelDialog(Text("UI_CONFIG_SAVE_REFRESH"), Text("UI_DIALOG_SAVE_REFRESH"))
        .Show([](int pressed) {
            // RestartBattle is handed over, not called: the refresh manager decides when it runs.
            // Any button but OK leaves the save as it is.
            if (pressed == MenuDialog::ok) SaveRefreshManager::Instance().CheckServerDataAndExecRefresh(RestartBattle);
        });
}

void ConfirmGoToTitle() {
    MenuDialog::Confirm("", Text("UI_DIALOG_GOTO_TITLE"), [] { ChangeScene(SceneManager::FROM_TYPE::START_SCENE); });
}

} // namespace

void RunConfigAction(std::string_view type) {
    // The lambdas capture nothing, so they convert to plain function pointers; one that captured
    // something would not fit this map. The four switches have no entry, since ConfigMenuManager
    // handles them before it calls this. STORY_REPLAY passes its scene change to LeaveBattle
    // instead of running it here.
    const std::map<std::string_view, void (*)()> actions{
        {"STORY_REPLAY", [] { LeaveBattle(StoryFlow::ForceSceneChangeToStoryReplay); }},
        {"PRESENT", [] { PresentManager::Instance().ShowMenuPanel(); }},
        {"VIP", [] { VipManager::Instance().ShowMenuPanel(); }},
        {"MATERIAL", [] { MaterialManager::Instance().ShowMenuPanel(); }},
        {"STATUS", [] { PlayDataManager::Instance().ShowMenuPanel(); }},
        {"NEWS", ChooseNews},
        {"LANGUAGE", [] { LanguageSelectDialog::Open().Initialize(); }},
        {"HELP", [] { OpenPage(Define::HELP_URL()); }},
        {"CREDIT", [] { OpenPage(Define::CREDIT_URL()); }},
        {"OFFICIAL_SITE", [] { OpenPage(Define::OFFICIAL_SITE_URL()); }},
        {"TWITTER", [] { OpenPage(Define::SOCIAL_PAGE_URL()); }},
        {"REVIEW", [] { framework::Platform::GotoReview(); }},
        {"MATERIAL_SITE",
         [] { MenuDialog::SimpleShow(Text("UI_DIALOG_MATERIAL_SITE_LIST"), MenuDialog::SIZE::LARGE); }},
        {"USER_ID", ShowUserId},
        {"GOOGLEPLAY", ShowAchievements},
        {"SAVE_REFRESH", ConfirmSaveRefresh},
        {"GOTO_TITLE", ConfirmGoToTitle},
    };
    // The match is exact and case-sensitive, so a new action row of ConfigMaster needs an entry
    // above with the same spelling before its button does anything.
    if (const auto action = actions.find(type); action != actions.end()) action->second();
}
