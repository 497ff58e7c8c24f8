#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/named_enum.h"

/// Tells the install-attribution service of the milestones in `AdjustMaster`. The rows already sent are kept in the
/// save alone, so a restore or a wipe needs no care.
class AdjustManager final {
public:
    NAMED_MEMBER_ENUM(Type, MAX_STAGE, ORDER_CLEAR);

    static constexpr std::string_view ADJUST_SEND_EVENT_LIST_SAVE_KEY = "ADJUST_SEND_EVENT_LIST_SAVE_KEY";

    AdjustManager() = delete;

    /// Starts the service, once a run.
    static void Start();

    static void CheckMaxStage(int count);
    static void CheckOrder(std::string_view orderKind, std::string_view orderId);
    /// The token of the event that this trigger sends, if any. Its row counts as sent from then on.
    static std::optional<std::string> Check(Type type, std::string_view first, std::string_view second, int count);
};
