#pragma once

#include "app/panels/scroll_menu_panel.h"
#include "story/maker/story_maker_client.h"

class Label;
class Tabs;

/// A list of players' stories, over the story maker's title menu. It is filled anew by `Refresh`.
class StoryListPanel : public ScrollMenuPanel {
protected:
    explicit StoryListPanel(std::string_view titleKey);
};

/// Everyone's stories, in four orders and a page at a time.
class WatchListPanel final : public StoryListPanel {
public:
    WatchListPanel();

    void Refresh() override { UpdateWatchListMenuPanel(); }
    /// "new", "popular", "legend" or "random"; any other name goes back to the first page.
    void OnWatchListTabClick(std::string_view tabName);

private:
    using WATCH_TYPE = StoryMakerClient::WATCH_TYPE;

    void UpdateWatchListMenuPanel();
    void AddPage(const std::vector<ServerUserStoryData>& stories);

    WATCH_TYPE currentWatchType = WATCH_TYPE::POPULAR;
    int currentWatchPage = 1;
    Handle<Tabs> tabs;
    Handle<Label> orderNote;
    Handle<Widget> nextPageRow;
};

/// The stories that the player has posted.
class UserStoryPanel final : public StoryListPanel {
public:
    UserStoryPanel() : StoryListPanel("UI_BUTTON_STORY_MAKER_MY_DATA") {}

    void Refresh() override { UpdateUserStoryMenuPanel(); }

private:
    void UpdateUserStoryMenuPanel();
    static void OnUserStoryContainerPlayButtonClick(const ServerUserStoryData& server, const UserStoryData& story);
    void OnUserStoryContainerDeleteButtonClick(int id);
    static void OnUserStoryContainerShareButtonClick(const ServerUserStoryData& server, const UserStoryData& story);
};

/// The liked stories that are kept on the device, newest first.
class LikedStoryPanel final : public StoryListPanel {
public:
    LikedStoryPanel();

    void Refresh() override { UpdateLikedStoryMenuPanel(); }

private:
    void UpdateLikedStoryMenuPanel();
    static void OnLikedStoryContainerPlayButtonClick(const ServerUserStoryData& server, const UserStoryData& story);
    void OnLikedStoryContainerDeleteButtonClick(int id);
    static void OnLikedStoryContainerShareButtonClick(const ServerUserStoryData& server, const UserStoryData& story);

    Handle<Label> countText;
};
