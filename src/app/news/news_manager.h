#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/news/news_item.h"
#include "app/panels/panel_manager.h"
#include "engine/core/named_enum.h"

class NewsPanel;

/// Announces the gachas, events, hard quests and bounties that are on: all of them from the settings, and at the start
/// of play those not announced yet. Each is announced once as running and once as ending soon, every year.
class NewsManager final : public PanelManager<NewsManager, NewsPanel> {
public:
    NAMED_MEMBER_ENUM(NEWS_CATEGORY, GACHA, EVENT, HARD_QUEST, BOUNTY);
    NAMED_MEMBER_ENUM(NEWS_TYPE, START, END);
    using Source = std::function<std::vector<NewsItem>()>;

    struct Entry {
        NEWS_CATEGORY category;
        NEWS_TYPE type;
        NewsItem item;
    };

    NewsManager();

    /// The feature that owns a category says here what is on at present.
    void SetSource(NEWS_CATEGORY category, Source source) { sources[category] = std::move(source); }

    void ShowConfigNews() { Show(CurrentEntries()); }
    Routine CheckAndShowPopUpNews();
    /// Closes the news and the settings, and goes to where that category is played.
    void OpenCategory(NEWS_CATEGORY category);

    /// Whether the player has come far enough for news, the server's included, to open by itself.
    static bool MayPopUp();
    static NEWS_TYPE GetDispNewsType(std::string_view dateFromStr, std::string_view dateToStr);
    static bool GetNewsDispFlag(int id, NEWS_CATEGORY category, NEWS_TYPE type);
    static void SetNewsDispFlag(int id, NEWS_CATEGORY category, NEWS_TYPE type, bool flag);
    static std::string GetNewsDispFlagSaveKey(int id, NEWS_CATEGORY category, NEWS_TYPE type);

private:
    std::vector<Entry> CurrentEntries() const;
    void Show(const std::vector<Entry>& entries);

    std::map<NEWS_CATEGORY, Source> sources;
};
