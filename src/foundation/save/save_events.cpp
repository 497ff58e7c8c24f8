/*
 * Chooses and sends the analytics events for trouble with saved data. `BrokenDataEvents` only
 * builds the list, and sending is left to the caller through `SendSaveEvent`.
 */
#include "foundation/save/save_events.h"

#include <array>

#include "app/analytics/analytics_manager.h"
#include "engine/core/text.h"
#include "foundation/save/global_save_data_manager.h"

namespace {

using Reason = SaveWrapper::DataBrokenReason;

// Matched as parts of a key, in this order, and the first match decides.
constexpr std::array BROKEN_DATA_LOG_KEY_LIST = {"EXTRA_MGD", "GAME_MONEY_STRING_SAVE_KEY", "MATERIAL_NUM_SAVE_KEY",
                                                 "USER_ID_SAVE_KEY"};

std::string EventName(Reason reason) {
    switch (reason) {
    case Reason::ES2Load: return "bk_es2load_failed";
    case Reason::ClassDesrialize: return "bk_class_desrialize_failed";
    case Reason::CastBigInteger: return "bk_biginteger_failed";
    case Reason::FileNotFound: return "bk_file_not_found";
    }
    return "bk_no_reason";
}

} // namespace

void SendSaveEvent(const SaveEvent& event) {
    if (event.parameter.empty()) {
        AnalyticsManager::SendEvent(event.name);
    } else {
        AnalyticsManager::SendEvent(event.name, event.parameter, event.value);
    }
}

std::vector<SaveEvent> BrokenDataEvents(std::string_view key, Reason reason) {
    const std::string name = EventName(reason);
    for (const char* family : BROKEN_DATA_LOG_KEY_LIST) {
        if (!text::Contains(key, family)) continue;
        // Other families are reported under the family's name, so a key with a suffix counts the
        // same as one without. A wallet is reported under its full key, which tells the currencies
        // apart.
        if (!text::Contains(key, "GAME_MONEY")) return {{name, "key", family}};
        std::vector<SaveEvent> events = {{name, "key", std::string(key)}};
        if (text::Contains(key, "IAP_ITEM")) {
            events.push_back({"aaa_load_iapitem_failed", "userid", std::to_string(GlobalSaveDataManager::GetUserId())});
        }
        return events;
    }
    // For a key outside the watched families, a missing file is no news; the other reasons get the
    // "general_" prefix.
    if (reason == Reason::FileNotFound) return {};
    return {{"general_" + name, "key", std::string(key)}};
}
