#pragma once

#include <vector>

#include "app/dialogs/menu_dialog.h"
#include "app/panels/scroll_menu_panel.h"
#include "quests/quest/quest_master.h"

class HelpDialogButton;
class TicketGachaPanel;

/// The hard quests on offer, under the stamina and the ways to spend what they pay.
class HardQuestPanel final : public ScrollMenuPanel {
public:
    static constexpr const char* helpKey = "hard_quest";

    HardQuestPanel();

    void Refresh() override;
    void ShowFirstHelp();
    /// False when it was not showing.
    bool HideChampionGacha();

private:
    static void OnOmamoriButtonClick();
    void OnChampionGachaButtonClick();

    Handle<HelpDialogButton> help;
    Handle<TicketGachaPanel> championGachaPanel;
};

/// A quest's schedule of effects, with the present span picked out.
class DateEffectMenuDialog final : public MenuDialog {
public:
    static DateEffectMenuDialog& CreateInstance() { return Spawn<DateEffectMenuDialog>(); }

    void Show(const QuestMaster& quest, const std::vector<const QuestDateEffectMaster*>& spans);
};
