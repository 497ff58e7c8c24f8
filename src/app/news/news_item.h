#pragma once

#include <functional>
#include <string>

#include "engine/render/sprite.h"

class Widget;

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
    /// Makes the feature's own banner for it, which says all that the fields above would: where the feature has one,
    /// the news shows that, so that the two look alike and a tap on a part of it does what it does there.
    std::function<Widget&()> makeBanner;
};
