#pragma once

#include <string>

#include "engine/core/record.h"

/// An announcement that each player is shown once.
struct ServerNoticeData {
    std::string id;
    std::string text;
    std::string link_url;
    std::string image_url;
    RECORD_FIELDS(id, text, link_url, image_url)
};
