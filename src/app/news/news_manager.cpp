/*
 * Asks the registered sources what is on, marks each item as running or ending soon, and hands the
 * resulting entries to the panel. The settings show all of them, while the start of play shows
 * only those without a saved flag and saves it for them. Sources are asked again on each call, so
 * a feature must register its source before its items can appear.
 */
#include "app/news/news_manager.h"

#include <fmt/format.h>

#include "app/config/config_menu_manager.h"
#include "app/global_menu/global_menu_manager.h"
#include "app/labo/labo_manager.h"
#include "app/news/news_panel.h"
#include "app/pop_ups/free_stage.h"
#include "engine/core/clock.h"
#include "foundation/master/const_master.h"
#include "foundation/save/global_save_data_manager.h"
#include "foundation/save/save_wrapper.h"
#include "foundation/time/date_util.h"

namespace {

using enum NewsManager::NEWS_CATEGORY;

// The best stage from which both categories are listed: 299 leaves them out, 300 lets them in.
constexpr int hardQuestAndBountyMinStage = 300;
constexpr Seconds lastDay = 24h;
constexpr Seconds lastHoursOfAShortWindow = 3h;

} // namespace

NewsManager::NewsManager() : PanelManager("NEWS_MENU") {}

std::vector<NewsManager::Entry> NewsManager::CurrentEntries() const {
    const bool isVeteran = GlobalSaveDataManager::GetDefaultDungeonMaxStage() >= hardQuestAndBountyMinStage;
    std::vector<Entry> entries;
    // This order, not that of the enum, is the order of the cards, as the panel adds them as they
    // come.
    for (const NEWS_CATEGORY category : {GACHA, HARD_QUEST, BOUNTY, EVENT}) {
        // Skipping a category without a source also keeps the at() below from throwing.
        if (!sources.contains(category) || ((category == HARD_QUEST || category == BOUNTY) && !isVeteran)) continue;
        for (const NewsItem& item : sources.at(category)()) {
            // A gacha that lacks either date counts as permanent and is no news. Items of the
            // other categories stay in the list even without dates.
            const bool isPermanentGacha = category == GACHA && (item.date_from.empty() || item.date_to.empty());
            if (!isPermanentGacha) entries.push_back({category, GetDispNewsType(item.date_from, item.date_to), item});
        }
    }
    return entries;
}

bool NewsManager::MayPopUp() {
    return GlobalSaveDataManager::GetDefaultDungeonMaxStage() >=
           ConstMasterManager::Instance().GetInt("NEWS_POP_UP_MIN_STAGE", 0);
}

Routine NewsManager::CheckAndShowPopUpNews() {
    if (!MayPopUp()) co_return;
    std::vector<Entry> unannounced;
    for (const Entry& entry : CurrentEntries()) {
        if (GetNewsDispFlag(entry.item.id, entry.category, entry.type)) continue;
        // The flag belongs to the type as well, so an item announced as START comes up once more
        // when it has turned to END.
        SetNewsDispFlag(entry.item.id, entry.category, entry.type, true);
        unannounced.push_back(entry);
    }
    if (unannounced.empty()) co_return;
    // Reached only with something to show, so a start without news does not wait for the stage.
    co_await FreeStage();
    Show(unannounced);
}

void NewsManager::Show(const std::vector<Entry>& entries) {
    ShowMenuPanel();
    Panel().SetEntries(entries);
}

void NewsManager::OpenCategory(NEWS_CATEGORY category) {
    Hide();
    ConfigMenuManager::Instance().Hide();
    switch (category) {
    case GACHA: return GlobalMenuManager::Instance().ForceShowMenu("GACHA");
    case EVENT: return GlobalMenuManager::Instance().ForceShowMenu("MISSION");
    case HARD_QUEST: return LaboManager::Instance().OnLaboButtonClick("quest_hard");
    case BOUNTY: return LaboManager::Instance().OnLaboButtonClick("bounty");
    }
}

NewsManager::NEWS_TYPE NewsManager::GetDispNewsType(std::string_view dateFromStr, std::string_view dateToStr) {
    // Without an end it never ends, rather than having ended at the zero date.
    if (dateToStr.empty()) return NEWS_TYPE::START;
    const DateTime end = DateUtil::GetCurrentYearDateTime(dateToStr);
    const Seconds length = end - DateUtil::GetCurrentYearDateTime(dateFromStr);
    // A window of 12 hours turns to END when less than 3 hours are left, one of a week when less
    // than 24 hours are. Without the shorter warning, a window under a day would count as ending
    // from its first moment.
    const Seconds warning = length < lastDay ? lastHoursOfAShortWindow : lastDay;
    return end - Clock::Instance().Now() < warning ? NEWS_TYPE::END : NEWS_TYPE::START;
}

bool NewsManager::GetNewsDispFlag(int id, NEWS_CATEGORY category, NEWS_TYPE type) {
    return SaveWrapper::GetBool(GetNewsDispFlagSaveKey(id, category, type));
}

void NewsManager::SetNewsDispFlag(int id, NEWS_CATEGORY category, NEWS_TYPE type, bool flag) {
    SaveWrapper::SetBool(GetNewsDispFlagSaveKey(id, category, type), flag);
}

std::string NewsManager::GetNewsDispFlagSaveKey(int id, NEWS_CATEGORY category, NEWS_TYPE type) {
    // Gacha 12 as START ends in GACHA, the year, 12 and START, joined by underscores. The enum
    // names are part of the saved key, so renaming one would make its items count as not
    // announced.
    return fmt::format("NEWS_DISP_FLAG_SAVE_KEY_{}_{}_{}_{}", EnumName(category), Clock::Instance().Now().Year(), id,
                       EnumName(type));
}
