#pragma once

#include "engine/ui/widget.h"

class Gauge;
class Label;

/// A boss's countdown: a slim bar that reddens and beats towards the end, with the two quick-kill times marked on it.
class TimerGauge final : public Chainable<TimerGauge, Widget> {
public:
    TimerGauge();

    void Show(float remaining, int limitSec);
    void CountUp(int limitSec, Seconds length);
    void UpdateTimerBonusLinePos(int limitSec, bool isShown);

private:
    Handle<Gauge> bar;
    Handle<Label> seconds;
    std::vector<Handle<Widget>> bonusLines;
    int lastBeat = 0;
};
