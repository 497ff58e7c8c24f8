/*
 * Draws the enemy's HP, or a tournament's charge, as two stacked bars with a number and a row of
 * stock marks. Each `Show` sends one bar quickly to the new share and lets the other follow later,
 * so the gap between them shows the latest change.
 */
#include "battle/enemy/hp_gauge.h"

#include "engine/ui/ui.h"
#include "foundation/numbers/num_text_updater.h"

namespace {

constexpr Vec2 barSize{400, 32};
constexpr float stockSide = 22;
constexpr int stocksThatFit = 16;
constexpr Seconds leadLength = 0.1s;
constexpr Seconds trailDelay = 0.2s;
constexpr Seconds trailLength = 0.2s;

// Multiplies before the whole-number division: 1 of 3 becomes 333 steps, or 0.333. A share under a
// thousandth shows as 0, and the maximum must not be zero.
float ShareOf(const BigInt& amount, const BigInt& maximum) {
    constexpr int steps = 1000;
    return static_cast<float>((amount * steps / maximum).ToInt()) / steps;
}

} // namespace

HpGauge::HpGauge(Kind kind) : kind(kind) {
    Size(barSize.x, barSize.y);
    // Added first so that it lies behind the main bar.
    Add(paleBar = ui::Gauge(kind == Kind::Hp ? theme.gold : theme.white));
    Add(mainBar =
            ui::Gauge(kind == Kind::Hp ? theme.bad : theme.pink).Background({.padding = theme.gaugeTrack.padding}));
    Add(currentHpText = Make<NumTextUpdater>(theme.outlined).Named("hp").Size(barSize.x, barSize.y));
    Add(chargeStockContainer = ui::Row().Gap(theme.gapTiny).Pin(Anchor::Top, Anchor::Bottom, {0, -theme.gapHuge}));
}

void HpGauge::Show(const BigInt& amount, const BigInt& maximum) {
    const float share = ShareOf(amount, maximum);
    // The pale bar must be the longer one to be seen: it lags as HP falls, but leads as a charge
    // fills.
    Gauge& ahead = kind == Kind::Hp ? *mainBar : *paleBar;
    Gauge& behind = kind == Kind::Hp ? *paleBar : *mainBar;
    leading.Stop();
    leading = Slide(ahead, share, leadLength);
    // Earlier trails play on, or the bar would never move under a rain of blows.
    Slide(behind, share, trailLength, trailDelay);
    currentHpText->UpdateNum(amount, leadLength);
}

void HpGauge::PlayBossHpBarStartAnimation(const BigInt& amount, const BigInt& maximum, Seconds duration) {
    for (Gauge* bar : {mainBar.Get(), paleBar.Get()}) {
        bar->StopTasks();
        // Both bars fill from 0 at the same pace, so no trail shows.
        Slide(bar->SetValue(0), ShareOf(amount, maximum), duration);
    }
    currentHpText->SetNum(0);
    currentHpText->UpdateNum(amount, duration);
}

void HpGauge::AddStocks(const BigInt& count) {
    const int room = stocksThatFit - static_cast<int>(chargeStockContainer->Children().size());
    // With 14 marks shown, 5 new stocks add only 2; with no room left the loop does not run.
    for (int left = std::min(count.ToInt(), room); left > 0; --left) {
        Image& mark = chargeStockContainer->Add(ui::Icon("Sprite/ui/star", stockSide).Named("stock"));
        mark.scale = Vec2(3);
        Tween(mark).ScaleTo(1, 0.25s).Ease(Ease::OutBack);
    }
}

Tween HpGauge::Slide(Gauge& bar, float share, Seconds length, Seconds delay) {
    // Shared because both callbacks outlive this call. The start is read after the delay, so a
    // trail sets out from where the bar then stands.
    auto from = std::make_shared<float>();
    return Tween(bar)
        .Wait(delay)
        .Call([&bar, from] { *from = bar.Value(); })
        .Value(0, 1, length, [&bar, from, share](float progress) { bar.SetValue(std::lerp(*from, share, progress)); });
}
