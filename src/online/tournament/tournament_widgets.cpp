/*
 * Builds the tournament's pictures: a face with its texts, a match of two faces, a row of magic
 * orbs, and the bracket with its paths. In a match, the texts pass from SetMatch through SetLeft
 * and SetRight to SetSide, which fills one face. The bracket is built without data; SetData then
 * picks the faces, decides which are lit and pressable, and records winners in winMarks, which
 * Draw reads to lay the golden paths. Block and round ids count from 1, slots and array indexes
 * from 0.
 */
#include "online/tournament/tournament_widgets.h"

#include <algorithm>

#include "engine/render/painter.h"
#include "foundation/assets/asset_bundle_cache.h"
#include "foundation/master/text.h"
#include "online/tournament/tournament_master.h"

namespace {

constexpr Color leadingColor = Color::Rgb(0xfa4673);
constexpr Color trailingColor = Color::Rgb(0xa0d2f0);
constexpr Color spentMagic = Color::Rgb(0x000000, 0.6f);

constexpr int blocksPerSide = TournamentData::blockCount / 2;
constexpr float bracketRowHeight = 84;
constexpr float bracketFaceSide = 82;
constexpr float cupSide = 116;
constexpr float pathWidth = 6;
constexpr float pathOutline = 3;
/// How far above the middle of the bracket the cup stands.
constexpr float cupRise = 108;

void SetSide(TournamentFaceIcon& side, std::string tag, const TournamentBlockMaster& master, std::string score,
             std::string freeText, bool superiority) {
    side.tag->ShowText(std::move(tag));
    side.SetFaceIcon(master);
    side.SetText(std::move(score), std::move(freeText), TournamentVsView::GetColor(superiority));
}

// Block ids count within a tournament, so it takes both ids to find the servant whose icon stands
// for the block.
Sprite FaceOf(int tournamentId, int blockId) {
    return AssetBundleCache::Instance().LoadTournamentIcon(
        TournamentBlockMasterManager::Instance().GetByTournament(tournamentId, blockId).servant_id);
}

/// A level or upright line with square ends.
void DrawLine(Painter& painter, Vec2 from, Vec2 to, float width, Color color) {
    const Vec2 size{std::abs(to.x - from.x) + width, std::abs(to.y - from.y) + width};
    painter.FillRect(Rect::Around((from + to) / 2.0f, size), color);
}

} // namespace

TournamentFaceIcon::TournamentFaceIcon() : Chainable(Axis::Vertical) {
    Gap(theme.gapSmall);
    With(tag = ui::Tag("", theme.violet).AlignX(Align::Center),
         _image = ui::Icon(theme.iconLarge).AlignX(Align::Center), _text = ui::Label(theme.number).Centered(),
         _freeText = ui::Label(theme.caption));
}

void TournamentFaceIcon::SetFaceIcon(const TournamentBlockMaster& master) {
    SetFaceIcon(master.servant_id);
}

void TournamentFaceIcon::SetFaceIcon(int servantId) {
    _image->SetSprite(AssetBundleCache::Instance().LoadTournamentIcon(servantId));
}

void TournamentFaceIcon::SetText(std::string value, std::string remark, Color remarkColor) {
    _text->SetText(std::move(value));
    _freeText->ShowText(std::move(remark)).Ink(remarkColor);
}

TournamentVsView::TournamentVsView(const TextStyle& remarkStyle) : Chainable(Axis::Horizontal) {
    Equal().AlignItems(Align::Start).Background(theme.card);
    With(_leftFaceIcon = Make<TournamentFaceIcon>(), _rightFaceIcon = Make<TournamentFaceIcon>(),
         ui::Icon("Sprite/tournament/versus", theme.iconLarge).At(Anchor::Center, {0, theme.gapHuge}));
    // Replaces the style that the face's own constructor chose, so it has to follow the making of
    // both faces.
    _leftFaceIcon->_freeText->SetStyle(remarkStyle).Centered();
    _rightFaceIcon->_freeText->SetStyle(remarkStyle).Centered();
}

