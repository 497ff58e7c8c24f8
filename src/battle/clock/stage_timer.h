#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/scene/singleton_component.h"

class LocalTimer;

/// The stage's clock, which stands still while any reason to pause is held, and the named countdowns of timed fights.
/// Reasons are not counted: one `Resume` frees a name however often it was held. Most callers want `StagePause`.
///
/// A countdown's progress goes into a working copy, which is committed once a second. Nothing here is saved.
class StageTimer final : public SingletonComponent<StageTimer> {
public:
    void Pause(const std::string& reason);
    void Resume(const std::string& reason);
    bool IsPause() const { return !pauseFlagList.empty(); }
    const std::set<std::string>& PauseReasons() const { return pauseFlagList; }
    /// The seconds of the device's clock that this frame counts for; 0 while paused.
    double GetDeltaTime() const;

    /// `isTempClear` discards the working copies of all countdowns.
    void SetRamainSec(const std::string& name, float seconds, bool isTempClear);
    /// Runs a countdown out; one that was never set stays unset.
    void ResetRamainSec(const std::string& name, bool isTempClear);
    void MinusRemainSec(const std::string& name, float seconds);
    /// The committed value, which may be up to a second old; 0 for a countdown that was never set.
    float GetRemainSec(const std::string& name) const;
    /// The current value.
    float GetRemainSecWithoutProgress(const std::string& name);
    /// Counts down by this frame's time, paused or not.
    float ForceProgressAndGetRemainSec(const std::string& name);
    /// Counts down by the stage's clock.
    float ProgressAndGetRemainSec(const std::string& name);
    /// Commits the working copies.
    void SaveTempRemainSec();

private:
    void OnCreate() override;
    void Update() override;
    void OnSuspend() override { SaveTempRemainSec(); }

    float Progress(const std::string& name, float seconds);

    Handle<LocalTimer> localTimer;
    std::set<std::string> pauseFlagList;
    std::map<std::string, float> remainSecSaveDict;
    std::map<std::string, float> tempRemainSecList;
    float tempSaveTimer = 0;
};
