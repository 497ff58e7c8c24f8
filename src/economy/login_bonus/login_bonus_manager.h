#pragma once

#include <functional>

#include "engine/core/date_time.h"
#include "engine/scene/singleton_component.h"

class RewardVideoMenuDialog;

/// The gift of each calendar day: a greeting, a spin of the wheel, the offer of another for a video, and a stamp on a
/// sheet of ten days.
class LoginBonusManager final : public SingletonComponent<LoginBonusManager> {
public:
    static constexpr int openStage = 150;
    static constexpr const char* lastDateKey = "LAST_LOGIN_BONUS_GET_DATE_SAVE_KEY";

    static bool IsLoginBonusAvailable();
    /// Calls back when the day's bonus is over; at once when none is due, or one is under way.
    void CheckLoginBonus(std::function<void()> callback = {});

    static DateTime GetLastGetDate();
    static void UpdateLastGetDate();
    /// How many daily bonuses the player has had.
    static int GetGetCount();
    static void IncrementGetCount();
    /// 0 before the first sheet.
    static int GetSheetId();
    static void SetSheetId(int id);

    void DebugClearLastLoginBonusGetDate();
    static void DebugClearLastLoginBonusCount();
    void DebugSetLoginBonusGetCountAnniversary();

private:
    // The steps, in order. Each leads on to the next when its screen closes.
    void ExecLoginBonus();
    static void StampTheDay();
    void ExecRoulette(bool isFirstTime);
    void OfferRespin(RewardVideoMenuDialog& offer);
    void OnRewardVideoResult(bool pressed, RewardVideoMenuDialog& offer);
    void DispLoginBonusNoticeDialog();
    void Finish();

    bool isDuringLoginBonus = false;
    std::function<void()> onFinished;
};
