/*
 * Runs the daily bonus as a chain of screens, each opening the next from its callback: greeting,
 * wheel, an offer of a second spin for a video, the stamp sheet and its reward. Gains are granted
 * before the screen that shows them, so that quitting midway loses none. The saved day count gives
 * the place on the sheet. One flag bars a second run while a chain is going, and the caller's
 * callback waits in onFinished until Finish.
 */
#include "economy/login_bonus/login_bonus_manager.h"

#include <utility>

#include "app/ads/ad_manager.h"
#include "app/analytics/analytics_manager.h"
#include "app/dialogs/dialog.h"
#include "app/pop_ups/special_dialog_manager.h"
#include "battle/clock/stage_pause.h"
#include "battle/clock/stage_timer.h"
#include "economy/login_bonus/login_bonus_dialogs.h"
#include "engine/core/clock.h"
#include "foundation/net/define.h"
#include "foundation/save/global_save_data_manager.h"
#include "foundation/save/save_wrapper.h"

namespace {

// Names in the players' saves: a changed one would start the count or the sheet anew.
constexpr const char* countKey = "LOGIN_BONUS_GET_COUNT_SAVE_KEY";
constexpr const char* sheetKey = "LOGIN_BONUS_SHEET_ID_SAVE_KEY";
constexpr const char* wheelPauseReason = "LOGIN_BONUS_DIALOG";
constexpr const char* videoPauseReason = "DURING_VIDEO_TIMER_STOP_FLAG";

using Sheet = LoginSheetMasterManager::Sheet;

Sheet CurrentSheet() {
    return LoginSheetMasterManager::Instance().Get(LoginBonusManager::GetSheetId());
}

/// From 1, once today has been counted.
int SheetDay() {
    // The day runs from 1 to daysPerSheet and round again: a count of daysPerSheet is the last
    // day, one more is day 1. A count of 0 also gives 1, as the remainder must not go negative.
    return std::max(0, LoginBonusManager::GetGetCount() - 1) % LoginSheetMaster::daysPerSheet + 1;
}

/// Null when the sheet is too short.
const LoginSheetMaster* TodaysStamp() {
    const Sheet sheet = CurrentSheet();
    return SheetDay() <= std::ssize(sheet) ? sheet[SheetDay() - 1] : nullptr;
}

} // namespace

bool LoginBonusManager::IsLoginBonusAvailable() {
    return GlobalSaveDataManager::GetDefaultDungeonMaxStage() >= openStage;
}

void LoginBonusManager::CheckLoginBonus(std::function<void()> callback) {
    // Dates are compared without the time, so a new date is enough, however few hours have passed.
    // A clock set back to an earlier date earns nothing.
    if (isDuringLoginBonus || Clock::Instance().Now().Date() <= GetLastGetDate().Date()) {
        if (callback) callback();
        return;
    }
    isDuringLoginBonus = true;
    onFinished = std::move(callback);
    ExecLoginBonus();
}

void LoginBonusManager::ExecLoginBonus() {
    // Nothing is saved until the greeting is dismissed, so quitting here leaves the day's bonus
    // for later.
    Spawn<LoginBonusTitleMenuDialog>().ShowInTurn([this](int) {
        // Before the draw, or quitting at the sight of a poor prize would earn another.
        UpdateLastGetDate();
        StampTheDay();
        ExecRoulette(true);
    });
}

void LoginBonusManager::ExecRoulette(bool isFirstTime) {
    const LoginBonusMasterManager& table = LoginBonusMasterManager::Instance();
    const LoginBonusMaster& prize = table.GetRandomResult(GetGetCount());
    const int bundleId = prize.resource_table_id;
    // Granted now, so that quitting during the spin loses nothing.
    ResourceTableMasterManager::Instance().ExecGetResource(bundleId, false);

    StagePause::Hold(wheelPauseReason, StagePause::modal);
    auto& wheel = Spawn<LoginBonusRouletteCanvas>();
    wheel.SetData(table.GetAll());
    // The wheel decides nothing: it is led to the prize already drawn.
    wheel.StartAnimation(prize.id, [this, isFirstTime, bundleId] {
        StagePause::Release(wheelPauseReason);
        const ResourceTableMasterManager& bundles = ResourceTableMasterManager::Instance();
        // The second spin makes no offer, so a day has two at most.
        if (!isFirstTime) return bundles.ShowRewardMenuDialog(bundleId, "", [this] { DispLoginBonusNoticeDialog(); });
        auto& offer = Spawn<RewardVideoMenuDialog>();
        offer.SetRewardList(bundles.GetList(bundleId));
        OfferRespin(offer);
    });
}

