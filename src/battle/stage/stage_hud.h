#pragma once

#include "engine/ui/canvas.h"

class HpGauge;
class Label;
class RevengeObjBox;
class TimerGauge;
struct BattleMode;

/// What the stage loop shows over the upper half of the battle: the title and the gauges, and in their place the
/// revenge panel or the end of the dungeon. It only shows what it is told.
class StageHud final : public Canvas {
public:
    explicit StageHud(const BattleMode& mode);

    /// Empty for no title. A boss's name goes on a second line.
    void SetTitle(std::string title, const std::string& bossName = {});
    HpGauge& Hp() { return *hpBox; }
    TimerGauge& Timer() { return *timerBox; }
    void SetBarVisibility(bool shown);
    void SetTimerVisibility(bool shown);
    void ShowHardQuestTime(float remaining);
    void ShowStoryRemain(int stages);
    /// The box that only the default dungeon has.
    void ShowDungeonInfo(int bestStage);

    /// Drops the verdict onto the enemy and lifts it to the top.
    Routine PlayLoseTitle(std::string verdict);
    void SetWaitingRevangeStageState(bool waiting);
    /// The same with its opening motion.
    void OpenRevengeBox();
    void ShowUpperCover();
    void ShowDungeonClear(std::string message);

private:
    void LateUpdate() override;

    Handle<Label> enemyTitle;
    Handle<HpGauge> hpBox;
    Handle<TimerGauge> timerBox;
    Handle<Label> hardQuestTimer;
    /// The small boxes at the right edge.
    Handle<Widget> notes;
    Handle<Widget> defaultDungeonInfoBoxObj;
    Handle<Label> bestStageText;
    Handle<Widget> storyRemainBox;
    Handle<Label> storyRemainText;
    Handle<Widget> upperCover;
    Handle<Label> revengeTitle;
    Handle<RevengeObjBox> revengeBox;
    Handle<Widget> dungeonClear;
};
