#pragma once

#include <string>

#include "engine/core/record.h"

// The server's answers that several features read.

/// Of "closing_get": whether the service has ended.
struct Close {
    bool closed = false;
    RECORD_FIELDS(closed)
};

/// A row of "ban_get".
struct BanData {
    int user_id = 0;
    /// "story_maker", "bbs" or "question"; empty when the row bans nothing.
    std::string ban_type;
    RECORD_FIELDS(user_id, ban_type)
};