Color TournamentVsView::GetColor(bool superiority) {
    return superiority ? leadingColor : trailingColor;
}

void TournamentVsView::SetLeft(std::string tag, const TournamentBlockMaster& master, std::string score,
                               std::string freeText, bool superiority) {
    SetSide(*_leftFaceIcon, std::move(tag), master, std::move(score), std::move(freeText), superiority);
}

void TournamentVsView::SetRight(std::string tag, const TournamentBlockMaster& master, std::string score,
                                std::string freeText, bool superiority) {
    SetSide(*_rightFaceIcon, std::move(tag), master, std::move(score), std::move(freeText), superiority);
}

void TournamentVsView::SetMatch(int tournamentId, const Bracket::Match& match, int leftBlockId, bool isOwn,
                                Remarks remarks) {
    const TournamentBlockMasterManager& blocks = TournamentBlockMasterManager::Instance();
    const int rightBlockId = match.GetOpponent(leftBlockId);
    // Only the left side is compared with the winner. The right takes the opposite, so the two
    // remarks never share a colour.
    const bool leftLeads = match.GetWinner() == leftBlockId;
    SetLeft(isOwn ? Text("UI_TOURNAMENT_ALLY") : "", blocks.GetByTournament(tournamentId, leftBlockId),
            match.GetScoreString(leftBlockId), std::move(remarks.left), leftLeads);
    SetRight(isOwn ? Text("UI_TOURNAMENT_OPPOSITE") : "", blocks.GetByTournament(tournamentId, rightBlockId),
             match.GetScoreString(rightBlockId), std::move(remarks.right), !leftLeads);
}

MagicIcons::MagicIcons(float side) : Chainable(Axis::Horizontal) {
    Gap(theme.gapTiny);
    for (int i = 0; i < TournamentData::RoundData::GetMaxMagic(); ++i) Add(ui::Icon("Sprite/tournament/magic", side));
}

MagicIcons& MagicIcons::SetCount(int count) {
    // With a count of 2 the first two orbs are white and the rest dark. Zero or less darkens the
    // whole row, and a count above the number of orbs lights it all.
    for (Node* orb : Children()) orb->color = count-- > 0 ? theme.white : spentMagic;
    return *this;
}

BracketView::BracketView(std::function<void(int)> onBlockClick) {
    // Its rows share whatever height it is given.
    Box& left = ui::Column().Gap(0).Equal();
    Box& right = ui::Column().Gap(0).Equal();
    for (std::size_t i = 0; i < _entriesButton.size(); ++i) {
        const int blockId = static_cast<int>(i) + 1;
        _entriesButton[i] = ui::Button(theme.bare, faces[i] = ui::Icon(bracketFaceSide))
                                .Named(fmt::format("block_{}", blockId))
                                .MinHeight(bracketRowHeight)
                                .OnClick([onBlockClick, blockId] { onBlockClick(blockId); });
        (blockId <= blocksPerSide ? left : right).Add(_entriesButton[i]);
    }
    With(rays = ui::Icon("Sprite/ui/rays", 2 * theme.iconHuge).Tint(theme.gold).At(Anchor::Center),
         ui::Row(left, ui::Spacer(), right).AlignItems(Align::Stretch),
         ui::Icon("Sprite/tournament/cup", cupSide).At(Anchor::Center, {0, cupRise}),
         champion = ui::Icon(theme.iconLarge).Named("champion").At(Anchor::Center));
}

