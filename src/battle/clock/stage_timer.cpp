/*
 * Keeps the reasons that pause the stage's clock, and the named countdowns. Progress counts down
 * in tempRemainSecList, and SaveTempRemainSec moves the results into remainSecSaveDict about once
 * a second, on suspend and before a read of the current value. The setters write to the committed
 * map, so a working copy left in place would overwrite the new value at the next commit.
 */
#include "battle/clock/stage_timer.h"

#include <algorithm>

#include "foundation/time/local_timer.h"

namespace {

constexpr float commitIntervalSec = 1;

/// A countdown never rises, nor falls below 0.
float CountDown(float remaining, float seconds) {
    // The inner min guards against negative time: 10 left and -2 seconds passed stays 10, not 12.
    // The outer max stops 1 left and 3 passed at 0.
    return std::max(std::min(remaining - seconds, remaining), 0.f);
}

} // namespace

void StageTimer::OnCreate() {
    localTimer = LocalTimer::Create("LocalTimer");
    localTimer->isSuspendStop = true;
}

void StageTimer::Update() {
    // Uses the frame's own time and not the stage's clock, so commits go on during a pause.
    tempSaveTimer += Time::Delta();
    if (tempSaveTimer < commitIntervalSec) return;
    tempSaveTimer = 0;
    SaveTempRemainSec();
}

void StageTimer::Pause(const std::string& reason) {
    pauseFlagList.insert(reason);
    if (localTimer) localTimer->Pause();
}

void StageTimer::Resume(const std::string& reason) {
    pauseFlagList.erase(reason);
    // The clock runs again only when the last reason is gone: with two held, freeing one changes
    // nothing.
    if (localTimer && !IsPause()) localTimer->Resume();
}

double StageTimer::GetDeltaTime() const {
    return IsPause() ? 0 : localTimer->DeltaTime();
}

// Clearing hits the working copies of the other countdowns too, so their progress since the last
// commit is lost unless it is committed first.
void StageTimer::SetRamainSec(const std::string& name, float seconds, bool isTempClear) {
    remainSecSaveDict[name] = seconds;
    if (isTempClear) tempRemainSecList.clear();
}

void StageTimer::ResetRamainSec(const std::string& name, bool isTempClear) {
    if (remainSecSaveDict.contains(name)) remainSecSaveDict[name] = 0;
    if (isTempClear) tempRemainSecList.clear();
}

void StageTimer::MinusRemainSec(const std::string& name, float seconds) {
    // Reading the current value commits all the working copies, so the clearing that follows loses
    // no progress. With 30 committed and 29.4 in the working copy, taking off 5 stores 24.4.
    SetRamainSec(name, CountDown(GetRemainSecWithoutProgress(name), seconds), true);
}

float StageTimer::GetRemainSec(const std::string& name) const {
    const auto found = remainSecSaveDict.find(name);
    return found == remainSecSaveDict.end() ? 0 : found->second;
}

float StageTimer::GetRemainSecWithoutProgress(const std::string& name) {
    SaveTempRemainSec();
    return GetRemainSec(name);
}

float StageTimer::ForceProgressAndGetRemainSec(const std::string& name) {
    return Progress(name, Time::Delta());
}

float StageTimer::ProgressAndGetRemainSec(const std::string& name) {
    return Progress(name, static_cast<float>(GetDeltaTime()));
}

void StageTimer::SaveTempRemainSec() {
    for (const auto& [name, seconds] : tempRemainSecList) remainSecSaveDict[name] = seconds;
    tempRemainSecList.clear();
}

float StageTimer::Progress(const std::string& name, float seconds) {
    // The committed value is only the starting point when there is no working copy; later calls go
    // on from the copy until it is committed or cleared.
    float& remaining = tempRemainSecList.try_emplace(name, GetRemainSec(name)).first->second;
    return remaining = CountDown(remaining, seconds);
}
