/*
 * Lets the player pick one of the offered skills, or pay for a new offer. Show builds rows without
 * contents, opens the dialog and starts PlayRoulette, which runs random candidates through the
 * rows until Reveal puts in the real offer. The offer is settled before the spin, so the roulette
 * decides nothing. Row n answers with n, counted from 1, and a paid reselect answers with its own
 * constant.
 */
#include "battle/skill/skill_select_menu_dialog.h"

#include "app/audio/audio_manager.h"
#include "app/config/config.h"
#include "app/dialogs/purchase_menu_dialog.h"
#include "app/effects/ui_effect.h"
#include "app/panels/menu_item_container.h"
#include "app/widgets/price_button.h"
#include "battle/skill/skill_master.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "foundation/assets/common_sprite_loader.h"
#include "foundation/assets/sprite_loader.h"
#include "foundation/master/text.h"

namespace {

// At 0.05 s a step, the spin lasts about 1.5 s.
constexpr int rouletteSteps = 30;
constexpr Seconds rouletteStep = 0.05s;
constexpr float tickVolume = 0.6f;
// Tall enough for any skill, so that the dialog keeps still while the roulette spins.
constexpr float rowHeight = 172;
constexpr float reselectWidth = 260;

} // namespace

void SkillSelectMenuDialog::Show(std::vector<SkillData> candidates, std::vector<SkillData> offer, int price,
                                 Callback callback) {
    SetTitle(Text("DIALOG_SKILL_SELECT_ROULETTE_TITLE"));
    for (int number = 1; number <= std::ssize(offer); ++number) {
        MenuItemContainer& row = Content().Create<MenuItemContainer>();
        row.Named(fmt::format("offer{}", number)).MinHeight(rowHeight);
        // Skills on offer are all at level 1, so the level label is hidden together with its
        // parent.
        row.lvText->Parent()->SetActive(false);
        // Hidden until Reveal, as the row shows passing candidates before that.
        row.purchaseButton->SetText(Text("UI_STATUS_GET_SKILL")).visible = false;
        // Captures the number by value, because the loop is long over when the row is tapped.
        row.mainButtonClickAction = [this, number](MenuItemContainer&) { OnButtonClick(number); };
        containerList.emplace_back(row);
    }

    // Kept for Reveal and for the purchase dialog, which both need it after Show has returned.
    reselectPrice = price;
    reselectButton = ui::PriceButton(Text("UI_BUTTON_SKILL_RESELECT"), theme.accent).Named("reselect");
    // Disabled during the spin, even if the player can pay; Reveal decides whether to enable it.
    reselectButton
        ->SetPrice(CommonSpriteLoader::Load(GameMoney::TYPE::IAP_ITEM), Text("UI_NUM_COUNT", price),
                   GameMoney::IsHave(price, GameMoney::TYPE::IAP_ITEM))
        .Interactable(false)
        .OnClick([this] { OnReselectButtonClick(); });
    AddFooter(reselectButton->Width(reselectWidth).AlignX(Align::Center));

    MenuDialog::Show(std::move(callback));
    PlayRoulette(std::move(candidates), std::move(offer));
}

void SkillSelectMenuDialog::SetContainerData(MenuItemContainer& row, const SkillData& skill) {
    row.titleText->SetText(Text(skill.masterData->name_key));
    row.iconImage->SetSprite(SpriteLoader::LoadSkillIcon(skill.masterData->icon_sprite));
    row.descriptionText->SetText(skill.Description());
}

void SkillSelectMenuDialog::OnReselectButtonClick() {
    PurchaseMenuDialog::CreateInstance()
        .SetText(Text("UI_DIALOG_SKILL_RESELECT_TEXT"), Text("UI_BUTTON_SKILL_RESELECT_EXEC"))
        .SetPrice(reselectPrice, GameMoney::TYPE::IAP_ITEM)
        .Show(Guard([this](bool confirmed) {
            // A refusal does nothing, which leaves the player with the same offer.
            if (confirmed) OnButtonClick(reselect);
        }));
}

// Takes both lists by value, because the coroutine lives on after Show has returned and references
// would dangle after the first wait.
Routine SkillSelectMenuDialog::PlayRoulette(std::vector<SkillData> candidates, std::vector<SkillData> offer) {
    // With the roulette switched off in the settings, or with no candidates to pick from, the
    // offer is revealed without a spin.
    const bool spins = Config::GetFlag(Config::CONFIG_TYPE::ROULETTE) && !candidates.empty();
    for (int step = 0; spins && step < rouletteSteps; ++step) {
        AudioManager::Instance().PlaySe("se_coinget_1", tickVolume);
        for (const Handle<MenuItemContainer>& row : containerList) {
            // Each row picks for itself, so two rows may show the same skill in one step.
            SetContainerData(*row, Random::Instance().Pick(candidates));
        }
        co_await rouletteStep;
    }
    Reveal(offer);
}

void SkillSelectMenuDialog::Reveal(const std::vector<SkillData>& offer) {
    AudioManager::Instance().PlaySe("skill_decide");
    SetTitle(Text("DIALOG_SKILL_SELECT_TITLE"));
    for (std::size_t i = 0; i < offer.size(); ++i) {
        // Show made one row per offered skill in this order, so the same index fits both lists.
        MenuItemContainer& row = *containerList[i];
        SetContainerData(row, offer[i]);
        row.purchaseButton->visible = true;
        row.purchaseButton->scale = {0, 0};
        Tween(row.purchaseButton).ScaleTo(1, 0.4s).Ease(Ease::OutBack);
        PlayUiEffect(*row.iconImage, "skill_charged");
    }
    // Asks again instead of relying on the check in Show, as the player's balance may have changed
    // during the spin.
    reselectButton->SetInteractable(GameMoney::IsHave(reselectPrice, GameMoney::TYPE::IAP_ITEM));
}
