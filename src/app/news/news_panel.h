#pragma once

#include "app/news/news_manager.h"
#include "app/panels/scroll_menu_panel.h"

/// A card for each thing that is on; a tap leads to it. Journeys find a card as "#GACHA_12".
class NewsPanel final : public ScrollMenuPanel {
public:
    NewsPanel();

    void SetEntries(const std::vector<NewsManager::Entry>& entries);
};
