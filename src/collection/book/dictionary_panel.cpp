/*
 * Builds the book's two tabs and the list of goals that can be claimed. DictionaryManager calls
 * Fill with the tab to show; both tabs are then counted for their titles, but entry buttons are
 * made only for the visible one. Sort, filter and tab presses go back to the manager, which
 * triggers the next fill. The reward panel asks the manager for the current goal of each tab and
 * shows it as a card, whose button claims it through the manager.
 */
#include "collection/book/dictionary_panel.h"

#include <algorithm>

#include "app/rewards/resource_list.h"
#include "app/widgets/progress_bar.h"
#include "app/widgets/text_lines.h"
#include "collection/artifact/artifact_manager.h"
#include "collection/artifact/artifact_select_button.h"
#include "collection/servant/servant_manager.h"
#include "collection/servant/servant_select_button.h"
#include "collection/servant/servant_sort_filter_dialog.h"
#include "engine/core/text.h"
#include "engine/ui/toggle.h"
#include "foundation/master/string_master.h"

namespace {

using TYPE = DictionaryManager::TYPE;
using Goal = DictionaryManager::Goal;

// These numbers serve both as tab positions and as arguments to Rows, so the tabs and the sections
// in the constructor must be added in this same order.
constexpr int servantTab = 0;
constexpr int artifactTab = 1;
constexpr int entriesInARow = 4;
constexpr Color notOwnedTint{0.4f, 0.4f, 0.4f, 1};
constexpr auto callType = SortFilterOptions::CallType::Dictionary;
constexpr float goalPanelHeight = 490;

DictionaryManager& Book() {
    return DictionaryManager::Instance();
}

Button& SortFilterButton(std::string_view textKey, ServantSortFilterDialog::Mode mode) {
    return ui::Button(Text(textKey)).Compact().OnClick([mode] {
        // The callback drops the options it receives, because FillServants loads them itself under
        // the same call type. All it has to do is ask for a refill.
        ServantSortFilterDialog::Open(
            mode, [](const SortFilterOptions&) { Book().UpdateMenuPanel(); }, callType);
    });
}

// Entries open the detail dialog in its look-only mode, whether or not the servant is owned.
void ShowServant(int servantId) {
    ServantManager::ShowDetailDialogLookOnlyMode(servantId, true, Text("RANK_MAX_PREVIEW_NOTICE"));
}

void ShowArtifact(int artifactId) {
    ArtifactManager::ShowDetailDialogLookOnlyMode(artifactId, true, Text("RANK_MAX_PREVIEW_NOTICE"));
}

void AddEntry(MenuItemList& page, SelectButton& entry, bool isOwned) {
    page.AddAndGetMenuItemFromObject(entry);
    // Japanese would wrap in the middle of a name, so it breaks after the epithet alone.
    if (StringMasterManager::IsLangJa()) entry.text->OneLine().SetText(text::Replace(entry.text->GetText(), " ", "\n"));
    if (isOwned) return;
    entry.bgImage->Tint(notOwnedTint);
    entry.image->Tint(notOwnedTint);
}

std::string TabTitle(std::string_view nameKey, int owned, std::size_t listed) {
    return Text(nameKey) + "  " + Text("UI_CURRENT_SLASH_MAX", owned, listed);
}

/// A goal's card: how far it is, what it pays, and the button that claims it.
class DictionaryRewardMenuContainer final : public Widget {
public:
    DictionaryRewardMenuContainer() {
        cleardImageObj = ui::Row(ui::Icon("Sprite/ui/check", theme.iconSmall),
                                 ui::Label(Text("UI_DICTIONARY_CLEARED"), theme.small).Ink(theme.good))
                             .Gap(theme.gapTiny);
        rewardGetButtonObj =
            ui::Button(Text("UI_BUTTON_GET"), theme.primary).Width(theme.rowButtonWidth).Named("claim");
        Add(ui::Card(ui::Row(titleText = ui::Label(theme.heading).Grow(), cleardImageObj),
                     ui::Row(ui::ResourceList(1).SetRewards(DictionaryManager::rewardId),
                             progressBar = ui::ProgressBar().Grow(), rewardGetButtonObj)));
    }

    // Fills the card for a goal that may still be out of reach. The check mark and the claim
    // button appear together, and only once the goal is reached.
    void SetData(const Goal& goal) {
        constexpr int step = DictionaryManager::goalStep;
        const bool isServant = goal.type == TYPE::SERVANT;
        name = isServant ? "servant_goal" : "artifact_goal";
        titleText->SetText(Text(isServant ? "UI_DICTIONARY_REWARD_DESC_SERVANT" : "UI_DICTIONARY_REWARD_DESC_ARTIFACT",
                                goal.goalCount));
        // The bar covers only the stretch since the previous goal, while its label gives the full
        // counts. For goal 10 with 7 owned, 7 - (10 - 5) = 2, so the bar stands at 2 / 5 = 0.4 and
        // the label gets 7 and 10. The clamp keeps it full when the count is past the goal: 12
        // owned at goal 5 gives 12, cut to 5.
        const int sinceLastGoal = std::clamp(goal.ownedCount - (goal.goalCount - step), 0, step);
        // The cast comes before the division, as dividing the integers would give 0 for every
        // share below a full bar.
        progressBar->SetShare(static_cast<float>(sinceLastGoal) / step,
                              Text("UI_CURRENT_SLASH_MAX", goal.ownedCount, goal.goalCount));
        cleardImageObj->SetActive(goal.IsReached());
        // The goal is captured by value, since the vector that Refresh builds is gone by the time
        // the button is pressed.
        rewardGetButtonObj->Active(goal.IsReached()).OnClick([goal] { Book().ClaimReward(goal.type, goal.goalCount); });
    }

private:
    Handle<Label> titleText;
    Handle<ProgressBar> progressBar;
    Handle<Button> rewardGetButtonObj;
    Handle<Box> cleardImageObj;
};

} // namespace

