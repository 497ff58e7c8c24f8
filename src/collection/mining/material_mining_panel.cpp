/*
 * Shows the mining sites as a list of cards and offers a dialog for raising a site's level. Cards
 * and dialog keep no game state of their own: they read levels and the trip from
 * MaterialMiningManager and pass the player's choices back to it. A card starts a trip after a
 * confirmation, while the dialog takes a bundle or crystals and then raises the level. Closing the
 * dialog refreshes the panel, so that the card behind it shows the new yield.
 */
#include "collection/mining/material_mining_panel.h"

#include "app/audio/audio_manager.h"
#include "app/dialogs/purchase_menu_dialog.h"
#include "app/rewards/resource_list.h"
#include "app/widgets/marks.h"
#include "app/widgets/price_button.h"
#include "app/widgets/text_lines.h"
#include "collection/mining/material_mining_manager.h"
#include "engine/animation/particle_effect.h"
#include "engine/ui/showcase.h"
#include "foundation/assets/sprite_loader.h"
#include "foundation/save/global_save_data_manager.h"
#include "foundation/time/disp_time_string.h"

namespace {

using Mining = MaterialMiningManager;

constexpr auto crystal = GameMoney::TYPE::IAP_ITEM;
constexpr float tripButtonWidth = 230;

/// A site's card: what it yields and how to improve that, and under it the state of its trip.
class MaterialMiningMenuContainer final : public Widget {
public:
    // Builds the parts for every state of a site at once: locked, ready and under way. ShowTrip
    // later switches between them, so nothing is created or removed on a refresh.
    MaterialMiningMenuContainer() {
        lvUpButton = ui::Button("", theme.positive).Width(theme.rowButtonWidth).Named("lvup");
        lvUpButton->OnClick([this] { OpenLvUp(); }).Caption().Wrap().FontSize(theme.small.size);
        Box& lines = ui::Lines(titleText = ui::Label(theme.heading), lvText = ui::Label(theme.small).Ink(theme.gold),
                               descriptionText = ui::Label(theme.caption));

        startButton = ui::Button(Text("UI_MATERIAL_MINING_START"), theme.primary).Named("start");
        startButton->Compact().OnClick([this] { ConfirmStart(); });
        videoButton = ui::Button(Text("UI_MATERIAL_MINING_VIDEO"), theme.accent).SetIcon("Sprite/ui/video");
        videoButton->Compact().Width(tripButtonWidth).Named("video").OnClick([] {
            Mining::Instance().ShortenByVideo();
        });
        going = ui::Row(ui::Icon("Sprite/ui/clock", theme.iconSmall),
                        remainText = ui::Label(theme.small).Ink(theme.good).Grow(), videoButton);
        notOpen = ui::Row(ui::Icon("Sprite/ui/lock", theme.iconSmall), conditionText = ui::Label(theme.caption).Grow());

        Add(card = ui::Card(ui::Row(ui::Framed(iconImage = ui::Image()), lines.Grow(), lvUpButton), startButton,
                            going->MinHeight(theme.compactHeight), notOpen));
    }

    void SetData(const MaterialMiningMaster& site) {
        // Keeps a pointer and not a copy, so the master row has to outlive the card. The button
        // handlers read the site through it when clicked.
        miningMaster = &site;
        name = "site_" + std::to_string(site.mining_id);
        iconImage->SetSprite(SpriteLoader::LoadMaterial(site.icon_sprite));
        titleText->SetText(Text(site.name_key));
        ShowLevel(site);
        ShowTrip(site);
    }

private:
    void ShowLevel(const MaterialMiningMaster& site) {
        const MaterialMiningLvTableMaster& level = Mining::CurrentLevel(site);
        const bool isMax = Mining::IsLvMax(site);
        lvUpButton->SetText(Text(isMax ? "UI_BUTTON_LV_LIMIT_MULTI_LINE" : "UI_BUTTON_LV_UP_MULTI_LINE"));
        // At the top level the button stays visible but dead, with the caption for the limit.
        lvUpButton->SetInteractable(!isMax);
        lvText->SetText(
            Text("UI_STATUS_LV_NUM", isMax ? Text("UI_MAX") : std::to_string(Mining::GetMiningLv(site.mining_id))));
        descriptionText->SetText(Text("UI_MATERIAL_MINING_GET_NUM_TITLE") + ": " + level.YieldText() + "\n" +
                                 Text("UI_MATERIAL_MINING_MIN") + ": " + level.TripTimeText());
    }

