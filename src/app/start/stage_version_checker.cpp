/*
 * Repeats the version check and then the content check during a dungeon battle, and pauses the
 * battle when either finds an update. `isCanCheck` is false while the two run, which keeps a
 * second round from starting.
 */
#include "app/start/stage_version_checker.h"

#include "app/ads/ad_manager.h"
#include "app/download/asset_bundle_manager.h"
#include "battle/clock/stage_pause.h"
#include "battle/stage/battle_mode.h"
#include "foundation/version/version_checker.h"

namespace {
constexpr const char* pauseReason = "STAGE_VERSION_CHECKER";
}

void StageVersionChecker::ExecCheck() {
    if (!isCanCheck || !BattleHost::Instance().CurrentMode().IsDungeon()) return;
    // Lifts the hold of an earlier round, so that a player who has updated meanwhile can play on;
    // the new answer sets it again if needed.
    ResumeStageState();
    isCanCheck = false;
    VersionChecker::Instance().CheckVersion(Guard([this](VersionChecker::RESULT_TYPE version) {
        if (version != VersionChecker::RESULT_TYPE::VERSION_UP) return CheckContent();
        StopStageState();
        isCanCheck = true;
    }));
}

void StageVersionChecker::CheckContent() {
    AssetBundleManager::Instance().CheckAssetVersion(Guard([this](AssetBundleManager::RESULT_TYPE content) {
        // Comes before the early return, so that up-to-date content also allows the next round.
        isCanCheck = true;
        if (content != AssetBundleManager::RESULT_TYPE::VERSION_UP) return;
        StopStageState();
        AdManager::Instance().HideBanner();
        AssetBundleManager::Instance().StartDownloadAssetBundle(SceneManager::FROM_TYPE::STAGE);
    }));
}

void StageVersionChecker::StopStageState() {
    StagePause::Hold(pauseReason, StagePause::panel);
}

void StageVersionChecker::ResumeStageState() {
    StagePause::Release(pauseReason);
}
