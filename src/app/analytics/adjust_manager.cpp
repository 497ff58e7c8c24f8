/*
 * Turns milestones into attribution events: `Check` finds the matching row, records its id in the
 * save and returns its token, which `Send` passes on if there is one.
 */
#include "app/analytics/adjust_manager.h"

#include <algorithm>

#include "app/analytics/adjust_master.h"
#include "foundation/save/save_wrapper.h"
#include "foundation/settings.h"
#include "platform/analytics.h"

namespace {

void Send(const std::optional<std::string>& eventToken) {
    if (eventToken) platform::Attribution::Instance().TrackEvent(*eventToken);
}

} // namespace

void AdjustManager::Start() {
    platform::Attribution::Instance().Start(Settings::Instance().attributionAppToken);
}

void AdjustManager::CheckMaxStage(int count) {
    Send(Check(Type::MAX_STAGE, "", "", count));
}

void AdjustManager::CheckOrder(std::string_view orderKind, std::string_view orderId) {
    // The count must equal the row's, so only rows with a `trigger_count` of 0 match an order.
    Send(Check(Type::ORDER_CLEAR, orderKind, orderId, 0));
}

std::optional<std::string> AdjustManager::Check(Type type, std::string_view first, std::string_view second, int count) {
    const AdjustMaster* row = AdjustMasterManager::Instance().Get(EnumName(type), first, second, count);
    if (!row) return std::nullopt;
    std::vector<int> sendEventList = SaveWrapper::GetIntList(ADJUST_SEND_EVENT_LIST_SAVE_KEY);
    // A "once" row yields its token the first time and nothing after that. Other rows yield it
    // each time, but their id is listed just once.
    if (std::ranges::count(sendEventList, row->id) == 0) {
        sendEventList.push_back(row->id);
        SaveWrapper::SetIntList(ADJUST_SEND_EVENT_LIST_SAVE_KEY, std::move(sendEventList));
    } else if (row->send_type == "once") {
        return std::nullopt;
    }
    return row->event_token;
}