    void ShowTrip(const MaterialMiningMaster& site) {
        const bool isOpen = GlobalSaveDataManager::GetDefaultDungeonMaxStage() >= site.open_stage;
        // A trip belongs to one card, the one whose id is saved as current. The id is 0 between
        // trips.
        const bool isGoing = isOpen && Mining::GetCurrentMiningId() == site.mining_id;
        card->Background(isGoing ? theme.cardSelected : theme.card);
        iconImage->Tint(isOpen ? theme.white : theme.dimmed);
        lvUpButton->SetActive(isOpen);

        notOpen->SetActive(!isOpen);
        conditionText->SetText(Text("UI_PRESTAGE_ABAILABLE_STAGE", site.open_stage, Text("ENEMY_DEFAULT")));
        // Three cases: a locked site and the one being mined hide the button, and other sites show
        // it. It can be pressed only when there is no trip at all. One that has returned but is
        // unpaid still blocks it, since a new start would overwrite that trip.
        startButton->Active(isOpen && !isGoing).SetInteractable(!Mining::IsDuringMining());
        going->SetActive(isGoing);
        // The rest fills the row that was just hidden for the other sites.
        if (!isGoing) return;
        remainText->SetText(Text("UI_MATERIAL_MINING_REMAIN_TIME",
                                 DispTimeString::GetFullTimeDispStringFromSec(Mining::GetMiningEndRemainSec())));
        // Goes away once this trip's video has been used, as ShortenByVideo would ignore a second
        // request.
        videoButton->SetActive(!Mining::GetMiningVideoState());
    }

    void ConfirmStart() {
        MenuDialog::Confirm(
            Text(miningMaster->name_key),
            Text("UI_DIALOG_MATERIAL_MINING_CONFIRM", Mining::CurrentLevel(*miningMaster).TripTimeText()),
            [id = miningMaster->mining_id] { Mining::Instance().StartMining(id); });
    }

    void OpenLvUp() {
        Spawn<MaterialMiningLvUpDialog>(*miningMaster).Show([] { Mining::Instance().UpdateMenuPanel(); });
    }

    // Null until SetData is called. ConfirmStart and OpenLvUp use it without a check, so a card
    // needs its data before it can be clicked.
    const MaterialMiningMaster* miningMaster = nullptr;
    Handle<Box> card;
    Handle<Image> iconImage;
    Handle<Label> titleText;
    Handle<Label> lvText;
    Handle<Label> descriptionText;
    Handle<Button> lvUpButton;
    Handle<Button> startButton;
    Handle<Box> going;
    Handle<Label> remainText;
    Handle<Button> videoButton;
    Handle<Box> notOpen;
    Handle<Label> conditionText;
};

} // namespace

MaterialMiningPanel::MaterialMiningPanel() : ScrollMenuPanel(Text("UI_LABO_MATERIAL_MINING")) {
    Button& materials = ui::Button(Text("UI_MATERIAL_TITLE")).SetIcon("Sprite/resources_atlas/config_material");
    AddHeader(ui::Row(ui::Label(Text("UI_MATERIAL_MINING_HINT"), theme.caption).Grow(),
                      materials.Compact().Named("materials").OnClick(Mining::OnMaterialButtonClick)));
}

void MaterialMiningPanel::Refresh() {
    Rows().SetItems<MaterialMiningMenuContainer>(MaterialMiningMasterManager::Instance().GetAll());
}

MaterialMiningLvUpDialog::MaterialMiningLvUpDialog(const MaterialMiningMaster& site) : site(site) {
    SetTitle(Text(site.name_key));
    SetClosable();
    effectPoint = ui::Showcase().At(Anchor::Bottom);
    Widget& icon = ui::Framed(ui::Image(SpriteLoader::LoadMaterial(site.icon_sprite)), theme.iconHuge);
    AddHeader(icon.With(effectPoint).AlignX(Align::Center));
    AddContent(ui::Inset(lvText = ui::KeyValue(Text("UI_MATERIAL_MINING_LV")),
                         detailText = ui::KeyValue(Text("UI_MATERIAL_MINING_GET_NUM_TITLE")),
                         timeText = ui::KeyValue(Text("UI_MATERIAL_MINING_MIN"))),
               costSection = ui::Column(ui::Section(Text("UI_MATERIAL_MINING_COST")), costs = ui::ResourceList(4)));

    normalButton = ui::Button("", theme.primary).Named("lvup_normal").OnClick([this] { PayWithBundle(); });
    crystalButton = ui::PriceButton(Text("UI_STATUS_LV_UP"), theme.accent).Named("lvup_crystal");
    crystalButton->OnClick([this] { PayWithCrystals(); });
    AddFooter(ui::Row(crystalButton, normalButton).Equal().AlignItems(Align::Stretch),
              crystalDescription = ui::Note(Text("UI_MATERIAL_MINING_CRYSTAL_HINT")));
    // Comes last because it fills the labels, costs and buttons created above.
    UpdateData();
}

