#pragma once

#include <functional>

#include "app/dialogs/menu_dialog.h"
#include "foundation/wallet/game_money.h"

/// What a prestige would bring now, and what its extras cost in crystals.
struct PrestageOffer {
    GameMoney::TYPE rewardType = GameMoney::TYPE::NONE;
    int currentStage = 0;
    int baseNum = 0;
    int bonusPer = 0;
    int videoPer = 0;
    bool isAlreadySeeVideo = false;
    int sumNum = 0;
    int bonusCrystalNum = 0;
    int doublePrice = 0;
    int timeResetPrice = 0;
    double intervalSec = 0;
    double remainTimerSec = 0;
};

/// Shows the offer, lets the player choose where the next run starts, and reports one choice. It pays and spends
/// nothing itself.
class PrestageMenuDialog final : public MenuDialog {
public:
    /// The first three are the numbers of its buttons.
    enum class RESULT_TYPE { CANCEL, NORMAL, DOUBLE, TIME_RESET, VIDEO };

    static PrestageMenuDialog& CreateInstance() { return Spawn<PrestageMenuDialog>(); }

    PrestageMenuDialog& SetData(const PrestageOffer& offer);
    /// The callback also hears the prestige level to start from.
    void Show(std::function<void(RESULT_TYPE, int returnLv)> callback);

private:
    Widget& RewardTable(const PrestageOffer& offer);
    Widget& ReturnStageSection();
    Widget& CoolDownFooter(const PrestageOffer& offer);
    Widget& PrestageButtons(const PrestageOffer& offer, const std::string& rewardName);

    void UpdateReturnStageData();
    void SelectReturnLv(int lv);
    void OnVideoButtonClick();
    void Report(RESULT_TYPE result) { OnButtonClick(static_cast<int>(result)); }
    void ReportIfConfirmed(RESULT_TYPE result, int price, std::string_view bodyKey, std::string_view buttonKey);

    int returnStagePrestageLv = 0;
    Handle<Widget> returnStageContainer;
    Handle<Label> returnStageText;
    Handle<Button> minusButton;
    Handle<Button> plusButton;
};
