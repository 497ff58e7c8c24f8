#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/dialogs/menu_dialog.h"
#include "engine/routines/routine.h"

class PriceButton;

/// Offers a reward for sharing a picture of the battle, or for crystals. The opener pays and charges.
class ShareMenuDialog final : public MenuDialog {
public:
    enum class RESULT_TYPE { CANCEL, SHARE, CRYSTAL };

    ShareMenuDialog();
    static ShareMenuDialog& CreateInstance() { return Spawn<ShareMenuDialog>(); }

    ShareMenuDialog& SetRewardMoneyString(const std::string& reward);
    ShareMenuDialog& SetPrice(int crystals);
    /// The callback runs once.
    void Show(std::function<void(RESULT_TYPE)> callback);

    /// "cancel", "crystal", or where to share to.
    void OnButtonClick(std::string_view buttonName);
    bool HideByCloseButton() override;

private:
    Button& Wire(Button& button, std::string name);
    void AskForCrystals();
    void Share(std::string_view buttonName);
    void Finish(RESULT_TYPE result);

    Handle<Label> secondBodyText;
    Handle<PriceButton> crystalButton;
    int price = 0;
    bool hasShared = false;
    std::function<void(RESULT_TYPE)> resultCallback;
};
