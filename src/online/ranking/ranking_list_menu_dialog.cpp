/*
 * Shows one page of a leaderboard and replaces the whole dialog whenever its content has to
 * change. `Leaderboard::Open` fetches a page and passes it to a new dialog, together with a
 * callback that opens the same board again on a given tab. Switching tabs or editing the profile
 * leads to `Reload`, which hides the dialog and calls that callback, so rows are never updated in
 * place.
 */
#include "online/ranking/ranking_list_menu_dialog.h"

#include "app/widgets/text_lines.h"
#include "collection/servant/servant_master.h"
#include "collection/servant/servant_select_button.h"
#include "engine/core/date_time.h"
#include "engine/core/text.h"
#include "engine/ui/toggle.h"
#include "foundation/net/define.h"
#include "online/profile/profile_edit_menu_dialog.h"
#include "online/profile/user_title_frame.h"
#include "online/ranking/ranking_dialogs.h"

namespace {

constexpr int medalCount = 3;
constexpr float miniIconSide = 38;
constexpr float tallestComment = 72;
constexpr float widestScore = 230;

// The dashes become slashes to match the pattern given to the parser. "2030-06-15 12:00:00" is
// written as "6/15" above "12:00". A time that cannot be read, such as the empty one of a player
// without a result, leaves the text empty.
std::string TimeText(const std::string& modified) {
    const auto time = DateTime::Parse(text::Replace(modified, "-", "/"), "yyyy/MM/dd HH:mm:ss");
    return time ? time->Format("M/d\nH:mm") : "";
}

/// The number, on a medal for the first three.
Widget& RankMark(int rank) {
    Widget& mark = ui::Stack().Size(theme.icon, theme.icon);
    // Ranks 1 to 3 pick the sprites medal_1 to medal_3, and later ranks show the bare number. Rank
    // 0, which stands for unranked, gets no medal and a dash.
    if (rank >= 1 && rank <= medalCount) mark.Add(ui::Icon(fmt::format("Sprite/ranking/medal_{}", rank), theme.icon));
    mark.Add(ui::Label(rank > 0 ? std::to_string(rank) : "-", theme.outlined).Plain());
    return mark;
}

// The fixed height keeps rows alike even when a deck has no servants to show.
Box& DeckIcons(const std::vector<UserEquipData>& equips) {
    Box& icons = ui::Row().Gap(theme.gapTiny).Height(miniIconSide);
    for (const UserEquipData& equip : equips) {
        // The icons added so far serve as the counter, so skipped artifacts and attack entries do
        // not use up a place. Servants that the master data lacks were already removed by `Unpack`
        // in the ranking manager, before the page arrived here.
        if (equip.type != "servant" || std::ssize(icons.Children()) == Define::ServantInDeck) continue;
        icons.Add(Make<ServantMiniIcon>(miniIconSide).SetData(ServantMasterManager::Instance().Get(equip.id)));
    }
    return icons;
}

/// One player's row.
class RankingMenuContainer final : public Widget {
public:
    void SetData(const UserRankingData& entry, bool isDispTimeText, const std::string& scorePrefixKey,
                 std::string_view buttonSprite, std::function<void(const UserRankingData&)> onClick) {
        // The row keeps its own copy, because a click comes long after the page passed to `Show`
        // may be gone.
        userRankingData = entry;
        buttonClickCallback = std::move(onClick);
        const UserProfileData& user = entry.user_data;
        // A player without a result gets the defaults: score 0, an empty time and, through `Rank`,
        // a dash for the rank.
        const RankingData result = entry.rank_data.value_or(RankingData());
        Box& standing =
            ui::Lines(RankMark(entry.Rank()), ui::Label(isDispTimeText ? TimeText(result.modified) : "", theme.caption)
                                                  .FontSize(theme.caption.minSize)
                                                  .Centered());
        Box& player =
            ui::Lines(ui::Row(ui::Label(RankingManager::NameOrDefault(user.name), theme.heading).Plain().Grow(),
                              ui::Label(Text(scorePrefixKey, result.score), theme.number)
                                  .Ink(theme.gold)
                                  .Plain()
                                  .MaxWidth(widestScore)),
                      ui::Row(DeckIcons(user.equip_list), ui::Spacer(),
                              ui::Label(RankingManager::UserIdText(user.user_id), theme.small).Ink(theme.inkMuted)),
                      ui::Row(Make<UserTitleFrame>().SetTitle(user.title),
                              ui::Label(user.comment, theme.caption).Plain().MaxHeight(tallestComment).Grow())
                          .Gap(theme.gapSmall));
        Add(button =
                ui::Button(
                    theme.tile,
                    ui::Row(standing, player.Grow(), ui::Icon(buttonSprite, theme.iconTiny)).Gap(theme.gapSmall).Grow())
                    .OnClick([this] { OnDetailButtonClick(); }));
    }

    // `button` is created by `SetData`, which must therefore have run first.
    void Highlight() { button->SetSelected(true); }

private:
    void OnDetailButtonClick() const {
        if (buttonClickCallback) buttonClickCallback(userRankingData);
    }

