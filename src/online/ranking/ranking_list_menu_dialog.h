#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/dialogs/menu_dialog.h"
#include "online/ranking/ranking_manager.h"

/// A leaderboard, and how it is presented.
struct Leaderboard {
    /// Fetches it and shows it. The dialog's tabs and a profile edit fetch it again.
    void Open(RankingManager::RANKING_POS_TYPE rankPosType = RankingManager::RANKING_POS_TYPE::TOP) const;

    std::string rankingType;
    int typeId = 0;
    /// Without one, the event's current edition.
    std::optional<int> year;
    std::string title;
    std::string subText;
    /// The text whose [p1] is the score.
    std::string scorePrefixKey;
    bool isDispTimeText = true;
};

/// One page of a leaderboard under the player's own row, which opens the profile editor. Another player's row opens
/// their profile. Journeys find "#own_row", "#row_0" onward, "#tab0" (top) and "#tab1" (self).
class RankingListMenuDialog final : public MenuDialog {
public:
    using RANKING_POS_TYPE = RankingManager::RANKING_POS_TYPE;

    RankingListMenuDialog();
    static RankingListMenuDialog& CreateInstance() { return Spawn<RankingListMenuDialog>(); }

    /// To change tabs or show an edited profile, the dialog closes and asks `reloadCallback` for a new one.
    void Show(std::string titleString, std::string subString, const ServerRankingData& serverRankingData,
              bool isDispTimeText, RANKING_POS_TYPE currentRankType, const std::string& scorePrefixKey,
              std::function<void(RANKING_POS_TYPE)> reloadCallback);

private:
    void AddRows(const ServerRankingData& page, bool isDispTimeText, const std::string& scorePrefixKey);
    void OnTabButtonClick(RANKING_POS_TYPE tabType);
    void Reload();

    RANKING_POS_TYPE currentTab = RANKING_POS_TYPE::TOP;
    std::function<void(RANKING_POS_TYPE)> reload;
};
