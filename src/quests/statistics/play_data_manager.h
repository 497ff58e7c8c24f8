#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/panels/panel_manager.h"
#include "engine/core/date_time.h"
#include "engine/core/named_enum.h"

class PlayDataPanel;
struct BanData;

/// The lifetime play statistics, and the STATUS panel that shows them. Counts gather in memory and reach the save every
/// half minute and when the scene or the app stops, so that a tap costs no write. The static readers see only what is
/// saved, and work in any scene.
class PlayDataManager final : public PanelManager<PlayDataManager, PlayDataPanel> {
public:
    /// The names are part of the save keys. `START_DATE` holds a date, and `LOGIN` counts calendar days.
    NAMED_MEMBER_ENUM(LOG_TYPE, ENEMY_NORMAL, ENEMY_METAL, ENEMY_GOLD, ENEMY_BOSS, BALL_NORMAL, BALL_CRITICAL, COIN,
                      VIDEO_BOX, INTERSTITIAL_BOX, SKILL, BOSS_BONUS_01, BOSS_BONUS_02, MAX_STAGE, PRESTAGE, PLAY_SEC,
                      START_DATE, ENEMY_RARE, LOGIN);

    static constexpr std::string_view LAST_LOGIN_TIME_KEY = "LAST_LOGIN_TIME_KEY";

    PlayDataManager();

    void AddLogData(LOG_TYPE type, int addNum);
    /// Saves what has gathered.
    void ExecSaveFlushAddLogData();

    static int GetLog(LOG_TYPE type);
    static void SetLog(LOG_TYPE type, int value);
    static void AttachAndSaveLog(LOG_TYPE type, int addNum);
    static void CheckAndUpdateLogMaxValue(LOG_TYPE type, int newValue);
    static std::string GetLogSaveKey(LOG_TYPE type);

    static int GetPlaySec() { return GetLog(LOG_TYPE::PLAY_SEC); }
    static int GetDefaultDungeonMaxStage() { return GetLog(LOG_TYPE::MAX_STAGE); }
    static DateTime GetStartDate();
    /// 0 during the first 24 hours.
    static int GetPlayDay();
    /// "25:01:01".
    static std::string GetPlayTimeText(int sec);
    static std::string GetPlayDayText(DateTime startDate);

    /// Counts today, unless it is counted already.
    static void CheckLoginCount();
    /// Makes the next check count a day.
    static void LoginCountReady();
    static void LoginCountAdd() { AttachAndSaveLog(LOG_TYPE::LOGIN, 1); }
    static void LoginCountReset();

    void UpdateMenuPanel() override;
    void GetBanDataList(std::function<void(const std::vector<BanData>&)> callback);
    static void OnShareButtonClick(std::string_view buttonName);

    // These do nothing outside the debug mode.
    static void DebugSetLog(LOG_TYPE type, int value);
    static void DebugSetStartDate(int passedDays);

private:
    void OnStart() override { GetStartDate(); }
    void Update() override;
    void OnDisable() override { ExecSaveFlushAddLogData(); }
    void OnSuspend() override { ExecSaveFlushAddLogData(); }
    void OnQuit() override { ExecSaveFlushAddLogData(); }

    std::map<LOG_TYPE, int> tempLogAddData;
    Seconds playSecCountTimer{};
    Seconds saveFlushTimer{};
};
