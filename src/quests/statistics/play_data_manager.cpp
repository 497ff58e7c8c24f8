/*
 * Gathers play statistics in memory, adds them to the saved totals in batches, and feeds the panel
 * that shows them. AddLogData collects increments by type, and ExecSaveFlushAddLogData moves them
 * into the save, which is where GetLog reads. A total read before a flush therefore lacks what is
 * still pending. The login count bypasses the batches: it is written straight to the save, by
 * comparing today with the stored last login.
 */
#include "quests/statistics/play_data_manager.h"

#include <fmt/format.h>

#include "app/analytics/analytics_manager.h"
#include "engine/core/clock.h"
#include "engine/core/number_text.h"
#include "engine/scene/time.h"
#include "foundation/master/string_master.h"
#include "foundation/net/define.h"
#include "foundation/net/network_helper.h"
#include "foundation/net/server_answers.h"
#include "foundation/save/global_save_data_manager.h"
#include "foundation/save/save_wrapper.h"
#include "online/share/share_manager.h"
#include "quests/statistics/play_data_panel.h"

namespace {

constexpr Seconds flushInterval = 30s;

// Measures elapsed time from the exact moment of the date, not midnights passed, unlike the login
// count.
int WholeDaysSince(DateTime date) {
    return SaturateToInt((Clock::Instance().Now() - date) / 24h);
}

// Empty when the stored text does not parse as a date. CheckLoginCount then starts the count at 1,
// and LoginCountReady does nothing.
std::optional<DateTime> LastLogin() {
    return DateTime::Parse(SaveWrapper::GetString(PlayDataManager::LAST_LOGIN_TIME_KEY));
}

} // namespace

PlayDataManager::PlayDataManager() : PanelManager("PLAY_DATA_MENU") {}

void PlayDataManager::Update() {
    const Seconds frame(Time::Delta());
    playSecCountTimer += frame;
    if (playSecCountTimer >= 1s) {
        // Subtracting instead of zeroing keeps the remainder: 1.02 seconds leave 0.02 towards the
        // next count. A frame counts one second at most, so the rest of a long frame is worked off
        // over the following ones.
        playSecCountTimer -= 1s;
        AddLogData(LOG_TYPE::PLAY_SEC, 1);
    }
    saveFlushTimer += frame;
    if (saveFlushTimer >= flushInterval) ExecSaveFlushAddLogData();
}

void PlayDataManager::AddLogData(LOG_TYPE type, int addNum) {
    int& pending = tempLogAddData[type];
    // The sum is formed as a double, so it can pass the range of an int and be clamped rather than
    // overflow.
    pending = SaturateToInt(static_cast<double>(pending) + addNum);
}

void PlayDataManager::ExecSaveFlushAddLogData() {
    saveFlushTimer = {};
    // The exchange leaves an empty map behind before the first write, so a second flush cannot add
    // the same counts again. The map it returns lives until the loop ends.
    for (const auto& [type, addNum] : std::exchange(tempLogAddData, {})) AttachAndSaveLog(type, addNum);
}

int PlayDataManager::GetLog(LOG_TYPE type) {
    // Reading the date's entry as a number would discard it.
    return type == LOG_TYPE::START_DATE ? 0 : SaveWrapper::GetInt(GetLogSaveKey(type));
}

void PlayDataManager::SetLog(LOG_TYPE type, int value) {
    SaveWrapper::SetInt(GetLogSaveKey(type), value);
}

void PlayDataManager::AttachAndSaveLog(LOG_TYPE type, int addNum) {
    SaveWrapper::AttachInt(GetLogSaveKey(type), addNum);
}

void PlayDataManager::CheckAndUpdateLogMaxValue(LOG_TYPE type, int newValue) {
    // For records rather than sums: with 40 saved, 35 is ignored and 41 replaces it.
    if (newValue > GetLog(type)) SetLog(type, newValue);
}

std::string PlayDataManager::GetLogSaveKey(LOG_TYPE type) {
    return fmt::format("PLAY_LOG_SAVE_KEY{}", EnumName(type));
}

DateTime PlayDataManager::GetStartDate() {
    return SaveWrapper::GetDate(GetLogSaveKey(LOG_TYPE::START_DATE), true);
}

int PlayDataManager::GetPlayDay() {
    return WholeDaysSince(GetStartDate());
}

std::string PlayDataManager::GetPlayTimeText(int sec) {
    // Hours are not wrapped into days: 90061 seconds give 25 hours, 1 minute and 1 second.
    return fmt::format("{}:{:02}:{:02}", sec / 3600, sec / 60 % 60, sec % 60);
}

std::string PlayDataManager::GetPlayDayText(DateTime startDate) {
    return std::to_string(WholeDaysSince(startDate));
}

void PlayDataManager::CheckLoginCount() {
    const DateTime now = Clock::Instance().Now();
    // Calendar dates are compared, not hours: logins at 23:59 and 00:01 count as two days.
    if (const std::optional<DateTime> last = LastLogin(); !last) {
        SetLog(LOG_TYPE::LOGIN, 1);
    } else if (now.Date() > last->Date()) {
        LoginCountAdd();
    }
    // This must follow the comparison, which needs the previous login.
    SaveWrapper::SetString(LAST_LOGIN_TIME_KEY, now.Format());
}

void PlayDataManager::LoginCountReady() {
    // One day back is enough to put even a login of today on an earlier date.
    if (const auto last = LastLogin()) SaveWrapper::SetString(LAST_LOGIN_TIME_KEY, last->AddDays(-1).Format());
}

void PlayDataManager::LoginCountReset() {
    SetLog(LOG_TYPE::LOGIN, 0);
    SaveWrapper::SetString(LAST_LOGIN_TIME_KEY, "");
}

void PlayDataManager::UpdateMenuPanel() {
    if (!IsOpened()) return;
    // The panel's totals come from the save, so the pending counts have to be there before it is
    // redrawn.
    ExecSaveFlushAddLogData();
    PanelManager::UpdateMenuPanel();
    GetBanDataList([this](const std::vector<BanData>& bans) { Panel().SetBans(bans); });
}

void PlayDataManager::GetBanDataList(std::function<void(const std::vector<BanData>&)> callback) {
    const RequestFields asker{{"lang", StringMasterManager::GetLangName()},
                              {"userid", GlobalSaveDataManager::GetUserId()}};
    NetworkHelper(*this).GetJson<std::vector<BanData>>(WithQuery(Define::SERVER_BAN_GET_URL(), asker),
                                                       std::move(callback));
}

void PlayDataManager::OnShareButtonClick(std::string_view buttonName) {
    if (buttonName != "share") return;
    ShareManager::ShareFullCapture(Text("SHARE_TEXT_STATUS"), Define::SHARE_URL());
    AnalyticsManager::SendShareSnsEvent("playdata");
}

void PlayDataManager::DebugSetLog(LOG_TYPE type, int value) {
    if (Define::DEBUG_MODE()) SetLog(type, value);
}

void PlayDataManager::DebugSetStartDate(int passedDays) {
    if (!Define::DEBUG_MODE()) return;
    // With passedDays of 3 the start lies three days before now.
    SaveWrapper::SetDate(GetLogSaveKey(LOG_TYPE::START_DATE), Clock::Instance().Now().AddDays(-passedDays));
}
