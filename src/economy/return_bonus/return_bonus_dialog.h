#pragma once

#include <functional>

#include "app/dialogs/menu_dialog.h"
#include "economy/return_bonus/return_bonus_manager.h"

/// Shows how much has gathered, and asks whether to take it as it is or to double the coins for crystals.
class ReturnBonusDialog final : public MenuDialog {
public:
    using RESULT = ReturnBonusManager::RESULT;

    explicit ReturnBonusDialog(const ReturnBonusManager::Offer& offer);

    /// The callback hears exactly one answer.
    void Show(std::function<void(RESULT)> claimCallback);
    /// Answers `CANCEL`.
    bool Hide() override;

private:
    void ConfirmDouble(int price);
};
