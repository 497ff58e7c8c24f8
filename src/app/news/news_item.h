#pragma once

#include <string>

#include "engine/render/sprite.h"

/// Something that is on for a limited time, as its feature describes it to the news. Texts are final.
struct NewsItem {
    int id = 0;
    /// As in the tables.
    std::string date_from;
    std::string date_to;
    std::string title;
    /// Either may be empty.
    std::string description;
    Sprite banner;
};
