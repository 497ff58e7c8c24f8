#pragma once

#include "engine/core/big_int.h"
#include "engine/tween/tween.h"
#include "engine/ui/widget.h"

class Box;
class Gauge;
class NumTextUpdater;

/// The enemy's HP: a bar with a number on it, and a pale bar that trails behind to show the last blows. As a
/// tournament's charge meter it fills instead, the pale bar running ahead, and each filling adds a mark beneath.
class HpGauge final : public Chainable<HpGauge, Widget> {
public:
    enum class Kind { Hp, Charge };

    explicit HpGauge(Kind kind);

    /// Moves from what it shows to that amount.
    void Show(const BigInt& amount, const BigInt& maximum);
    /// Fills both bars from empty.
    void PlayBossHpBarStartAnimation(const BigInt& amount, const BigInt& maximum, Seconds duration);
    /// Draws as many of the marks as fit.
    void AddStocks(const BigInt& count);

private:
    static Tween Slide(Gauge& bar, float share, Seconds length, Seconds delay = 0s);

    Kind kind;
    Handle<Gauge> mainBar;
    Handle<Gauge> paleBar;
    Handle<NumTextUpdater> currentHpText;
    Handle<Box> chargeStockContainer;
    Tween leading;
};
