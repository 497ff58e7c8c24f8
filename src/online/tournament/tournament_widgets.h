#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/ui/ui.h"
#include "online/tournament/tournament_data.h"

struct TournamentBlockMaster;

/// One side of a match: a block's face and score, under a tag and over a remark. Empty texts take no room.
class TournamentFaceIcon final : public Chainable<TournamentFaceIcon, Box> {
public:
    TournamentFaceIcon();

    void SetFaceIcon(const TournamentBlockMaster& master);
    void SetFaceIcon(int servantId);
    void SetText(std::string value, std::string remark, Color remarkColor);

    Handle<Label> tag;
    Handle<Label> _freeText;

private:
    Handle<Image> _image;
    Handle<Label> _text;
};

/// One match: two blocks face to face.
class TournamentVsView final : public Chainable<TournamentVsView, Box> {
public:
    /// What stands under each score.
    struct Remarks {
        std::string left;
        std::string right;
    };

    explicit TournamentVsView(const TextStyle& remarkStyle = theme.caption);
    static Color GetColor(bool superiority);

    void SetLeft(std::string tag, const TournamentBlockMaster& master, std::string score, std::string freeText,
                 bool superiority);
    void SetRight(std::string tag, const TournamentBlockMaster& master, std::string score, std::string freeText,
                  bool superiority);
    /// Fills both sides, with that block on the left. The player's own match is tagged as such.
    void SetMatch(int tournamentId, const Bracket::Match& match, int leftBlockId, bool isOwn, Remarks remarks);

private:
    Handle<TournamentFaceIcon> _leftFaceIcon;
    Handle<TournamentFaceIcon> _rightFaceIcon;
};

/// An orb for each point of magic that a round can hold, dark for those that are spent.
class MagicIcons final : public Chainable<MagicIcons, Box> {
public:
    explicit MagicIcons(float side);
    MagicIcons& SetCount(int count);
};

/// The bracket, drawn from its two sides in towards the cup, with each winner's path in gold. Journeys find the blocks
/// as "#block_1" onward, and the champion as "#champion".
class BracketView final : public Widget {
public:
    explicit BracketView(std::function<void(int blockId)> onBlockClick);

    /// Only the blocks that play in that round can be pressed, and only earlier rounds show their winners.
    void SetData(const TournamentData& data, int roundId);
    void Draw(Painter& painter) override;

private:
    void DrawPaths(Painter& painter, bool ofWinners, float width, Color color) const;

    std::array<Handle<Button>, TournamentData::blockCount> _entriesButton;
    std::array<Handle<Image>, TournamentData::blockCount> faces;
    Handle<Image> champion;
    Handle<Image> rays;
    /// For each round, which of its players' paths lead on: eight of them, then four, then two.
    std::array<std::array<bool, TournamentData::blockCount>, TournamentData::roundCount> winMarks{};
};
