#pragma once

#include <string>
#include <vector>

#include "engine/ui/widget.h"
#include "quests/bounty/bounty_hunt.h"

class Box;
class Button;
class Label;

/// An open event in the bounty menu: its banner, the scores, the team's buttons, and a row for each wanted enemy.
/// Journeys find "#ranking", "#ranking_reward", "#team_reward", "#board", and "#wanted_0/battle" onward.
class BountyMenuContainer final : public Widget {
public:
    explicit BountyMenuContainer(const BountyMaster& event);

    /// For a player in a team. It announces the enemies that are new, and then fetches the team's score.
    void SetAvailableState(const std::vector<BountyUserMasterData>& enemies,
                           const std::vector<std::string>& hourEnemyNoticeKeyList, int currentScoreNum,
                           int currentTeamNo);
    void SetCantEnterState(int enterAvailableStage);
    void SetDefeatCount(int count);

private:
    Widget& Banner();
    Widget& Scores();
    Widget& Buttons();
    void ExecShowAddDialog(const std::vector<BountyUserMasterData>& enemies, std::size_t index);
    void SetTeamScore(int teamScore);

    const BountyMaster& bountyMaster;
    Handle<Label> currentTeamText;
    Handle<Label> selfScoreText;
    Handle<Label> defeatNumText;
    Handle<Label> teamScoreText;
    Handle<Widget> teamScoreContainer;
    Handle<Button> rankingButton;
    Handle<Button> bbsButton;
    Handle<Button> teamScoreRewardButton;
    Handle<Box> listContentNode;
};
