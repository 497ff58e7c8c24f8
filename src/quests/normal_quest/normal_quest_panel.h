#pragma once

#include <functional>

#include "app/dialogs/menu_dialog.h"
#include "app/panels/scroll_menu_panel.h"
#include "quests/quest/quest_master.h"

/// The quests whose dates are open, each with a door that is lit on its weekdays. Journeys find "#quest_<id>/enter".
class NormalQuestPanel final : public ScrollMenuPanel {
public:
    NormalQuestPanel();

    void Refresh() override;
};

/// A quest's levels with their rewards. Journeys find "#level_<n>/enter".
class QuestLevelMenuDialog final : public MenuDialog {
public:
    QuestLevelMenuDialog() : MenuDialog(SIZE::LARGE) {}
    static QuestLevelMenuDialog& CreateInstance() { return Spawn<QuestLevelMenuDialog>(); }

    /// The levels up to one above the best cleared can be chosen, which closes the dialog.
    void Show(const QuestMaster& quest, const QuestLevelMasterManager::List& levels, int currentQuestLevel,
              std::function<void(const QuestLevelMaster&)> callback);
};
