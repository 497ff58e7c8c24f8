/*
 * Runs the menu of the timed hard quests: which are listed, what a try costs and what the menu's
 * tile shows. OnStart connects the tile and watches the life, whose changes redraw both tile and
 * panel. Entering a quest passes through checks for life and for a changed date effect before
 * QuestManager starts it, and the life is spent when the start is confirmed. A quest's story
 * leaves the scene, so a shared flag asks the next OnStart to open the menu again.
 */
#include "quests/hard_quest/hard_quest_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/ads/ad_manager.h"
#include "app/analytics/analytics_manager.h"
#include "app/dialogs/button_menu_dialog.h"
#include "app/labo/labo_manager.h"
#include "app/labo/labo_tile.h"
#include "app/news/news_manager.h"
#include "battle/dungeon/dungeon_manager.h"
#include "battle/status/status_manager.h"
#include "foundation/master/const_master.h"
#include "foundation/net/define.h"
#include "foundation/save/global_save_data_manager.h"
#include "foundation/time/date_util.h"
#include "quests/hard_quest/hard_quest_panel.h"
#include "quests/log/log_manager.h"
#include "quests/quest/quest_manager.h"
#include "quests/stamina/stamina_bar.h"
#include "story/flow/story_flow.h"

namespace {

constexpr const char* tileName = "quest_hard";
constexpr int usualIntervalMin = 300;
constexpr Seconds fadeToStory = 1s;

// Kept in shared storage instead of a member, because PlayQuestStory sets it before the scene
// changes and a later OnStart takes it.
struct MenuRequest {
    bool isPending = false;
};

const QuestLevelMaster& LevelOf(const QuestMaster& quest) {
    return QuestLevelMasterManager::Instance().Get(quest.quest_id, 1);
}

std::vector<NewsItem> OpenQuestsAsNews() {
    std::vector<NewsItem> items;
    // Passes 0, whereas ListedQuests passes a lead time in minutes, so quests shown ahead of their
    // start are not yet news.
    for (const QuestMaster* quest : QuestMasterManager::Instance().GetAvailableDateHardQuestList(0)) {
        items.push_back({quest->quest_id, quest->date_from, quest->date_to, quest->Name(), "", quest->Picture()});
    }
    return items;
}

} // namespace

HardQuestManager::HardQuestManager() : PanelManager("HARD_QUEST_MENU") {}

void HardQuestManager::OnStart() {
    NewsManager::Instance().SetSource(NewsManager::NEWS_CATEGORY::HARD_QUEST, OpenQuestsAsNews);
    // The news leads to the tile from anywhere, and no quest may begin within another special battle.
    if (!DungeonManager::Instance().IsCurrentDungeonDefault()) return;

    LaboManager::Instance().Tile(tileName).Connect(*this, [this] { ShowMenuPanel(); });
    GetNode().Attach<StaminaWatch>(Life(), [this] {
        UpdateButtonMarkState();
        UpdateMenuPanel();
    });
    CheckHardQuestReward();
    // The exchange clears the flag as it reads it, so one request opens the menu once.
    if (std::exchange(ShowMenuAfterStageLoaded(), false)) ShowMenuPanel();
}

Stamina HardQuestManager::Life() {
    return {LIFE_TYPE, HardQuestTunables::Read().MAX_LIFE, GetLfeRecoverInterval()};
}

int HardQuestManager::GetLfeRecoverInterval() {
    const int minutes = ConstMasterManager::Instance().GetInt("HARDQUEST_LIFE_INTERVAL_MINUTES");
    // A setting of zero or less falls back to 300 minutes, which keeps the recovery interval
    // positive.
    return minutes > 0 ? minutes : usualIntervalMin;
}

float HardQuestManager::GetQuestSec() {
    return HardQuestTunables::Read().QUEST_SEC +
           static_cast<float>(StatusManager::Instance().GetStatus().hardQuestTimeAddSec);
}

int HardQuestManager::UnlockStage() {
    return ConstMasterManager::Instance().GetInt("AVAILABLE_HARD_QUEST_STAGE");
}

bool HardQuestManager::IsHardQuestAvailable() {
    return GlobalSaveDataManager::GetDefaultDungeonMaxStage() >= UnlockStage();
}

QuestList HardQuestManager::ListedQuests() {
    QuestList quests = QuestMasterManager::Instance().GetAvailableDateHardQuestList(
        ConstMasterManager::Instance().GetInt("HARD_QUEST_DISPLAY_BEFORE_MINUTS"));
    // Moves the open quests to the front and keeps the sequence within both groups. Coming A, open
    // B, coming C, open D becomes B, D, A, C.
    std::stable_partition(quests.begin(), quests.end(),
                          [](const QuestMaster* quest) { return DateUtil::IsAvailableDate(*quest); });
    return quests;
}

bool& HardQuestManager::ShowMenuAfterStageLoaded() {
    return Shared<MenuRequest>().isPending;
}

void HardQuestManager::ShowMenuPanel() {
    CheckHardQuestReward();
    PanelManager::ShowMenuPanel();
    // The first help waits for another time if a ranking reward is being checked or a story is
    // playing.
    if (!isCheckingRankingReward && !StoryFlow::Instance().IsPlayingNotDefaultStory()) Panel().ShowFirstHelp();
}

void HardQuestManager::UpdateMenuPanel() {
    if (!IsOpened()) return;
    // Remembers which moment the panel shows; OnQuestEnterButtonClick compares the date effect of
    // that moment with the current one.
    menuDispDateTime = Clock::Instance().Now();
    const QuestList quests = ListedQuests();
    for (const QuestMaster* quest : quests) {
        // Progress lasts for one calendar year: a quest last entered in 2029 is reset when the
        // panel is drawn in 2030. This has to come before the redraw, or the panel would show the
        // old progress.
        if (GetLastEnterDate(quest->quest_id).Year() != menuDispDateTime.Year()) ResetQuestData(quest->quest_id);
    }
    PanelManager::UpdateMenuPanel();
    for (const QuestMaster* quest : quests) {
        // Stops at the first story that starts, since it takes the player out of the scene.
        if (PlayQuestStory(quest->special_story_id)) break;
    }
}

