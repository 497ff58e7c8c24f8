/*
 * Draws the time left as a bar and a number, both set from outside through Show, and keeps no
 * clock of its own. CountUp fills the same bar and number by a tween, and the next Show takes them
 * back. The bonus marks are placed separately, for a given limit.
 */
#include "battle/stage/timer_gauge.h"

#include "battle/stage/quick_kill_bonus.h"
#include "engine/core/number_text.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"

namespace {

constexpr float barLength = 279;
constexpr float barHeight = 16;
constexpr Vec2 textSize{64, 30};
constexpr Vec2 lineSize{4, 22};
constexpr float urgentSec = 5;

} // namespace

TimerGauge::TimerGauge() {
    // The clock's cell is as wide as the seconds label, which keeps the bar in the middle of the
    // row.
    Add(ui::Row(ui::Row(ui::Icon("Sprite/ui/clock", theme.iconTiny)).JustifyItems(Justify::End).Width(textSize.x),
                bar = ui::Gauge(theme.sky).Size(barLength, barHeight),
                seconds = ui::Label(theme.outlined).Named("seconds").Size(textSize.x, textSize.y))
            .Gap(theme.gapSmall));
    // The order is that of the quick-kill table: the gold line marks its first row and the white
    // line its second.
    for (const Color ink : {theme.gold, theme.white}) {
        bonusLines.emplace_back(bar->Add(ui::Stack()
                                             .Background(theme.rounded.Tinted(ink))
                                             .Padding(0)
                                             .Size(lineSize.x, lineSize.y)
                                             .At(Anchor::Center)));
    }
}

void TimerGauge::Show(float remaining, int limitSec) {
    // A count-up still running would write over the values set below.
    StopTasks();
    const bool urgent = remaining <= urgentSec;
    bar->SetValue(remaining / static_cast<float>(limitSec)).barColor = urgent ? theme.bad : theme.sky;
    seconds->SetText(FixedText(remaining, 1)).Tint(urgent ? theme.bad : theme.white);
    const int beat = CeilToInt(remaining);
    // The exchange comes first, so the beat is remembered even while nothing is urgent. Going from
    // 4.1 to 3.9 changes the beat from 5 to 4 and punches once; further frames down to 3.1 do not.
    if (std::exchange(lastBeat, beat) != beat && urgent) Tween(seconds).PunchScale(0.5f, 0.3s, 1);
}

void TimerGauge::CountUp(int limitSec, Seconds length) {
    bar->SetValue(0).barColor = theme.sky;
    seconds->SetText("").Tint(theme.white);
    Tween(*this).Value(0, 1, length, [this, limitSec](float share) {
        bar->SetValue(share);
        seconds->SetText(FixedText(share * static_cast<float>(limitSec), 1));
    });
}

void TimerGauge::UpdateTimerBonusLinePos(int limitSec, bool isShown) {
    for (std::size_t i = 0; i < bonusLines.size(); ++i) {
        const float used =
            static_cast<float>(quickKillBonuses[i].withinSec) / static_cast<float>(std::max(limitSec, 1));
        // The bar empties towards the left, so time used is measured from its right end, with 0 at
        // the centre. For 10 seconds of 30, x is 279 * (0.5 - 1/3) = 46.5. A time beyond the limit
        // stops at the left end, -139.5.
        bonusLines[i]->Active(isShown).position.x = barLength * (0.5f - std::min(used, 1.f));
    }
}
