#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/dialogs/menu_dialog.h"
#include "online/tournament/bracket.h"
#include "online/tournament/tournament_bonus.h"

class HeadBodyTextContainer;

/// Asks whether to join a servant's block for the round.
class TournamentSelectMagusDialog final : public MenuDialog {
public:
    void Show(int roundId, int servantId, std::function<void()> onJoin);
};

/// Every match of a round, with its scores.
class TournamentStatusDialog final : public MenuDialog {
public:
    void Show(int tournamentId, int roundId, const std::vector<Bracket::Match>& matches);
};

/// Chooses how much magic and how many boosters a battle is to use, and shows what that does to its score. Journeys
/// find "#magic_plus", "#magic_minus", "#booster_plus" and "#booster_minus".
class TournamentPrepareDialog final : public MenuDialog {
public:
    explicit TournamentPrepareDialog(TournamentBonus bonus) : bonus(bonus) {}

    void Show(int magicCount, int boosterLimit, int boostersHeld, int baseDps,
              std::function<void(int magic, int booster)> onOk);

private:
    /// A number between two buttons.
    struct Stepper {
        int least = 0;
        int most = 0;
        int value = 0;
        Handle<Button> minus;
        Handle<Label> count;
        Handle<Button> plus;
    };

    Widget& StepperCard(Stepper& stepper, const std::string& id, std::string heading, Widget& stock);
    void UpdateUI();

    TournamentBonus bonus;
    Stepper magic{.least = 1, .value = 1};
    Stepper booster;
    Handle<HeadBodyTextContainer> _magicBonus;
    Handle<HeadBodyTextContainer> _boosterBonus;
};

/// How the match of the player's block ended. The callback runs whichever way it is closed.
class TournamentRoundResultDialog final : public MenuDialog {
public:
    void Show(int tournamentId, int myTeamId, const Bracket::Match& match, std::function<void()> callback);
};

/// What a battle scored, with a star for each time that it filled the meter.
class TournamentBattleResultDialog final : public MenuDialog {
public:
    void Show(int servantId, std::string score, int stockCount, std::function<void()> callback);
};
