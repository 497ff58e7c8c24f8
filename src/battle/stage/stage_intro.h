#pragma once

#include <string>

#include "engine/ui/canvas.h"

/// The banner that announces a boss, a quest's battle or a hard quest. It opens across the screen beneath the enemy,
/// while the edges of the screen pulse in its colour, and destroys itself when it has closed.
class StageIntro final : public Canvas {
public:
    enum class Kind { Boss, Quest, HardQuest };

    StageIntro(Kind kind, std::string subtitle);

    Routine Play();

private:
    Handle<Widget> glare;
    Handle<Widget> band;
    Handle<Widget> emblem;
    Handle<Widget> headline;
    Handle<Widget> caption;
};

/// Says which of a quest's battles begins and how much time is left, then fades away.
class QuestBattleCountCanvas final : public Canvas {
public:
    static void Show(int currentCount, int maxCount, float remainSec);

    QuestBattleCountCanvas(int currentCount, int maxCount, float remainSec);

private:
    void OnStart() override;
};
