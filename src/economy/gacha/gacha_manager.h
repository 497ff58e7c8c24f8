#pragma once

#include <functional>

#include "app/panels/panel_manager.h"
#include "economy/gacha/credit_gacha.h"
#include "economy/gacha/gacha_check.h"
#include "economy/gacha/gacha_ledger.h"
#include "engine/routines/routine.h"

class GachaPanel;
class ScrollMenuPanel;

/// The gacha in the battle scene: its menu, the banners of every other screen that offers one, and the way from a tap
/// on a draw button to the closing of the result. What needs no scene is static, and comes from its other bases.
class GachaManager final : public PanelManager<GachaManager, GachaPanel>,
                           public GachaDraw,
                           public GachaLedger,
                           public CreditGacha,
                           public GachaCheck {
public:
    using Action = std::function<void()>;

    GachaManager();

    /// Empty while the gacha is switched off.
    GachaList GetAvailableGachaList(std::string_view type) const;
    /// Adds a banner for each gacha to a panel, which the caller has emptied. `exec` runs as soon as a draw is made,
    /// and `exit` when the player leaves its result; either may be empty.
    static void SetMenuPanelGachaList(const GachaList& gachas, ScrollMenuPanel& panel, const Action& exit,
                                      const Action& exec = {});
    void UpdateMenuButtonMark();
    void OnTradeCenterEnterButtonClick();

    /// Does nothing unless the tutorial gacha is on offer.
    void ShowTutorialGachaPanel(int gachaId);
    bool IsTutorialGachaOpened() const;
    void HideTutorialGachaPanel();

    /// Asks, then draws, charges and shows the result.
    void OnGachaButtonClick(const GachaMaster& gacha, const GachaMenuMaster& button, Action exit, Action exec);
    /// Shows the last preview's result again.
    void OnCreditBackupButtonClick(const GachaMaster& gacha, Action exit, Action exec);

    /// False until the stage loop has said what is switched off.
    bool isGachaAvailable = false;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnSystemDisableDataUpdate();

    void Play(const GachaMaster& gacha, const GachaMenuMaster& button, const Action& exit, const Action& exec);
    Routine ExecGachaAnimation(const GachaMaster* gacha, GachaResults results, Action continuation);

    Handle<ScrollMenuPanel> tutorialGachaPanel;
};