void LoginBonusManager::OfferRespin(RewardVideoMenuDialog& offer) {
    offer.Show(Text("UI_LOGIN_BONUS_BUTTON_VIDEO_AGAIN"),
               [this, &offer](bool pressed) { OnRewardVideoResult(pressed, offer); });
}

void LoginBonusManager::OnRewardVideoResult(bool pressed, RewardVideoMenuDialog& offer) {
    // By now the offer has been told to destroy itself, so it is not used on this path.
    if (!pressed) return DispLoginBonusNoticeDialog();
    // The offer is still up after a press on the video button, so a failure can put it forward
    // once more.
    const auto fail = [this, &offer] {
        Dialog::ShowNormalDialog("", Text("DIALOG_VIDEO_FAILURE"));
        OfferRespin(offer);
    };
    const auto onWatched = offer.Guard([this, &offer, fail](bool isRewarded) {
        // Before the outcome is looked at, so that a video without a reward does not leave the
        // timer stopped.
        StageTimer::Instance().Resume(videoPauseReason);
        if (!isRewarded) return fail();
        offer.Hide();
        ExecRoulette(false);
        AnalyticsManager::SendShowAdEvent("video_login_bonus");
    });
    AdManager::Instance().IsVideoAdReady(offer.Guard([fail, onWatched](bool isReady, AdType adType) {
        if (!isReady) return fail();
        StageTimer::Instance().Pause(videoPauseReason);
        AdManager::Instance().ShowVideoAd(adType, onWatched);
    }));
}

// Ahead of the wheel: were the day counted after it, a quit would lose the stamp and win a forced prize again tomorrow.
void LoginBonusManager::StampTheDay() {
    // First, as SheetDay expects a count that includes today.
    IncrementGetCount();
    // A new sheet comes on day 1, or on any day while there is none. In that case it begins at
    // that day's stamp and not at its first.
    if (SheetDay() == 1 || GetSheetId() == 0) {
        const Sheet next = LoginSheetMasterManager::Instance().GetNextSheet();
        // Without a next sheet the id stays 0, and the next day's bonus asks again.
        SetSheetId(next.empty() ? 0 : next.front()->id);
    }
    if (const LoginSheetMaster* stamp = TodaysStamp())
        ResourceTableMasterManager::Instance().ExecGetResource(stamp->resource_table_id, false);
}

void LoginBonusManager::DispLoginBonusNoticeDialog() {
    if (GetSheetId() == 0) return Finish();
    const int day = SheetDay();
    const LoginSheetMaster* stamp = TodaysStamp();
    Spawn<LoginBonusNoticeMenuDialog>(day, CurrentSheet()).Show([this, day, stamp](int) {
        if (stamp) {
            ResourceTableMasterManager::Instance().ShowRewardMenuDialog(stamp->resource_table_id, "",
                                                                        [this] { Finish(); });
        } else {
            Finish();
        }
        SpecialDialogManager::Instance().CheckAndDispDialog(
            SpecialDialogManager::TIMING_TYPE::LOGIN_BONUS_COUNT_IN_SHEET, day);
    });
}

void LoginBonusManager::Finish() {
    // Emptied before the call, so that it cannot run twice. The flag falls after it, so a
    // CheckLoginBonus from inside the callback starts no new chain.
    if (const std::function<void()> callback = std::exchange(onFinished, nullptr)) callback();
    isDuringLoginBonus = false;
}

DateTime LoginBonusManager::GetLastGetDate() {
    return SaveWrapper::GetDate(lastDateKey);
}

void LoginBonusManager::UpdateLastGetDate() {
    SaveWrapper::SetDateNow(lastDateKey);
}

int LoginBonusManager::GetGetCount() {
    return std::max(0, SaveWrapper::GetInt(countKey));
}

void LoginBonusManager::IncrementGetCount() {
    SaveWrapper::SetInt(countKey, GetGetCount() + 1);
}

int LoginBonusManager::GetSheetId() {
    return SaveWrapper::GetInt(sheetKey);
}

void LoginBonusManager::SetSheetId(int id) {
    SaveWrapper::SetInt(sheetKey, id);
}

void LoginBonusManager::DebugClearLastLoginBonusGetDate() {
    if (!Define::DEBUG_MODE()) return;
    SaveWrapper::ResetDate(lastDateKey);
    CheckLoginBonus();
}

void LoginBonusManager::DebugClearLastLoginBonusCount() {
    if (Define::DEBUG_MODE()) SaveWrapper::SetInt(countKey, 0);
}

void LoginBonusManager::DebugSetLoginBonusGetCountAnniversary() {
    if (!Define::DEBUG_MODE()) return;
    // The bonus run that follows adds one, which makes it the last day of the sheet.
    SaveWrapper::SetInt(countKey, LoginSheetMaster::daysPerSheet - 1);
    DebugClearLastLoginBonusGetDate();
}
