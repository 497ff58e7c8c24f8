/*
 * Shows a stamina count and reports its changes. The bar rewrites its hearts and texts from the
 * current count on each late update. The watch polls once a second and calls its owner when the
 * count differs from the one it last told.
 */
#include "quests/stamina/stamina_bar.h"

#include "foundation/master/text.h"
#include "foundation/time/disp_time_string.h"

namespace {

constexpr Seconds watchInterval = 1s;

} // namespace

StaminaBar::StaminaBar(Stamina shown) : stamina(std::move(shown)) {
    Box& row = ui::Row().Gap(theme.gapTiny);
    for (int i = 0; i < stamina.max; ++i) hearts.emplace_back(row.Add(ui::Icon("Sprite/quest/life", theme.iconSmall)));
    Add(ui::Inset(
        ui::Row(row, lifeText = ui::Label(theme.number), ui::Spacer(), recoverText = ui::Label(theme.small))));
}

void StaminaBar::UpdateMenuLifeText() {
    const int life = stamina.Current();
    // With 3 of 5 units, hearts 0 to 2 are white and hearts 3 and 4 dimmed.
    for (int unit = 0; const Handle<Image>& heart : hearts) heart->Tint(unit++ < life ? theme.white : theme.dimmed);
    lifeText->SetText(Text("UI_QUEST_LIFE_NUM", life, stamina.max));
    recoverText->SetText(life >= stamina.max
                             ? ""
                             : Text("UI_QUEST_LIFE_RECOVER_TIME",
                                    DispTimeString::GetFullTimeDispStringFromSec(stamina.TimeToNext().count())));
}

void StaminaWatch::OnStart() {
    Watch();
}

Routine StaminaWatch::Watch() {
    // No count of zero or more equals -1, so the first pass reports even an empty stamina.
    for (int told = -1;;) {
        if (const int life = stamina.Current(); life != told) {
            told = life;
            onChange();
        }
        co_await watchInterval;
    }
}
