/*
 * Fills the story lists that open over the title menu: everyone's stories and the player's own
 * posts from the server, and the liked stories from the device. The panels turn their data into
 * rows of one shared kind and give each row its button callbacks, which lead to StoryMakerManager
 * for playing and sharing. The server lists are filled when an answer arrives, the liked list at
 * once. A deletion ends by building its list again from the source, not by taking out a single
 * row.
 */
#include "story/maker/story_maker_lists.h"

#include <algorithm>
#include <array>
#include <ranges>

#include "app/dialogs/menu_dialog.h"
#include "app/widgets/text_lines.h"
#include "engine/core/ranges.h"
#include "engine/tween/tween.h"
#include "engine/ui/toggle.h"
#include "foundation/master/string_master.h"
#include "online/board/board_parts.h"
#include "online/ranking/ranking_manager.h"
#include "story/maker/story_maker_manager.h"
#include "story/maker/story_maker_save.h"

namespace {

/// In the order of `WATCH_TYPE`, after `NONE`. They are the buttons' names too.
constexpr std::array<std::string_view, 4> tabNames{"new", "popular", "legend", "random"};
/// What each tab is ordered by, as the server orders it: the stars that a row shows are those of all time.
constexpr std::array<std::string_view, 4> orderKeys{"UI_STORY_MAKER_ORDER_NEW", "UI_STORY_MAKER_ORDER_POPULAR",
                                                    "UI_STORY_MAKER_ORDER_LEGEND", "UI_STORY_MAKER_ORDER_RANDOM"};
/// Far above what an honest server sends.
constexpr int mostRowsInAPage = 100;
// This limits the stories looked at, not the rows made, because AddRows cuts the list before it
// decodes anything.
constexpr int mostOwnRows = 1000;
constexpr int longestName = 40;
constexpr int previewLength = 200;
constexpr float previewHeight = 68;

/// What a row's play or share button does with its story.
using StoryAction = std::function<void(const ServerUserStoryData& server, const UserStoryData& story)>;

/// A story in a list: how it begins, its code, and what can be done with it. Journeys find it as "#story_<code>".
class UserStoryMenuContainer final : public Widget {
public:
    // The widgets are built once, and the buttons are wired to the row's own methods, which look
    // up the callbacks at the time of the click. The lists can therefore set those callbacks after
    // the row exists, and in any order.
    UserStoryMenuContainer() {
        TextStyle preview = theme.body;
        preview.minSize = 0;
        userInfoContainer = ui::Row(userNameText = ui::Label(theme.small).Ink(theme.sky).Plain().Grow(),
                                    userIdText = ui::Label(theme.small).Ink(theme.inkMuted));
        likeContainer =
            ui::Row(ui::Icon("Sprite/ui/star", theme.iconTiny), likeCountText = ui::Label(theme.small).Ink(theme.gold))
                .Gap(theme.gapTiny);
        deleteButton = ui::Button(Text("UI_BUTTON_STORY_MAKER_DELETE"), theme.danger).Compact().Named("delete");
        shareButton = ui::IconButton("Sprite/ui/share").Named("share");
        playButton = ui::Button(Text("UI_BUTTON_STORY_MAKER_READ"), theme.primary).Compact().Named("play");
        deleteButton->OnClick([this] { OnDeleteButtonClick(); });
        shareButton->OnClick([this] { OnShareButtonClick(); });
        playButton->OnClick([this] { OnPlayButtonClick(); });
        Add(ui::Card(userInfoContainer, bodyText = ui::Label(preview).Plain().Height(previewHeight),
                     ui::Row(ui::Lines(likeContainer, codeText = ui::Label(theme.small).Plain()).Grow(), deleteButton,
                             shareButton, playButton)
                         .Gap(theme.gapSmall))
                .Gap(theme.gapTiny));
    }

    // Both parts of the story are kept, as the buttons and DispUserInfo read them later. Call this
    // before DispUserInfo: it hides the author line again, so the reverse order would leave the
    // row without one.
    void SetData(const ServerUserStoryData& server, UserStoryData story, bool showLike) {
        serverData = server;
        storyData = std::move(story);
        name = "story_" + server.code;
        userInfoContainer->SetActive(false);
        bodyText->SetText(Tamed(storyData.GetDispBodyText(), previewLength));
        // The liked list passes false, because its saved entries hold no like count to show.
        likeContainer->SetActive(showLike);
        likeCountText->SetText(std::to_string(server.like_count));
        codeText->SetText(Text("UI_STORY_MAKER_CODE", Tamed(server.code, longestName)));
    }

