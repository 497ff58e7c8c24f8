#pragma once

#include <string>

#include "app/panels/scroll_menu_panel.h"

struct ServerNewsData;

/// A card for each of the operator's articles.
class ServerNewsPanel final : public ScrollMenuPanel {
public:
    ServerNewsPanel();

    void Clear();
    void AddArticle(const ServerNewsData& article, bool isNew);

private:
    /// One article's row: its title, picture, body and date, its link, and whether it is new.
    static Widget& ServerNewsContainer(const ServerNewsData& article, bool isNew);
    static void OnLinkButtonClick(const std::string& linkUrl);
};