    Handle<Button> button;
    UserRankingData userRankingData;
    std::function<void(const UserRankingData&)> buttonClickCallback;
};

} // namespace

void Leaderboard::Open(RankingManager::RANKING_POS_TYPE rankPosType) const {
    // The answer arrives later, when the `Leaderboard` that was opened may no longer exist, so the
    // lambda holds a copy. The inner lambda copies it again for the tabs, which keeps title, year
    // and texts the same across reloads.
    const auto show = [board = *this, rankPosType](const ServerRankingData& page) {
        RankingListMenuDialog::CreateInstance().Show(board.title, board.subText, page, board.isDispTimeText,
                                                     rankPosType, board.scorePrefixKey,
                                                     [board](auto tab) { board.Open(tab); });
    };
    if (year) return RankingManager::GetRankListAndSelfRankWithYear(rankingType, typeId, rankPosType, *year, show);
    RankingManager::GetRankListAndSelfRank(rankingType, typeId, rankPosType, show);
}

RankingListMenuDialog::RankingListMenuDialog() : MenuDialog(SIZE::LARGE) {
    SetClosable();
}

void RankingListMenuDialog::Show(std::string titleString, std::string subString, const ServerRankingData& page,
                                 bool isDispTimeText, RANKING_POS_TYPE currentRankType,
                                 const std::string& scorePrefixKey,
                                 std::function<void(RANKING_POS_TYPE)> reloadCallback) {
    // Set before the rows are built, since `AddRows` uses it to select the tab and to decide
    // whether to scroll.
    currentTab = currentRankType;
    reload = std::move(reloadCallback);
    SetTitle(std::move(titleString));
    if (!subString.empty()) AddHeader(ui::Note(std::move(subString)));
    // A flagged player sees only this note. The tabs and their own row are left out as well,
    // because `AddRows` is what creates them.
    if (page.self_data && page.self_data->user_data.account_type != 0) {
        AddContent(ui::EmptyNote(Text("UI_RANKING_FLAGGED_ACCOUNT")));
    } else {
        AddRows(page, isDispTimeText, scorePrefixKey);
    }
    MenuDialog::Show();
}

void RankingListMenuDialog::AddRows(const ServerRankingData& page, bool isDispTimeText,
                                    const std::string& scorePrefixKey) {
    UseFullHeight();
    if (page.self_data) {
        RankingMenuContainer& own = Make<RankingMenuContainer>();
        // Unlike the rows below, the player's own row opens the profile editor, and the board is
        // fetched again after an edit so that the new name or comment appears.
        own.SetData(
            *page.self_data, isDispTimeText, scorePrefixKey, "Sprite/ranking/edit",
            [this](const UserRankingData&) { ProfileEditMenuDialog::EditOwnProfile(Guard([this] { Reload(); })); });
        own.Highlight();
        AddHeader(own.Named("own_row"));
    }
    // A tab's index is cast directly to and from `RANKING_POS_TYPE`, so the order of these labels
    // must match the values of the enum.
    AddHeader(ui::Tabs({Text("UI_RANKING_TAB_TOP"), Text("UI_RANKING_TAB_SELF")})
                  .Select(static_cast<int>(currentTab))
                  .OnChange([this](int tab) { OnTabButtonClick(static_cast<RANKING_POS_TYPE>(tab)); }));

    Content().Gap(theme.gapSmall);
    if (page.rank_list.empty()) AddContent(ui::EmptyNote(Text("UI_RANKING_EMPTY")));
    std::vector<Widget*> rows;
    std::optional<std::size_t> ownPlace;
    for (const UserRankingData& entry : page.rank_list) {
        RankingMenuContainer& row = Make<RankingMenuContainer>();
        row.SetData(entry, isDispTimeText, scorePrefixKey, "Sprite/ui/arrow_right",
                    [](const UserRankingData& clicked) { RankingDetailMenuDialog::CreateInstance().Show(clicked); });
        AddContent(row.Named(fmt::format("row_{}", rows.size())));
        rows.push_back(&row);
        // Without `self_data` no row can be recognised as the player's own. The row has already
        // been pushed at this point, which is why its index is the size less one.
        if (!page.self_data || entry.user_data.user_id != page.self_data->user_data.user_id) continue;
        row.Highlight();
        ownPlace = rows.size() - 1;
    }
    // Only the tab around the player scrolls; the top tab stays at its beginning. With ten rows
    // and the player at index 4, row 5 is revealed. At index 9 the minimum keeps it at 9, inside
    // the list.
    if (!ownPlace || currentTab != RANKING_POS_TYPE::SELF) return;
    // The row below is shown too, so that the player is seen between their neighbours.
    Scroller().Reveal(*rows[std::min(*ownPlace + 1, rows.size() - 1)]);
}

void RankingListMenuDialog::OnTabButtonClick(RANKING_POS_TYPE tabType) {
    // Stored first, because `Reload` passes `currentTab` on to the callback.
    currentTab = tabType;
    Reload();
}

// Hides this dialog before asking for its successor, so the two do not stack. Without a callback
// the dialog stays open as it is.
void RankingListMenuDialog::Reload() {
    if (!reload) return;
    Hide();
    reload(currentTab);
}
