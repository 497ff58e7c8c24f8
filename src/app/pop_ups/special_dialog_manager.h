#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/named_enum.h"
#include "engine/scene/singleton_component.h"

struct ServerNoticeData;
struct SpecialDialogMaster;

/// Opens the pop-ups of `SpecialDialogMaster` and the server's notices when they are due and the stage is free, and
/// remembers which have been shown. It also asks for a review.
class SpecialDialogManager final : public SingletonComponent<SpecialDialogManager> {
public:
    /// `POP_OBJ_MIN` is the field running out of balls. `SHOW_NEXT` is never offered: its rows are reached by id.
    NAMED_MEMBER_ENUM(TIMING_TYPE, STAGE_START, POP_OBJ_MIN, SKILL_OPEN, SKILL_GET, LOGIN_BONUS_COUNT_IN_SHEET,
                      ACTION_CHECK, SHOW_NEXT);
    using Callback = std::function<void()>;

    static constexpr int anyCount = -1;

    /// Queues the first row that is due at this moment, if any.
    void CheckAndDispDialog(TIMING_TYPE timing, int count = anyCount);
    void ForceDispDialog(std::string_view spDialogMasterId, int groupId, Callback onClose = {});
    Routine DispDialog(SpecialDialogMaster row, Callback onClose = {});

    static bool GetFlag(const SpecialDialogMaster& row);
    static void SetFlag(const SpecialDialogMaster& row);
    static std::string GetFlagKey(const SpecialDialogMaster& row);
    static void DebugResetAllFlag();

    /// Shows the first notice that is new. It calls back when that is closed, or as soon as there proves to be none.
    Routine CheckAndDispServerDialog(Callback onClose = {});
    static bool GetFlag(const ServerNoticeData& notice);
    static void SetFlag(const ServerNoticeData& notice);
    static std::string GetFlagKey(const ServerNoticeData& notice);

    /// Once, after the first rank of the beginner missions; true when it opened.
    static bool OpenReviewDialogIfNeeded();
    /// Asks whether the player enjoys the game, and then for a review or for feedback.
    static void OpenReviewDialog();
    static void OpenConfirmFeedback();
    static void OpenConfirmReview();

private:
    std::set<std::string> waitingIds;
};
