#pragma once

#include <string>

#include "app/panels/menu_panel.h"

class BracketView;
class HeadBodyTextContainer;
class MagicIcons;
class TournamentVsView;
struct TournamentMaster;

/// The tournament's panel. Under the banner it shows the bracket until the player has joined a block for the round,
/// and from then on that block's match. It changes only when its manager says so.
class TournamentView final : public MenuPanel {
public:
    TournamentView();

    /// While no tournament is known.
    void SetNotOpenView(std::string message);
    void SetDefaultView(const TournamentMaster& master) { ResetView(master, 0); }
    void SetBlockSelectView(const TournamentMaster& master, int roundId);
    void SetRoundView(const TournamentMaster& master, int roundId);
    void UpdatePower(int tournamentId, int roundId);

    /// What a leader says while ahead or behind.
    static std::string GetSerif(int servantId, bool superiority);

private:
    Widget& Banner();
    Widget& BracketSection();
    Widget& RoundSection();
    Widget& ListButtons();
    void ResetView(const TournamentMaster& master, int roundId);
    void SetTitleText(const TournamentMaster& master, int roundId);

    Handle<Widget> _notOpen;
    Handle<Label> notOpenText;
    Handle<Widget> body;
    Handle<Widget> tournamentButtons;

    Handle<Image> _titleBanner;
    Handle<Label> _titleText;
    Handle<Label> _dateText;

    Handle<Widget> _bracketContainer;
    Handle<BracketView> bracket;
    Handle<Label> _infoText;

    Handle<Widget> _statusContainer;
    Handle<TournamentVsView> _vsStatusView;
    Handle<HeadBodyTextContainer> bonus;
    Handle<MagicIcons> _magicContainer;
    Handle<Label> _timeToRecvoer;

    Handle<Button> _tournamentStatusButton;
    Handle<Button> _bbsButton;
    Handle<Button> _roundRankingButton;
    Handle<Button> _roundRewardListButton;
};
