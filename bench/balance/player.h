#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "drive/driver.h"
#include "support/temp_folder.h"
#include "support/test_server.h"

class Widget;

/// When a player first reached each step of the climb, in minutes of active play.
struct Milestones {
    std::optional<double> firstBoss, firstServant, firstPrestige, stage150, stage300, stage1000;
};

/// A point of the curve: how far the player had come after so many minutes of play.
struct CurvePoint {
    double minutes = 0;
    double days = 0;
    int bestStage = 0;
    int prestiges = 0;
};

/// One try at a mode beside the descent, with how far it got.
struct ModeTry {
    /// "quest", "hard quest", "bounty" or "tournament".
    std::string mode;
    /// The quest's level, the floor where a hard quest's run stopped, the bounty's rank, the tournament's round.
    int level = 0;
    /// The best stage, and the rebirths, when it was tried.
    int stage = 0;
    int prestiges = 0;
    double minutes = 0;
    /// A quest or a bounty beaten; a hard quest's run that passed a floor; a tournament's block ahead of its rival.
    bool won = false;
    /// Of the HP to beat, what was dealt; of the floor that stopped a run, what was dealt; the player's part of its
    /// block's score.
    double share = 0;
    /// The seconds left at a win; the floors that a run passed; the block's score over its rival's.
    double margin = 0;
    std::string note;
};

/// Something that opened over the battle on its own and cut into the sweep: a tip, a gift, a notice.
struct Interruption {
    double minutes = 0;
    /// The stage being fought when it opened.
    int stage = 0;
    /// The longest text that it showed, to tell one from another.
    std::string text;
};

/// Plays a new save as a sensible person would, by taps and the clock alone: it sweeps and holds to throw balls, buys
/// attack levels and skills and uses them, claims what is marked, draws, lets the deck be built, and trades a stalled
/// run for relics. It plays an hour a day and puts the phone down for the rest. Nothing is drawn.
class BalancePlayer final : public Driver {
public:
    struct Plan {
        int seed = 1;
        Seconds sessionLength = 1h;
        Seconds dayLength = 24h;
        /// Prints what it taps and what it cannot get past.
        bool trace = false;
        /// Where a screenshot is saved after each minute of play, when it is not empty.
        std::filesystem::path shots;
    };

    explicit BalancePlayer(Plan plan);
    ~BalancePlayer() override;

    /// Plays on until that much active play has passed or the stop says so.
    void Play(
        Seconds activePlay, const std::function<bool()>& stop = [] { return false; });

    /// Told as soon as it happens, for a long run that may be cut short.
    std::function<void(std::string_view name, double minutes)> onMilestone;
    std::function<void(const CurvePoint&)> onCurvePoint;
    std::function<void(const ModeTry&)> onModeTry;
    std::function<void(const Interruption&)> onInterruption;
    /// A special dialog that has been shown, by its row, with the stage being fought.
    std::function<void(std::string_view id, int stage, double minutes)> onTip;

    Seconds ActivePlay() const { return active; }
    const Milestones& Reached() const { return milestones; }
    const std::vector<CurvePoint>& Curve() const { return curve; }
    const std::vector<ModeTry>& Tries() const { return tries; }
    const std::vector<Interruption>& Interruptions() const { return interruptions; }

private:
    void Fight(Seconds length);
    /// Holds above the pile, then sweeps it both ways.
    void Swing(const std::function<void()>& afterEach = {});
    void Upgrade();
    void UseSkills();
    void ClaimMarked();
    void DrawAndBuildDeck();
    /// The run has stopped, or crawls so slowly that a rebirth would bring the player further sooner.
    bool Stalled();
    void PrestigeIfStalled();
    /// Taps through whatever has opened over the battle. False when nothing had.
    bool ClearPopUps();
    void TakeABreak(Seconds length);
    /// A dialog has opened with a button that closes or confirms it.
    bool DialogOpen() const;

    // The modes beside the descent, in modes.cpp. Each tries once if it has the stamina, and says whether it did.
    void PlayModes();
    bool TryNormalQuest();
    bool TryHardQuest();
    bool TryBounty();
    bool TryTournament();
    /// A tournament's battle is judged by the scores that the round shows next.
    void NoteTournamentStanding();
    /// Each round of the tournament that has been settled since it was last looked at.
    void NoteTournamentResults(int tournamentId);
    bool OpenLabo(std::string_view tile);
    /// The battle is a quest's, a bounty's or a tournament's.
    bool InMode() const;
    ModeTry Begin(std::string_view mode, int level) const;
    void Record(const ModeTry& attempt);
    /// What a mode's battle showed of its enemies.
    struct Fought;
    /// Plays the mode's battle that has been entered, and its dialogs, until the descent is back.
    Fought FightInMode();
    void Note();
    /// Tells what has opened over the battle on its own.
    void NoteInterruption();
    void NoteTips();
    struct Button {
        Widget* widget;
        std::string name;
        /// The names of the nodes that it lies in, the nearest first.
        std::vector<std::string> owners;
        std::string text;
        /// None while it is scrolled away.
        std::optional<Vec2> point;
    };
    /// What a tap would reach and set going now.
    std::vector<Button> Buttons() const;
    bool Press(const std::function<bool(const Button&)>& wanted);
    bool PressNamed(std::string_view name, std::string_view owner = {});
    void Pass(Seconds length);
    /// Nothing is open over the battle.
    bool AtBattle() const;
    void Leave();
    void LearnSkill();
    /// Opens each of the deck's slots whose name begins so, and levels up what is in it while there is enough to pay.
    void LevelUpDeck(std::string_view slot);
    void EquipArtifacts();
    void Log(std::string_view what) const;
    double Minutes() const { return active / 1min; }

    Plan plan;
    TempFolder folder;
    TestServer server;
    Seconds active{0};
    Seconds idle{0};
    Seconds sessionDone{0};
    Seconds nextUpgrade{0}, nextClaim{0}, nextDraw{0}, nextPrestigeLook{0};
    int furthestOfRun = 0;
    /// So long without a stage further than the run has been, and the run is traded for relics.
    static constexpr Seconds stall = 5min;
    Seconds lastProgress{0};
    /// So long away from the battle, and the player is lost in some screen.
    static constexpr Seconds lost = 1min;
    Seconds lastAtBattle{0};
    /// A run that gains fewer stages than this in so long is crawling, and is traded too.
    static constexpr int paceStages = 5;
    static constexpr Seconds paceSpan = 10min;
    Seconds paceSince{0};
    int paceStage = 0;
    Milestones milestones;
    std::vector<CurvePoint> curve;
    /// The modes are looked at so often.
    static constexpr Seconds modeLook = 5min;
    Seconds nextModes{0};
    std::optional<std::pair<int, ModeTry>> pendingTournament;
    /// By year and tournament, and round.
    std::set<std::pair<int, int>> settledRounds;
    std::vector<ModeTry> tries;
    std::vector<Interruption> interruptions;
    /// The battle was in view when the loop last came round, so whatever covers it now opened on its own.
    bool battleInView = true;
    /// What is being tapped away opened on its own, and so does each pop-up that follows it.
    bool interrupted = false;
    std::size_t episodeStart = 0;
    std::set<std::string> tipsSeen;
};
