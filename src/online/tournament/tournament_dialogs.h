#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/dialogs/menu_dialog.h"
#include "online/tournament/bracket.h"
#include "online/tournament/tournament_bonus.h"

class HeadBodyTextContainer;
class MagicIcons;
class SdCharacterIcon;
class ServantSelectButton;
class TournamentVsView;

/// Asks whether to join a servant's block for the round.
class TournamentSelectMagusDialog final : public MenuDialog {
public:
    void Show(int roundId, int servantId, std::function<void()> onJoin);

private:
    Handle<Label> _descriptionText;
    Handle<Label> _teamTitle;
    Handle<ServantSelectButton> _icon;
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
    /// A number between a minus and a plus button, each of which moves it by its step.
    Widget& StepperCard(const std::string& id, std::string heading, Widget& stock, Handle<Button>& minus,
                        Handle<Label>& count, Handle<Button>& plus, void (TournamentPrepareDialog::*step)(int));
    void StepPower(int step);
    void StepBooster(int step);
    void UpdateUI();

    TournamentBonus bonus;
    Handle<Button> _magicPlus;
    Handle<Button> _magicMinus;
    Handle<Button> _boosterPlus;
    Handle<Button> _boosterMinus;
    Handle<Label> _boosterCount;
    Handle<Label> _magicCount;
    Handle<Label> _boosterCurrent;
    Handle<HeadBodyTextContainer> _dpsValue;
    Handle<HeadBodyTextContainer> _matchBonus;
    Handle<HeadBodyTextContainer> _timeBonus;
    Handle<HeadBodyTextContainer> _boosterBonus;
    Handle<HeadBodyTextContainer> _magicBonus;
    Handle<MagicIcons> _magicContainer;
    int _consumePower = 1;
    int _consumeBooster = 0;
    int _maxMagic = 0;
    int _maxBooster = 0;
};

/// How the match of the player's block ended. The callback runs whichever way it is closed.
class TournamentRoundResultDialog final : public MenuDialog {
public:
    void Show(int tournamentId, int myTeamId, const Bracket::Match& match, std::function<void()> callback);

private:
    Handle<Label> _teamText;
    Handle<TournamentVsView> _vsView;
};

/// What a battle scored, with a star for each time that it filled the meter.
class TournamentBattleResultDialog final : public MenuDialog {
public:
    void Show(int servantId, std::string score, int stockCount, std::function<void()> callback);

private:
    Handle<SdCharacterIcon> _sdParent;
    Handle<Box> _container;
    Handle<Label> _score;
};