void HardQuestManager::UpdateButtonMarkState() {
    const bool isOn = !ListedQuests().empty();
    LaboManager& labo = LaboManager::Instance();
    // The mark needs a listed quest, the unlocking stage and a full life; the count below needs
    // just the listed quest. With nothing listed, the values passed on are false, 0 or empty,
    // which clears the tile.
    labo.MarkTile(tileName, LABO_BUTTON_MARK_DISP_FLAG, isOn && IsHardQuestAvailable() && Life().IsFull());
    LaboTile& tile = labo.Tile(tileName);
    tile.Mark().SetCount(isOn ? Life().Current() : 0);
    tile.SetRibbon(isOn ? Text("UI_HARD_QUEST_ON_GOING") : "");
    tile.SetOpeningStage(isOn ? UnlockStage() : 0);
}

bool HardQuestManager::HideChampionGachaDialog() {
    // The panel is asked only while it is open; otherwise the answer is false.
    return IsOpened() && Panel().HideChampionGacha();
}

void HardQuestManager::OnQuestEnterButtonClick(const QuestMaster& quest) {
    const int id = quest.quest_id;
    const Callback redraw = Guard([this] { UpdateMenuPanel(); });
    if (Life().Current() <= 0) {
        return OfferEventStamina(Life(), GetLifeRecoverCost(id),
                                 QuestMasterManager::Instance().GetEndDateTimeFromQuestId(id), [id, redraw] {
                                     IncrementLifeRecoverCount(id);
                                     redraw();
                                 });
    }

    const QuestDateEffectMasterManager& schedules = QuestDateEffectMasterManager::Instance();
    // If the effect has changed since the panel was drawn, the player is told and the quest does
    // not start. The redraw then records a new moment, so the next press compares against what is
    // shown now.
    if (schedules.GetCurrentDateEffect(quest).effect_id !=
        schedules.GetSpecificDateEffect(quest, menuDispDateTime).effect_id) {
        return MenuDialog::SimpleShow(Text("UI_DIALOG_QUEST_DATE_EFFECT_CHANGE"), MenuDialog::SIZE::NORMAL, redraw);
    }

    QuestManager::Instance().QuestStart(quest, LevelOf(quest), GetCurrentFloor(id), [id](bool started) {
        // A start that does not go through costs no life and leaves no entry date, log or
        // analytics event.
        if (!started) return;
        UseLife(1);
        SetLastEnterDate(id);
        SetLastEnterQuestId(id);
        LogManager::AddLog(LogManager::HARD_QUEST_EXEC, 1);
        AnalyticsManager::SendStartHardQuest(id);
    });
}

void HardQuestManager::OnFloorResetButtonClick(const QuestMaster& quest) {
    // The reset and the higher reset count both happen in the callback, followed by a redraw that
    // reads the new values.
    OfferForCrystals(GetCurrentFloorResetCost(quest.quest_id), Text("UI_DIALOG_HARD_QUEST_FLOOR_RESET_BODY"),
                     Text("UI_HARD_QUEST_FLOOR_RESET"), Guard([this, id = quest.quest_id] {
                         ResetCurrentFloor(id);
                         IncrementFloorResetCount(id);
                         UpdateMenuPanel();
                     }));
}

bool HardQuestManager::PlayQuestStory(int storyId) {
    if (storyId == 0) return false;
    // Forgets a story parked earlier; it is parked again below if it still has to wait.
    waitingStoryId = 0;
    if (StoryFlow::IsStoryDone(storyId)) return false;
    // While a ranking reward is being checked, the story is put aside and false tells the caller
    // that nothing has started.
    if (isCheckingRankingReward) {
        waitingStoryId = storyId;
        return false;
    }
    // Both flags are set before the scene is left: this one reopens the menu afterwards, and the
    // story flag keeps the story from playing again.
    ShowMenuAfterStageLoaded() = true;
    GlobalSaveDataManager::SetStoryFlag(storyId, true);
    AdManager::Instance().HideBanner();
    StoryFlow::Instance().PlaySpecialStory(storyId, SceneManager::DEFAULT_SCENE_NAME, fadeToStory);
    return true;
}

void HardQuestManager::DebugCheck() {
    if (!Define::DEBUG_MODE()) return;
    QuestList quests;
    std::vector<std::string> titles;
    for (const QuestMaster* quest : QuestMasterManager::Instance().GetListFromType(QuestMaster::hard)) {
        // Leaves out quests whose start date in the current year has already passed, so the list
        // offers those still to come.
        if (DateUtil::GetCurrentYearDateTime(quest->date_from) < Clock::Instance().Now()) continue;
        quests.push_back(quest);
        titles.push_back(
            fmt::format("ID: {}\n{}\n{}-{}", quest->quest_id, quest->Name(), quest->date_from, quest->date_to));
    }
    // The callback copies the quest list because it runs after this method has returned. Button 0
    // means no choice and the quests count from 1, so button 3 picks index 2.
    ButtonScrollMenuDialog::CreateInstance().SetData(titles, true).Show([quests](int pressed) {
        if (pressed == 0) return;
        const QuestMaster& quest = *quests.at(static_cast<std::size_t>(pressed - 1));
        QuestManager::DebugForceStartQuest(quest, LevelOf(quest), 0);
        Define::DEBUG_SKIP_MODE() = true;
    });
}