void MaterialMiningLvUpDialog::Show(std::function<void()> onClose) {
    closeCallback = std::move(onClose);
    MenuDialog::Show();
}

bool MaterialMiningLvUpDialog::Hide() {
    // The callback is taken out before it runs, so hiding twice, or hiding again from within it,
    // calls it only once. It is skipped when none was given.
    if (const auto callback = std::exchange(closeCallback, nullptr)) callback();
    return MenuDialog::Hide();
}

// Redraws everything that depends on the level. It runs on opening and after each level gained, so
// the player can buy several in a row without leaving the dialog.
void MaterialMiningLvUpDialog::UpdateData() {
    const bool hasNext = !Mining::IsLvMax(site);
    const MaterialMiningLvTableMaster& now = Mining::CurrentLevel(site);
    const MaterialMiningLvTableMaster& next =
        MaterialMiningLvTableMasterManager::Instance().Get(site.lv_table_id, Mining::GetMiningLv(site.mining_id) + 1);
    const auto change = [hasNext](const std::string& from, const std::string& to) {
        // At level 3 of 5 this gives "3" followed by the coloured text for 4; at level 5 it gives
        // just "5".
        return hasNext ? from + "<color=#1ad298>" + Text("UI_NEXT_LV_PARAM", to) + "</color>" : from;
    };
    lvText->SetValue(change(std::to_string(now.lv), std::to_string(next.lv)));
    detailText->SetValue(change(now.YieldText(), next.YieldText()));
    timeText->SetValue(change(now.TripTimeText(), next.TripTimeText()));

    costSection->SetActive(hasNext);
    // The price of the next level stands in the row of the current one: going from 3 to 4 costs
    // what row 3 names. Both ways of paying read it from there too.
    costs->SetCosts(now.resource_table_id);
    normalButton->SetText(Text(hasNext ? "UI_STATUS_LV_UP" : "UI_LV_MAX"));
    normalButton->SetInteractable(hasNext &&
                                  ResourceTableMasterManager::Instance().IsHaveResource(now.resource_table_id));
    // Stays open to a player who is short of crystals; the balance is checked once the purchase is
    // confirmed.
    crystalButton->Active(hasNext).SetPrice(now.resource_crystal, crystal);
    crystalDescription->SetActive(hasNext);
}

void MaterialMiningLvUpDialog::PayWithBundle() {
    const ResourceTableMasterManager& bundles = ResourceTableMasterManager::Instance();
    const int cost = Mining::CurrentLevel(site).resource_table_id;
    // Checked again on the click, since the button's state dates from the last UpdateData and the
    // stock may have changed since.
    if (Mining::IsLvMax(site) || !bundles.IsHaveResource(cost)) return;
    // Paid before LvUp, after which CurrentLevel would return the next row with another cost.
    bundles.ExecUseResource(cost);
    LvUp();
}

void MaterialMiningLvUpDialog::PayWithCrystals() {
    if (Mining::IsLvMax(site)) return;
    // Read once and captured below, so the amount charged is the one the player was shown.
    const int price = Mining::CurrentLevel(site).resource_crystal;
    PurchaseMenuDialog::CreateInstance()
        .SetText(Text("UI_DIALOG_MATERIAL_MINING_CRYSTAL_LVUP_CONFIRM"), Text("UI_STATUS_LV_UP"))
        .SetPrice(price, crystal)
        .Show(Guard([this, price](bool isConfirmed) {
            // The balance is tested right before the charge, as it can change while the question
            // is open. If the player declines or has too few crystals, neither crystals nor level
            // change.
            if (!isConfirmed || !GameMoney::IsHave(price, crystal)) return;
            GameMoney::Use(price, crystal);
            LvUp();
        }));
}

// Shared end of both payments. It checks neither cost nor limit, so callers must have done both.
// The level is raised before UpdateData, which reads it back from the save.
void MaterialMiningLvUpDialog::LvUp() {
    Mining::IncrementMiningLv(site.mining_id);
    effectPoint->Show(Make<ParticleEffect>("level_up"));
    AudioManager::Instance().PlaySe("lvup");
    UpdateData();
}
