/*
 * Shows the bounty menu and rebuilds it on each refresh. Every open event gets a row; a player far
 * enough along has their team looked up, and the answer fills that row, while others see what is
 * required. With no event open, an empty text appears, along with buttons for the last event if
 * the player had a team in it. The footer leads to a ticket gacha panel, made on first use.
 */
#include "quests/bounty/bounty_panel.h"

#include "app/dialogs/help_dialog_button.h"
#include "app/dialogs/menu_dialog.h"
#include "economy/gacha/gacha_ledger.h"
#include "foundation/master/text.h"
#include "quests/bounty/bounty_manager.h"
#include "quests/bounty/bounty_menu_container.h"
#include "quests/bounty/bounty_team.h"
#include "quests/quest/ticket_gacha.h"
#include "quests/stamina/stamina_bar.h"

namespace {

constexpr const char* gachaType = "bounty";
constexpr int ticketId = GachaLedger::BOUNTY_GACHA_COST_MATERIAL_ID;

void OnTeamKnown(BountyMenuContainer& row, const BountyMaster& event, int teamNo) {
    // Team 0 means that no team was obtained, so nothing is saved and the menu closes with a
    // request to retry.
    if (teamNo == 0) {
        MenuDialog::SimpleShow(Text("UI_DIALOG_NETWORK_RETRY"));
        return BountyManager::Instance().HideMenuPanel();
    }
    BountyHunt::SetLastEnterBountyId(event.bounty_id);
    // Must come before the enemy list is read below, or the row would show the list as it stood
    // before this update.
    BountyHunt::UpdateCurrentBountyDataList(event);
    const auto notices = BountyEnemyMasterManager::Instance().GetHourEnemyNoticeKeyListFromRankAndPassedHour(
        event.enemy_group_id, BountyHunt::GetCurrentRank(), BountyHunt::GetPassedHourFromEventStart(event));
    row.SetAvailableState(BountyHunt::GetUserMasterDataList(), notices, BountyHunt::GetCurrentScore(event.bounty_id),
                          teamNo);
    row.SetDefeatCount(BountyHunt::GetEnemyDefeatCount(event.bounty_id));
}

Button& LastEventButton(std::string name, std::string_view captionKey, void (*action)()) {
    return ui::Button(Text(captionKey)).Named(std::move(name)).Compact().OnClick(action);
}

} // namespace

BountyPanel::BountyPanel() : ScrollMenuPanel(Text("UI_LABO_BOUNTY")) {
    help = AddHelpButton().Attach<HelpDialogButton>("bounty", "UI_HELPDIALOG_BOUNTY_TITLE", "UI_HELPDIALOG_BOUNTY_BODY",
                                                    "help_bounty");
    AddHeader(Make<StaminaBar>(BountyHunt::GetStamina()));
    lastEventButtons =
        ui::Row(
            LastEventButton("last_ranking", "UI_BOUNTY_BUTTON_LAST_RANKING", BountyTeam::OnRankingBeforeButtonClick),
            LastEventButton("last_board", "UI_BOUNTY_BUTTON_LAST_BBS", BountyTeam::OnBbsBeforeButtonClick))
            .Equal();
    // Affordability is passed as a function, not a value, so it can be asked again as the ticket
    // count changes.
    Button& gacha = Make<MaterialButton>(ticketId, Text("UI_BOUNTY_GACHA"),
                                         [] { return TicketGachaPanel::IsAnyAffordable(gachaType, ticketId); });
    AddFooter(lastEventButtons, gacha.Named("bounty_gacha").OnClick([this] { OnGachaButtonClick(); }));
    Rows().EmptyText(Text("UI_BOUNTY_NOT_NOW") + "\n\n" + Text("UI_BOUNTY_NEXT_DATE", Text("UI_DATE_NOT_DECIDED")));
}

void BountyPanel::Refresh() {
    const BountyMasterManager& events = BountyMasterManager::Instance();
    const std::vector<const BountyMaster*> open = events.GetAvailableDateList();
    // Old rows go first, or each refresh would add the open events again.
    Rows().DeleteAllMenuItemObjs();
    Scroller().SetScrollable(!open.empty());
    // The default row stands in when no event has ended, so the team id is then looked up under
    // that row's id.
    lastEventButtons->SetActive(open.empty() &&
                                BountyHunt::GetCurrentTeamId(events.GetLastBountyMaster().bounty_id) != 0);

    for (const BountyMaster* event : open) {
        auto& row = Rows().CreateMenuItemAndGet<BountyMenuContainer>(*event);
        if (BountyHunt::IsBountyAvailable()) {
            // The answer may come after a later refresh has deleted this row, so the callback goes
            // through the row's own `Guard`. The event is captured as a pointer to its table row,
            // not to the loop variable.
            BountyTeam::ExecGetTeamNo(*event,
                                      row.Guard([&row, event](int teamNo) { OnTeamKnown(row, *event, teamNo); }));
        } else {
            row.SetCantEnterState(BountyTunables::Read().availableBountyProgress);
        }
    }
}

void BountyPanel::ShowFirstHelp() {
    help->CheckAndShow();
}

void BountyPanel::OnGachaButtonClick() {
    if (!gachaPanel) gachaPanel = Spawn<TicketGachaPanel>(Text("UI_BOUNTY_GACHA"), gachaType, ticketId);
    gachaPanel->Show();
    // Refreshed on every opening, as the panel is kept between uses and tickets may have been
    // gained or spent since.
    gachaPanel->Refresh();
}

// True only if a showing panel was closed, so a caller can tell whether there was anything to
// hide.
bool BountyPanel::HideGacha() {
    if (!gachaPanel || !gachaPanel->IsShowing()) return false;
    gachaPanel->Hide();
    return true;
}
