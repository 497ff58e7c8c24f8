#pragma once

#include "app/dialogs/menu_dialog.h"

/// Suggests a prestige to a player who keeps losing to the same boss.
class PrestageTutoMenuDialog final : public MenuDialog {
public:
    /// The answer of a player who wants to see the prestige dialog.
    static constexpr int showPrestage = 2;

    PrestageTutoMenuDialog();
    static PrestageTutoMenuDialog& CreateInstance() { return Spawn<PrestageTutoMenuDialog>(); }
};
