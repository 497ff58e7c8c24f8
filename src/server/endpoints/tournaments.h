#pragma once

#include "server/endpoints/score_board.h"

namespace server {

/// A tournament's boards are its id times this: plus 10 × round + block for one block, plus 0 for the whole.
constexpr int boardsPerTournament = 100;

/// Whether the rest of a type id after the tournament's names one of its boards: 0 for the whole, or a round's block.
bool NamesTournamentBoard(int typeId);

/// Brings the board's tournament up to date as far as that board needs: rounds before it get their results, and the
/// sample rivals enter the blocks that are still in.
void AdvanceTournament(Context& context, const BoardKey& key);

/// Throws a `Refusal` unless that block plays in that round, and the round is under way or has only just ended.
void CheckTournamentEntry(Context& context, const BoardKey& key);

} // namespace server
