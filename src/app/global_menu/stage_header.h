#pragma once

#include <map>
#include <string>

#include "engine/ui/canvas.h"
#include "foundation/wallet/game_money.h"

class AttentionBadge;

/// The top of the battle screen: the coin, relic and crystal counters, and the settings button. The relic and crystal
/// counters appear when the player first has some, and stay for good. It is `GlobalMenuManager::Instance().Header()`.
class StageHeader final : public Canvas {
public:
    StageHeader();

    /// Where in the world that currency's icon is, shown yet or not: what its pickups fly to. A currency without a
    /// counter has the settings button, behind which the player's other belongings are listed.
    Vec2 CounterPosition(GameMoney::TYPE currency);
    AttentionBadge& SettingsMark() { return *settingsMark; }

    /// Whether the currency's counter has been revealed.
    static bool GetHeaderFlag(GameMoney::TYPE currency);
    static void SetHeaderFlag(GameMoney::TYPE currency);
    static std::string GetHeaderFlagName(GameMoney::TYPE currency);

private:
    void OnCreate() override;
    Widget& Counter(GameMoney::TYPE currency);
    void Reveal(GameMoney::TYPE currency);

    std::map<GameMoney::TYPE, Handle<Widget>> counters;
    Handle<Widget> settingsButton;
    Handle<AttentionBadge> settingsMark;
};
