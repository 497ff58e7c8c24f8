/*
 * Names game happenings and hands them, with their parameters, to the platform's analytics; the
 * event helpers all end in the SendEvent that takes a parameter list. Funnel steps go out only on
 * installs that InitializeFunnelEventSettings has marked in the save, so that call must come
 * before SendFunnelEvent can have an effect. Cleared orders go to AdjustManager instead.
 */
#include "app/analytics/analytics_manager.h"

#include <algorithm>
#include <array>

#include "app/analytics/adjust_manager.h"
#include "engine/core/clock.h"
#include "engine/core/text.h"
#include "foundation/save/global_save_data_manager.h"
#include "foundation/save/save_wrapper.h"
#include "quests/beginner/beginner_mission_master.h"

namespace {

using Funnel = AnalyticsManager::FunnelEventType;

constexpr std::array stageMilestones = {10, 50, 110, 300, 500};
constexpr int hoursPerBand = 3;
constexpr double longestIntervalHours = 24;

// The enumerator's number is part of the saved key, StageClear giving FAFLG_0, so reordering the
// enum would swap the marks of existing installs.
std::string FunnelFlagKey(Funnel type) {
    return fmt::format("FAFLG_{}", static_cast<int>(type));
}

void SendFunnelStep(Funnel type, int step) {
    AnalyticsManager::SendEvent(type == Funnel::StageClear ? "funnel_stage_clear" : "funnel_mission_clear",
                                {{"step", step}});
}

bool IsMilestone(Funnel type, int value) {
    if (type == Funnel::StageClear) return std::ranges::count(stageMilestones, value) > 0;
    return BeginnerMissionMasterManager::Instance().Get(value).CompletesRank();
}

} // namespace

void AnalyticsManager::SendEvent(std::string eventName, platform::Analytics::Parameters parameters) {
    platform::Analytics::Instance().LogEvent({std::move(eventName), std::move(parameters)});
}

void AnalyticsManager::SendEvent(std::string eventName, std::string key, std::string value) {
    SendEvent(std::move(eventName), {{std::move(key), std::move(value)}});
}

void AnalyticsManager::SendNumbered(std::string_view eventName, int id) {
    SendEvent(fmt::format("{}_{}", eventName, id));
}

void AnalyticsManager::SendAboutSource(std::string eventName, AdType target) {
    SendEvent(std::move(eventName), "target", target == AdType::AdMob ? "admob" : "adgen");
}

void AnalyticsManager::SendUseVirtualCurrencyEvent(const BigInt& count) {
    SendEvent("use_virtual_currency", "count", count.ToString());
}

void AnalyticsManager::SendRestartStage(bool isDouble, Seconds sincePreviousPrestage) {
    // The count must already include this prestige, or the second one would be skipped as well.
    if (GlobalSaveDataManager::GetPrestageCount() < 2) return;
    // Integer division rounds the hour down to its band: 14 / 3 * 3 is 12, sent as 12~14.
    const int firstHour = Clock::Instance().Now().Hour() / hoursPerBand * hoursPerBand;
    // A negative span counts as 0 and a long one as 24. The cast below drops the fraction, so 5.9
    // hours are sent as 5.
    const double interval = std::clamp(sincePreviousPrestage / 1h, 0.0, longestIntervalHours);
    SendEvent("restart_stage", {{"hour", fmt::format("{}~{}", firstHour, firstHour + hoursPerBand - 1)},
                                {"interval", static_cast<int>(interval)},
                                {"double_reward", isDouble}});
}

void AnalyticsManager::InitializeFunnelEventSettings() {
    for (Funnel type : {Funnel::MissionClear, Funnel::StageClear}) {
        SaveWrapper::SetBool(FunnelFlagKey(type), true);
        SendFunnelStep(type, 0);
    }
}

bool AnalyticsManager::GetFunnelEventFlag(FunnelEventType type) {
    // Only the key's presence counts, so saving false under it would not take an install out of
    // the funnel.
    return SaveWrapper::HasKey(FunnelFlagKey(type));
}

void AnalyticsManager::SendFunnelEvent(FunnelEventType type, int value) {
    if (IsMilestone(type, value) && GetFunnelEventFlag(type)) SendFunnelStep(type, value);
}

void AnalyticsManager::SendOrderClearEvent(OrderKind orderKind, int id) {
    AdjustManager::CheckOrder(text::ToLower(EnumName(orderKind)), std::to_string(id));
}
