#pragma once

#include <string>

#include "server/endpoints/score_board.h"

namespace server {

/// The board of an event's current edition: the year in which its window last opened, so that December's result can be
/// read in January. An id that no table dates belongs to the current year.
BoardKey CurrentEdition(const Context& context, std::string type, int typeId);

/// The sample rivals enter their scores the first time that a board is opened.
ScoreBoard OpenBoard(Context& context, const BoardKey& key);

} // namespace server