    // The watch list alone calls this; in the other lists the author line stays hidden, as SetData
    // left it.
    void DispUserInfo() {
        userInfoContainer->SetActive(true);
        userNameText->SetText(RankingManager::NameOrDefault(Tamed(serverData.user_name, longestName)));
        userIdText->SetText(RankingManager::UserIdText(serverData.user_id));
    }

    // The button is visible from the start, so a list whose stories are not the player's to delete
    // has to hide it.
    void HideDeleteButton() { deleteButton->SetActive(false); }

    void SetPlayButtonClickCallback(StoryAction callback) { playButtonClickCallback = std::move(callback); }
    /// It is called once the player has confirmed.
    void SetDeleteButtonClickCallback(std::function<void(int id)> callback) {
        deleteButtonClickCallback = std::move(callback);
    }
    void SetShareButtonClickCallback(StoryAction callback) { shareButtonClickCallback = std::move(callback); }

private:
    void OnPlayButtonClick() const {
        if (playButtonClickCallback) playButtonClickCallback(serverData, storyData);
    }

    // Without a callback the click ends before the dialog, so the player is not asked to confirm
    // something that would do nothing.
    void OnDeleteButtonClick() const {
        if (!deleteButtonClickCallback) return;
        // The callback and the id are copied into the confirmation, so the answer does not read
        // this row, which a refresh may have destroyed by then.
        MenuDialog::Confirm("", Text("UI_DIALOG_STORY_MAKER_USER_DATA_DEL_BODY"),
                            [callback = deleteButtonClickCallback, id = serverData.id] { callback(id); });
    }

    void OnShareButtonClick() const {
        if (shareButtonClickCallback) shareButtonClickCallback(serverData, storyData);
    }

    Handle<Label> bodyText, codeText, likeCountText;
    Handle<Widget> likeContainer, userInfoContainer;
    Handle<Label> userNameText, userIdText;
    Handle<Button> playButton, deleteButton, shareButton;
    StoryAction playButtonClickCallback;
    std::function<void(int id)> deleteButtonClickCallback;
    StoryAction shareButtonClickCallback;
    ServerUserStoryData serverData;
    UserStoryData storyData;
};

/// A row for each of the first so many stories that can be read.
std::vector<UserStoryMenuContainer*> AddRows(MenuItemList& list, const std::vector<ServerUserStoryData>& stories,
                                             int most) {
    std::vector<UserStoryMenuContainer*> rows;
    // The cut comes before decoding. With a limit of 100 and 3 unreadable bodies among the first
    // 100 stories, 97 rows are made and the 101st story is not tried.
    for (const ServerUserStoryData& server : FirstOf(stories, most)) {
        std::optional<UserStoryData> story = UserStoryData::Decode(server.body);
        if (!story) continue;
        // The row is created only after decoding has succeeded, so a skipped story leaves no blank
        // row behind.
        rows.push_back(&list.CreateMenuItemAndGet<UserStoryMenuContainer>());
        rows.back()->SetData(server, std::move(*story), true);
    }
    // These pointers let the caller finish the rows right away. They go stale as soon as the list
    // is cleared, so they must not be stored.
    return rows;
}

Widget& AdvertisementRow() {
    return ui::Inset(ui::Row(ui::Label(Text("PLATFORM_AD_TAG"), theme.small).Ink(theme.inkMuted),
                             ui::Lines(ui::Label(Text("PLATFORM_AD_NAME_1"), theme.small).Ink(theme.gold),
                                       ui::Label(Text("PLATFORM_AD_SLOGAN_1"), theme.caption))
                                 .Grow()))
        .Named("native_ad");
}

} // namespace

StoryListPanel::StoryListPanel(std::string_view titleKey) : ScrollMenuPanel(Text(titleKey)) {
    cover->DestroyChildren(); // there is no header here to leave unshaded
    cover->Tint(theme.shade);
    sheet->Height(theme.dialogMaxHeight).At(Anchor::Center);
}

