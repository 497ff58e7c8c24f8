/*
 * Lays out the currency counters and the settings button, and brings a hidden counter in when its
 * currency first changes. The constructor settles what shows at the start from the saved flags and
 * the wallet; afterwards `OnGameMoneyChanged` leads to `Reveal`. `counters` holds just the
 * currencies that have a counter here: `Reveal` ignores any other, and `CounterPosition` answers
 * it with the settings button.
 */
#include "app/global_menu/stage_header.h"

#include "app/widgets/currency_pill.h"
#include "app/widgets/marks.h"
#include "battle/clock/stage_button_listener.h"
#include "engine/tween/tween.h"
#include "foundation/layers.h"
#include "foundation/save/save_wrapper.h"

namespace {

using enum GameMoney::TYPE;

constexpr int overThePanels = 1;
constexpr float headerHeight = 88;
constexpr float coinCounterWidth = 214;
constexpr float smallCounterWidth = 160;
constexpr float counterHeight = 52;

} // namespace

StageHeader::StageHeader() : Canvas({layers::menu_ui, overThePanels}) {
    settingsButton =
        ui::IconButton("Sprite/ui/menu").Named("CONFIG").With(settingsMark = ui::AttentionBadge()).OnClick([] {
            StageButtonListener::OnButtonClick("CONFIG");
        });
    // Relics and crystals show from the first time the player has some.
    Widget& headerRelicContainer = Counter(RELIC);
    Widget& headerCrystalContainer = Counter(IAP_ITEM);
    Add(ui::Row(Counter(MONEY), headerRelicContainer, headerCrystalContainer, settingsButton)
            .Gap(theme.gapSmall)
            .Background(theme.topBar)
            .Height(headerHeight)
            .At(Anchor::Top)
            .FillWidth());
}

Widget& StageHeader::Counter(GameMoney::TYPE currency) {
    Widget& counter = ui::CurrencyPill(currency)
                          .Named(std::string(EnumName(currency)))
                          .Size(currency == MONEY ? coinCounterWidth : smallCounterWidth, counterHeight);
    // Coins show from the start. For the others, the flag keeps a revealed counter in place after
    // the player has spent the last of that currency.
    counter.visible = currency == MONEY || GetHeaderFlag(currency) || GameMoney::IsHave(1, currency);
    counters[currency] = counter;
    return counter;
}

void StageHeader::OnCreate() {
    NotificationManager::Regist<OnGameMoneyChanged>(*this, [this](const auto& change) { Reveal(change.TYPE); });
}

void StageHeader::Reveal(GameMoney::TYPE currency) {
    const auto found = counters.find(currency);
    // Changes to a counter already on show end here, so the flag is written and the fade played
    // only for a hidden one.
    if (found == counters.end() || found->second->visible) return;
    // Saved before the fade starts, so leaving the scene halfway through it does not lose the
    // reveal.
    SetHeaderFlag(currency);

    Widget& counter = *found->second;
    counter.visible = true;
    // Made transparent in the same step as visible, or it could flash at full strength before the
    // fade begins.
    counter.alpha = 0;
    // The counter stops its own tweens whenever it starts to roll.
    Tween(*this).Value(0, 1, 0.3s, [&counter](float alpha) { counter.alpha = alpha; });
}

Vec2 StageHeader::CounterPosition(GameMoney::TYPE currency) {
    // Widgets get their places from the layout, so it is brought up to date first; a position
    // asked for right after a change could otherwise be an old one.
    ForceLayout();
    const auto found = counters.find(currency);
    return found == counters.end() ? settingsButton->WorldPosition()
                                   : found->second->GetInChildren<Image>()->WorldPosition();
}

bool StageHeader::GetHeaderFlag(GameMoney::TYPE currency) {
    return SaveWrapper::GetBool(GetHeaderFlagName(currency));
}

void StageHeader::SetHeaderFlag(GameMoney::TYPE currency) {
    SaveWrapper::SetBool(GetHeaderFlagName(currency), true);
}

// The result is a key in the save, such as "HEADER_CONTAINER_FLAG_NAMERELIC". Changing the prefix
// or the enum's names would make existing saves forget which counters were revealed.
std::string StageHeader::GetHeaderFlagName(GameMoney::TYPE currency) {
    return "HEADER_CONTAINER_FLAG_NAME" + std::string(EnumName(currency));
}
