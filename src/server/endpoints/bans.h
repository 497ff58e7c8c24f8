#pragma once

#include <string_view>

#include "server/family.h"

namespace server {

/// Throws a `Refusal` when the player is banned from "bbs", "question" or "story_maker".
void RefuseIfBanned(Context& context, int userId, std::string_view feature);

} // namespace server