DictionaryPanel::DictionaryPanel() : ScrollMenuPanelMulti(Text("UI_LABO_DICTIONARY")) {
    using enum ServantSortFilterDialog::Mode;
    tabs = ui::Tabs({Text("UI_DICTIONARY_TAB_SERVANT"), Text("UI_DICTIONARY_TAB_ARTIFACT")}).OnChange([](int tab) {
        Book().OnTabButtonClick(tab == servantTab ? "servant" : "artifact");
    });
    AddHeader(tabs);
    // Both sections start hidden, and Fill shows the one that belongs to the chosen tab.
    AddSection({}, entriesInARow).EmptyText(Text("UI_LIST_EMPTY")).Active(false);
    AddSection({}, entriesInARow).Active(false);

    sortFilterButtons = ui::Row(SortFilterButton("SERVANT_SORT_TITLE", Sort).Named("sort"),
                                SortFilterButton("SERVANT_FILTER_TITLE", Filter).Named("filter"))
                            .Gap(theme.gapSmall);
    Button& rewards = ui::Button(Text("UI_DICTIONARY_REWARD_BUTTON"), theme.primary)
                          .Compact()
                          .MinWidth(theme.rowButtonWidth)
                          .Named("rewards");
    rewards.OnClick([] { Book().ShowRewardMenuPanel(); }).With(rewardMark = ui::AttentionBadge());
    AddFooter(ui::Row(sortFilterButtons, ui::Spacer(), rewards).Gap(0));
}

// The old entries go first, or each fill would add to the last. Both tabs are then processed even
// though one is hidden, because each function also writes its own tab's title. Sorting and
// filtering apply to servants alone, so their buttons disappear on the artifact tab.
void DictionaryPanel::Fill(TYPE shown) {
    const bool showsServants = shown == TYPE::SERVANT;
    DeleteAllMenuItemObjs();
    tabs->Select(showsServants ? servantTab : artifactTab);
    sortFilterButtons->SetActive(showsServants);
    FillServants(showsServants);
    FillArtifacts(!showsServants);
    SetScrollPos(1);
}

void DictionaryPanel::FillServants(bool isShown) {
    // The options are loaded on each fill, so a change made in the dialog shows at the next one.
    // The title counts this list, whereas goals are measured by DictionaryManager against its own
    // list of open entries, so the two totals need not agree.
    const std::vector<UserServantData> listed = ServantManager::GetAllUserServantDataList(
        SortFilterOptions::Load(callType), false, ServantManager::ServantListType::Dictionaly);
    MenuItemList& page = Rows(servantTab).Active(isShown);
    int ownedCount = 0;
    for (const UserServantData& servant : listed) {
        const int id = servant.masterData->servant_id;
        const bool isOwned = ServantManager::IsHaveServant(id);
        // The bool adds 1 or 0. This stays outside the isShown test, so that the title is right
        // while the tab is hidden.
        ownedCount += isOwned;
        if (isShown) AddEntry(page, ServantSelectButton::GetSelectButton(id, ShowServant), isOwned);
    }
    tabs->Tab(servantTab).SetText(TabTitle("UI_DICTIONARY_TAB_SERVANT", ownedCount, listed.size()));
}

void DictionaryPanel::FillArtifacts(bool isShown) {
    std::vector<const ArtifactMaster*> listed = ArtifactMasterManager::Instance().GetDictionaryOpenList();
    // Sorts a local copy of the pointers and leaves the table's rows where they are. Artifacts
    // with the same sort_id keep the order in which the table lists them.
    std::ranges::stable_sort(listed, {}, &ArtifactMaster::sort_id);
    MenuItemList& page = Rows(artifactTab).Active(isShown);
    int ownedCount = 0;
    for (const ArtifactMaster* artifact : listed) {
        const bool isOwned = ArtifactManager::IsHaveArtifact(artifact->artifact_id);
        ownedCount += isOwned;
        if (isShown)
            AddEntry(page, ArtifactSelectButton::GetSelectButton(artifact->artifact_id, ShowArtifact), isOwned);
    }
    tabs->Tab(artifactTab).SetText(TabTitle("UI_DICTIONARY_TAB_ARTIFACT", ownedCount, listed.size()));
}

void DictionaryPanel::SetRewardMark(bool isOn) {
    rewardMark->SetOn(isOn);
}

DictionaryRewardPanel::DictionaryRewardPanel() : ScrollMenuPanel(Text("UI_DICTIONARY_REWARD_TITLE")) {
    sheet->Height(goalPanelHeight).At(Anchor::Center);
    AddHeader(ui::Note(Text("UI_DICTIONARY_REWARD_HINT", DictionaryManager::goalStep)));
    Rows().EmptyText(Text("UI_DICTIONARY_REWARD_ALL_CLAIMED"));
}

// Shows at most one card per tab, servants first. A tab without a goal is left out, and when
// neither has one the empty text appears. After a claim this runs again and the tab's next goal
// takes the place of the old one.
void DictionaryRewardPanel::Refresh() {
    std::vector<Goal> goals;
    for (const TYPE type : {TYPE::SERVANT, TYPE::ARTIFACT}) {
        if (const auto goal = DictionaryManager::GetCurrentGoal(type)) goals.push_back(*goal);
    }
    Rows().SetItems<DictionaryRewardMenuContainer>(goals);
}