WatchListPanel::WatchListPanel() : StoryListPanel("UI_BUTTON_STORY_MAKER_WATCH") {
    const std::vector<std::string> titles{Text("UI_STORY_MAKER_TAB_NEW"), Text("UI_STORY_MAKER_TAB_POPULAR"),
                                          Text("UI_STORY_MAKER_TAB_LEGEND"), Text("UI_STORY_MAKER_TAB_RANDOM")};
    // The index is turned into a name so that a tap and a call by name take the same path through
    // OnWatchListTabClick.
    AddHeader(tabs = ui::Tabs(titles).OnChange([this](int index) { OnWatchListTabClick(tabNames[index]); }));
    tabs->Padding({.top = theme.gapSmall});
    for (int i = 0; i < std::ssize(tabNames); ++i) tabs->Tab(i).name = tabNames[i];
    AddHeader(orderNote = ui::Note().Named("order"));
}

// Switches the order and starts again at its first page. A known name that is already current
// changes nothing and sends no request, while an unknown name keeps the current order and loads
// its first page.
void WatchListPanel::OnWatchListTabClick(std::string_view tabName) {
    if (const auto named = std::ranges::find(tabNames, tabName); named != tabNames.end()) {
        // The enum has NONE before the tabs, hence the 1: "popular" is at index 1 and becomes type
        // 2. UpdateWatchListMenuPanel takes the 1 off again to find the tab.
        const auto type = static_cast<WATCH_TYPE>(named - tabNames.begin() + 1);
        // The exchange stores the new type and compares the old one in a single step, so the type
        // is already set when the request below is made.
        if (std::exchange(currentWatchType, type) == type) return;
    }
    currentWatchPage = 1;
    UpdateWatchListMenuPanel();
}

void WatchListPanel::UpdateWatchListMenuPanel() {
    // This has to come first, as the note and the tab positions below are both taken from the
    // selected index.
    tabs->Select(static_cast<int>(currentWatchType) - 1);
    orderNote->SetText(Text(orderKeys.at(static_cast<std::size_t>(tabs->Selected()))));
    for (int i = 0; i < std::ssize(tabNames); ++i) {
        // The chosen tab moves to its offset and the others go back to 0, so the tab chosen before
        // needs no separate record.
        Tween(tabs->Tab(i)).MoveTo({0, i == tabs->Selected() ? theme.gapSmall : 0}, 0.12s);
    }
    // The panel can be closed and destroyed before the answer comes, and the callback uses the
    // panel, so it is passed through Guard.
    StoryMakerClient::GetWatchDataList(currentWatchType, currentWatchPage,
                                       Guard([this](const std::vector<ServerUserStoryData>& page) { AddPage(page); }));
}

// Adds one page of rows below those already there, or replaces them all when it is the first page.
// The button for the next page is removed at the start and made anew at the end, which keeps it
// the last row.
void WatchListPanel::AddPage(const std::vector<ServerUserStoryData>& stories) {
    if (nextPageRow) nextPageRow->Destroy();
    // The page can be 0 here as well as 1, because an empty first page is counted back below.
    if (currentWatchPage <= 1) {
        Rows().DeleteAllMenuItemObjs();
        SetScrollPos(1);
    }
    if (stories.empty()) {
        // An empty page is not counted, so the next press asks for the same one again: if page 3
        // is empty the count returns to 2, and the press makes it 3. After an empty first page it
        // goes from 0 back to 1.
        --currentWatchPage;
    } else if (StringMasterManager::IsLangJa()) {
        // This stands above the page's stories, once for each page that has some.
        Rows().AddAndGetMenuItemFromObject(AdvertisementRow());
    }
    for (UserStoryMenuContainer* row : AddRows(Rows(), stories, mostRowsInAPage)) {
        row->DispUserInfo();
        row->HideDeleteButton();
        row->SetPlayButtonClickCallback([](const ServerUserStoryData& server, const UserStoryData& story) {
            StoryMakerManager::Instance().PlayOtherPlayerStory(server, story);
        });
        row->SetShareButtonClickCallback([](const ServerUserStoryData& server, const UserStoryData& story) {
            StoryMakerManager::OnStoryMenuPanelShare(server, story, false);
        });
    }
    nextPageRow = ui::Button(Text("UI_BBS_NEXT_PAGE")).Named("next_page").OnClick([this] {
        // The page must be raised before the update, which sends the number with the request and
        // leaves it for AddPage to judge by.
        ++currentWatchPage;
        UpdateWatchListMenuPanel();
    });
    Rows().AddAndGetMenuItemFromObject(*nextPageRow);
}