void BracketView::SetData(const TournamentData& data, int roundId) {
    const Bracket& bracket = data.GetBracket();
    // Cleared first, so that marks from an earlier call do not linger.
    winMarks = {};
    for (int round = 1; round < roundId; ++round) {
        for (const Bracket::Match& match : bracket.GetMatches(round)) {
            const int winner = match.GetWinner();
            // The range check keeps the index below inside the array, as a winner of 0 would give
            // a negative slot.
            if (!match.isFixed || winner < 1 || winner > TournamentData::blockCount) continue;
            // The slot halves with each round: block 6 has slot 5 in round 1, slot 2 in round 2
            // and slot 1 in round 3.
            winMarks[static_cast<std::size_t>(round - 1)][static_cast<std::size_t>((winner - 1) >> (round - 1))] = true;
        }
    }

    const int championId = roundId == TournamentData::GetFinalRoundId() ? bracket.GetChampion() : Bracket::undecided;
    champion->SetActive(championId != Bracket::undecided);
    rays->SetActive(championId != Bracket::undecided);
    if (championId != Bracket::undecided) champion->SetSprite(FaceOf(data._tournamentId, championId));

    // A round beyond the bracket's latest falls back to that one when the faces are lit. The
    // buttons go by roundId itself, so a lit face need not be pressable.
    const int latestRound = std::min(roundId, bracket.GetLatestRoundId());
    for (std::size_t i = 0; i < _entriesButton.size(); ++i) {
        const int blockId = static_cast<int>(i) + 1;
        const bool isIn = championId != Bracket::undecided
                              ? blockId == championId
                              : bracket.GetMatchContainsPlayer(latestRound, blockId) != nullptr;
        faces[i]->SetSprite(FaceOf(data._tournamentId, blockId)).Tint(isIn ? theme.white : theme.dimmed);
        _entriesButton[i]->SetInteractable(bracket.GetMatchContainsPlayer(roundId, blockId) != nullptr);
    }
}

void BracketView::Draw(Painter& painter) {
    // Each pass covers the whole bracket before the next begins, so no path's outline cuts across
    // another path. The widths are 12, 6 and 9: gold hides the dim path and half of the outline on
    // either side.
    DrawPaths(painter, false, pathWidth + 2 * pathOutline, theme.backdrop);
    DrawPaths(painter, false, pathWidth, theme.dimmed);
    DrawPaths(painter, true, pathWidth + pathOutline, theme.gold);
}

void BracketView::DrawPaths(Painter& painter, bool ofWinners, float width, Color color) const {
    const Vec2 size = GetSize();
    // Positions are measured from the middle of the widget, with y upwards. At a width of 682 the
    // reach is 300, and the left paths of the three rounds set out at -258, -204 and -126.
    const float reach = (size.x - bracketFaceSide) / 2;
    // Where a player of a round sets out from. Rounds and slots count from 0.
    const auto start = [&](int round, int slot) -> Vec2 {
        constexpr std::array distances{0.86f, 0.68f, 0.42f};
        const int perSide = blocksPerSide >> round;
        // Centres the slot in its share of the height. In the first round slots 4 and 5 lie at
        // 0.125 and 0.375 from the top, and slot 2 of the next round at 0.25, halfway between
        // them.
        const float down = (static_cast<float>(slot % perSide) + 0.5f) / static_cast<float>(perSide);
        return {(slot < perSide ? -reach : reach) * distances[static_cast<std::size_t>(round)], size.y * (0.5f - down)};
    };
    for (int round = 0; round < TournamentData::roundCount; ++round) {
        for (int slot = 0; slot < TournamentData::blockCount >> round; ++slot) {
            if (ofWinners && !winMarks[static_cast<std::size_t>(round)][static_cast<std::size_t>(slot)]) continue;
            const Vec2 from = start(round, slot);
            // Neighbouring slots share the next one, so both paths end where their winner sets
            // out. The last round has no next one and leads to the cup.
            const Vec2 to = round + 1 < TournamentData::roundCount ? start(round + 1, slot / 2) : Vec2{0, cupRise};
            DrawLine(painter, from, {to.x, from.y}, width, color);
            DrawLine(painter, {to.x, from.y}, to, width, color);
        }
    }
}
