#pragma once

#include <string>

#include "engine/core/seconds.h"
#include "server/endpoints/score_board.h"

namespace server {

/// The game's tables give their dates in Japan time.
constexpr Seconds japanOffset = 9h;

/// The board of an event's current edition: the year in which its window last opened, so that December's result can be
/// read in January. An id that no table dates belongs to the current year.
BoardKey CurrentEdition(const Context& context, std::string type, int typeId);

/// The edition of the request's `year`, or the current one without it.
BoardKey ReadEdition(const Context& context, const Fields& fields, std::string type,
                     std::string_view idField = "typeid");

/// Throws a `Refusal` for a board that the game cannot ask for: of a kind that it does not show, an id that its tables
/// do not give, or an edition older than the one before the current.
void CheckAskable(const Context& context, const BoardKey& key);

/// Gives the board its share of the sample rivals.
void EnterRivals(Context& context, ScoreBoard& board, const BoardKey& key);
/// The sample rivals enter their scores the first time that a board is opened.
ScoreBoard OpenBoard(Context& context, const BoardKey& key);

} // namespace server