void UserStoryPanel::UpdateUserStoryMenuPanel() {
    StoryMakerClient::GetUserStoryDataList(Guard([this](const std::vector<ServerUserStoryData>& stories) {
        // The old rows are cleared only when the answer is here, so they stay on view while the
        // request runs.
        Rows().EmptyText(Text("UI_STORY_MAKER_MY_DATA_EMPTY")).DeleteAllMenuItemObjs();
        for (UserStoryMenuContainer* row : AddRows(Rows(), stories, mostOwnRows)) {
            row->SetPlayButtonClickCallback(OnUserStoryContainerPlayButtonClick);
            // Unlike the play and share handlers, which are static, this one needs the panel in
            // order to refresh it.
            row->SetDeleteButtonClickCallback(Guard([this](int id) { OnUserStoryContainerDeleteButtonClick(id); }));
            row->SetShareButtonClickCallback(OnUserStoryContainerShareButtonClick);
        }
    }));
}

void UserStoryPanel::OnUserStoryContainerPlayButtonClick(const ServerUserStoryData&, const UserStoryData& story) {
    // PlayStory does not mark the story as another player's, so the scene comes back to the title
    // menu, with no offer to like or report.
    StoryMakerManager::Instance().PlayStory(story);
}

void UserStoryPanel::OnUserStoryContainerShareButtonClick(const ServerUserStoryData& server,
                                                          const UserStoryData& story) {
    StoryMakerManager::OnStoryMenuPanelShare(server, story, true);
}

void UserStoryPanel::OnUserStoryContainerDeleteButtonClick(int id) {
    const auto onAnswer = [this](bool isDone) {
        // After a successful deletion the whole list is fetched again, so the rows show what the
        // server now holds. After a failure they stay as they are.
        isDone ? UpdateUserStoryMenuPanel() : MenuDialog::SimpleShow(Text("UI_DIALOG_NETWORK_RETRY"));
    };
    StoryMakerClient::ExecUserStoryDelete(id, Guard(onAnswer));
}

LikedStoryPanel::LikedStoryPanel() : StoryListPanel("UI_BUTTON_STORY_MAKER_LIKE_LIST") {
    AddHeader(countText = ui::Label(theme.number).Centered());
    Rows().EmptyText(Text("UI_STORY_MAKER_LIKE_LIST_EMPTY"));
}

void LikedStoryPanel::UpdateLikedStoryMenuPanel() {
    const UserStoryDataForSaveList liked = StoryMakerSave::GetLikeStoryDataList();
    // The first number is how many stories are kept and the second is the limit, so 12 kept
    // stories give 12 and 30.
    countText->SetText(Text("UI_CURRENT_SLASH_MAX", liked.list.size(), StoryMakerSave::MAX_LIKE_LIST_SAVE_COUNT));
    Rows().DeleteAllMenuItemObjs();
    // New entries are saved at the end, so walking backwards puts the newest on top.
    for (const UserStoryDataForSave& entry : Backwards(liked.list)) {
        auto& row = Rows().CreateMenuItemAndGet<UserStoryMenuContainer>();
        // A saved entry has only the id, the code and the pages. The other server fields keep
        // their defaults, and nothing that this list shows or calls should rely on them.
        row.SetData({.id = entry.id, .code = entry.code}, {entry.storyData}, false);
        row.SetPlayButtonClickCallback(OnLikedStoryContainerPlayButtonClick);
        row.SetDeleteButtonClickCallback(Guard([this](int id) { OnLikedStoryContainerDeleteButtonClick(id); }));
        row.SetShareButtonClickCallback(OnLikedStoryContainerShareButtonClick);
    }
}

void LikedStoryPanel::OnLikedStoryContainerPlayButtonClick(const ServerUserStoryData&, const UserStoryData& story) {
    StoryMakerManager::Instance().PlayStory(story);
}

void LikedStoryPanel::OnLikedStoryContainerShareButtonClick(const ServerUserStoryData& server,
                                                            const UserStoryData& story) {
    // False selects the share text for a story by someone else.
    StoryMakerManager::OnStoryMenuPanelShare(server, story, false);
}

// Only the saved copy is removed, without a request to the server. The rows and the count are then
// built again from what is left.
void LikedStoryPanel::OnLikedStoryContainerDeleteButtonClick(int id) {
    StoryMakerSave::DeleteLikeStoryDataList(id);
    UpdateLikedStoryMenuPanel();
}
