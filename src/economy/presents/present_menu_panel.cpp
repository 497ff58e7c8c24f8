/*
 * Draws the present box as a scrolling list of cards with a claim-all button below. The panel
 * keeps no presents itself: a refresh reads the manager's waiting list, and the buttons pass the
 * claim back to the manager, which then refreshes the panel. Between opening and the server's
 * answer a spinner takes the list's place.
 */
#include "economy/presents/present_menu_panel.h"

#include "app/widgets/marks.h"
#include "economy/presents/common_reward_manager.h"
#include "economy/presents/present_manager.h"

namespace {

/// Journeys find it as "#present_" and the present's id.
class PresentMenuContainer final : public Widget {
public:
    // The handles are assigned while the layout is being built, so `SetData` can fill the parts
    // without searching for them.
    PresentMenuContainer() {
        Add(ui::Card(ui::Row(
            ui::Framed(rewardImage = ui::Image()),
            ui::Lines(titleText = ui::Label(theme.caption).Plain().Ink(theme.ink),
                      rewardText = ui::Label(theme.heading).Ink(theme.gold), limitText = ui::Label(theme.small).Plain())
                .Grow(),
            claim = ui::Button(Text("UI_BUTTON_CLAIM"), theme.primary).Width(theme.rowButtonWidth).Named("claim"))));
    }

    void SetData(const PresentData& presentData) {
        const Sprite picture =
            CommonRewardManager::GetRewardSprite(presentData.present_type, presentData.present_type_arg);
        Named("present_" + std::to_string(presentData.id));
        titleText->SetText(presentData.text);
        limitText->SetText(Text("UI_PRESENT_LIMIT_DATE", presentData.limit_date));
        rewardText->SetText(CommonRewardManager::GetRewardDispText(
            presentData.present_type, presentData.present_type_arg, presentData.present_count));
        // Types without a picture, and pictures that did not load, get the general present icon.
        if (picture) {
            rewardImage->SetSprite(picture);
        } else {
            rewardImage->SetSprite("Sprite/resources_atlas/config_present");
        }
        // The button keeps its own copy of the present, since claiming removes entries from the
        // list that the row was filled from.
        claim->OnClick([presentData] { PresentManager::Instance().OnPresentGetButtonClick(presentData); });
    }

private:
    Handle<Image> rewardImage;
    Handle<Label> titleText;
    Handle<Label> rewardText;
    Handle<Label> limitText;
    Handle<Button> claim;
};

} // namespace

PresentMenuPanel::PresentMenuPanel() : ScrollMenuPanel(Text("UI_PRESENT_TITLE")) {
    Rows().EmptyText(Text("UI_PRESENT_NOTHING"));
    AddContent(spinner = ui::Stack(ui::Spinner().At(Anchor::Center)).Height(theme.iconHuge));
    AddFooter(allClaimButton = ui::Button(Text("UI_BUTTON_CLAIM_ALL"), theme.accent).Named("claim_all").OnClick([] {
        PresentManager::Instance().OnAllClaimButtonClick();
    }));
}

// Claim-all is disabled too, so a list from before the fetch cannot be claimed while its
// replacement is on the way.
void PresentMenuPanel::ShowLoading() {
    spinner->SetActive(true);
    Rows().SetActive(false);
    allClaimButton->SetInteractable(false);
}

// Undoes all that `ShowLoading` set. With no presents the list shows its empty text and claim-all
// stays disabled.
void PresentMenuPanel::Refresh() {
    const std::vector<PresentData>& presents = PresentManager::Instance().Waiting();
    spinner->SetActive(false);
    Rows().Active(true).SetItems<PresentMenuContainer>(presents);
    allClaimButton->SetInteractable(!presents.empty());
}
