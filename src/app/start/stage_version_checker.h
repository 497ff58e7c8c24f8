#pragma once

#include "engine/scene/singleton_component.h"

/// Runs the start scene's two gates again in the battle, when it opens and whenever the game returns from the
/// background. Quests, bounties and tournament battles are not disturbed.
class StageVersionChecker final : public SingletonComponent<StageVersionChecker> {
public:
    void ExecCheck();
    /// Until the server has answered, the battle may yet give way to the download screen.
    bool IsChecking() const { return !isCanCheck; }

private:
    void OnStart() override { ExecCheck(); }
    void OnResume() override { ExecCheck(); }

    void CheckContent();
    static void StopStageState();
    static void ResumeStageState();

    bool isCanCheck = true;
};
