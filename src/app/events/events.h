#pragma once

#include <string>

#include "foundation/wallet/game_money.h"

// Everything that travels on the `NotificationManager`.

/// An amount in the wallet was saved; `VALUE` is the new amount.
struct OnGameMoneyChanged {
    GameMoney::TYPE TYPE;
    BigInt VALUE;
};

/// Follows the `OnGameMoneyChanged` of a spend; `VALUE` is the amount spent.
struct OnGameMoneyUsed {
    GameMoney::TYPE TYPE;
    BigInt VALUE;
};

/// Some of a material was added or used.
struct OnMaterialChanged {
    int ID;
};

/// The global menu opened a panel, such as "SERVANT".
struct OnGlobalMenuPanelShow {
    std::string PANEL_NAME;
};

/// One of the battle screen's own buttons was tapped: "CONFIG" or "RETURN_BONUS".
struct OnStageUIButtonClick {
    std::string BUTTON_NAME;
};

/// Which features are switched off was worked out anew.
struct OnSystemDisableDataUpdate {};
