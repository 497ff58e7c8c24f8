#pragma once

#include <string>

#include "app/dialogs/menu_dialog.h"

struct ScoreRewardTableMaster;

/// What each score of a list pays, with a tick on those paid already.
class ScoreAchievedRewardMenuDialog : public MenuDialog {
public:
    static ScoreAchievedRewardMenuDialog& CreateInstance() { return Spawn<ScoreAchievedRewardMenuDialog>(); }

    /// `keyString` names the text whose [p1] is the score; without one the score stands alone.
    void Show(int scoreRewardTableId, std::string title, std::string description, const std::string& keyString,
              int rewardAlreadyGetScore);
};

/// The same for a bounty team's points.
class ScoreRewardMenuDialog final : public ScoreAchievedRewardMenuDialog {
public:
    static ScoreRewardMenuDialog& CreateInstance() { return Spawn<ScoreRewardMenuDialog>(); }

    void Show(int scoreRewardTableId, int rewardAlreadyGetScore, std::string title, std::string description);
    static std::string GetScoreTextString(const ScoreRewardTableMaster& row);
};
