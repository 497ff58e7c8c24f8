/*
 * Decides when the next box is due. Advance takes the seconds gone by and names a kind or nothing,
 * but it does not count the box, so the caller has to report with Add when one appears and Remove
 * when it goes. Those reports reset the timers and keep the counts that hold back further boxes.
 * The video timer and two dates are saved, so they outlast a session.
 */
#include "battle/boxes/box_pacing.h"

#include <algorithm>

#include "engine/core/random.h"
#include "foundation/save/save_wrapper.h"

namespace {

using enum AD_BOX_TYPE;

constexpr std::string_view VIDEO_BOX_TIMER_SAVE_KEY = "VIDEO_BOX_TIMER_SAVE_KEY";
constexpr std::string_view SHARE_BOX_POP_DATE_SAVE_KEY = "SHARE_BOX_POP_DATE_SAVE_KEY";
constexpr std::string_view LAST_SP_VIDEO_BOX_USE_DATE_SAVE_KEY = "LAST_SP_VIDEO_BOX_USE_DATE_SAVE_KEY";

constexpr float timerSaveIntervalSec = 10;
constexpr int specialBoxPer = 20;

bool IsADayPast(std::string_view dateKey) {
    // A full 24 hours since the saved moment, not a change of calendar day.
    return SaveWrapper::GetPassedSec(dateKey) >= Seconds(24h).count();
}

bool IsVideo(AD_BOX_TYPE type) {
    return type == VIDEO_NORMAL || type == VIDEO_SPECIAL;
}

} // namespace

std::optional<AD_BOX_TYPE> BoxPacing::Advance(float seconds, Stage stage) {
    if (videoBoxObjNum == 0) AdvanceVideoTimer(seconds);
    if (interstitialBoxObjNum == 0) interstitialBoxTimer += seconds;

    // Comes after the timers, so they go on filling during a time battle, and a box that falls due
    // then can appear right after it.
    if (GetAdBoxObjNum() > 0 || stage.isTimeBattle) return std::nullopt;
    // The order sets the priority when several are due. Waiting for a revenge holds back the video
    // boxes alone.
    if (videoBoxTimer >= videoPopIntervalSec && !stage.isWaitingRevenge) return ChooseVideoBox("random");
    if (CanPopNoAdBox()) return NO_AD;
    if (interstitialBoxTimer >= interstitialBoxInterval) return INTERSTITIAL;
    return std::nullopt;
}

void BoxPacing::Add(AD_BOX_TYPE type) {
    ++CountOf(type);
    if (IsVideo(type)) {
        videoBoxTimer = 0;
        // Saved at once, so a restart does not bring back the full timer and another box with it.
        SaveVideoTimer();
    }
    if (type == INTERSTITIAL) interstitialBoxTimer = 0;
    if (type == SHARE) SaveWrapper::SetDateNow(SHARE_BOX_POP_DATE_SAVE_KEY);
    if (type == NO_AD) hasNoadBoxStock = false;
}

void BoxPacing::Remove(AD_BOX_TYPE type, bool isTap) {
    CountOf(type) = std::max(0, CountOf(type) - 1);
    if (IsVideo(type)) {
        hasNoadBoxStock = true;
        videoBoxTimer = 0;
    }
    // A special box that timed out does not start the day's wait; only one that was pressed does.
    if (type == VIDEO_SPECIAL && isTap) SaveWrapper::SetDateNow(LAST_SP_VIDEO_BOX_USE_DATE_SAVE_KEY);
    if (type == INTERSTITIAL) interstitialBoxTimer = 0;
}

AD_BOX_TYPE BoxPacing::ChooseVideoBox(std::string_view type) {
    if (type == "normal") return VIDEO_NORMAL;
    if (type == "special") return VIDEO_SPECIAL;
    const bool isLucky = Random::Instance().Range(0, 100) < specialBoxPer;
    // Luck alone is not enough: within a day of the last special box used, a lucky draw still
    // gives a normal one.
    return isLucky && IsADayPast(LAST_SP_VIDEO_BOX_USE_DATE_SAVE_KEY) ? VIDEO_SPECIAL : VIDEO_NORMAL;
}

bool BoxPacing::IsShareBoxDue() {
    return IsADayPast(SHARE_BOX_POP_DATE_SAVE_KEY);
}

int& BoxPacing::CountOf(AD_BOX_TYPE type) {
    if (IsVideo(type)) return videoBoxObjNum;
    return type == INTERSTITIAL ? interstitialBoxObjNum : type == SHARE ? shareBoxObjNum : noAdBoxCount;
}

void BoxPacing::AdvanceVideoTimer(float seconds) {
    // The first call picks up the saved timer, and the optional then marks it as loaded.
    if (!tempVideoBoxTimerSavedValue)
        tempVideoBoxTimerSavedValue = videoBoxTimer = SaveWrapper::GetFloat(VIDEO_BOX_TIMER_SAVE_KEY);
    videoBoxTimer += seconds;
    // Writes only after 10 more seconds: loaded at 40, the timer is next saved at 50.
    if (videoBoxTimer >= *tempVideoBoxTimerSavedValue + timerSaveIntervalSec) SaveVideoTimer();
}

void BoxPacing::SaveVideoTimer() {
    SaveWrapper::SetFloat(VIDEO_BOX_TIMER_SAVE_KEY, videoBoxTimer);
    tempVideoBoxTimerSavedValue = videoBoxTimer;
}
