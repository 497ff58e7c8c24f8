/*
 * Builds the dialog from a PrestageOffer and turns its buttons into results. SetData chooses the
 * parts by dungeon, reward and cool-down. The buttons then answer through Report, whose number
 * Show turns back into a RESULT_TYPE and passes on with the chosen start level. That choice is
 * also saved, so it outlasts this dialog, which PrestageManager builds anew after a timer reset or
 * a video. Choices that cost crystals ask for confirmation first, but the spending is left to
 * PrestageManager.
 */
#include "battle/prestige/prestage_menu_dialog.h"

#include "app/ads/ad_manager.h"
#include "app/analytics/analytics_manager.h"
#include "app/dialogs/dialog.h"
#include "app/dialogs/purchase_menu_dialog.h"
#include "app/widgets/price_button.h"
#include "app/widgets/text_lines.h"
#include "battle/dungeon/dungeon_manager.h"
#include "battle/prestige/prestage_lv_up_dialog.h"
#include "battle/prestige/prestage_lv_up_master.h"
#include "battle/prestige/prestage_record.h"
#include "economy/vip/vip_manager.h"
#include "engine/core/number_text.h"
#include "engine/ui/ui.h"
#include "foundation/assets/common_sprite_loader.h"
#include "foundation/master/const_master.h"
#include "foundation/master/text.h"
#include "foundation/save/global_save_data_manager.h"
#include "foundation/save/save_wrapper.h"
#include "foundation/time/disp_time_string.h"

namespace {

// One key without a dungeon id, unlike those in PrestageRecord, as the choice is offered in the
// default dungeon alone.
constexpr std::string_view PRESTAGE_CURRENT_SELECT_LEVEL_SAVE_KEY = "PRESTAGE_CURRENT_SELECT_LEVEL_SAVE_KEY";
constexpr auto crystals = GameMoney::TYPE::IAP_ITEM;

Box& Amount(GameMoney::TYPE currency, int amount) {
    return ui::Row(ui::Icon(CommonSpriteLoader::Load(currency)), ui::Label(ThousandsText(amount), theme.display))
        .Gap(theme.gapSmall);
}

PriceButton& CrystalButton(std::string caption, int price) {
    // Whether the player can afford it is looked up once, as the button is built, and is not
    // refreshed here afterwards.
    return ui::PriceButton(std::move(caption), theme.accent)
        .SetPrice(CommonSpriteLoader::Load(crystals), Text("UI_COUNT_USE", price), GameMoney::IsHave(price, crystals));
}

bool IsDoubleOffered(const PrestageOffer& offer) {
    const int vipRank = VipManager::Instance().GetVipRank();
    // Without a reward there is nothing to double, whatever the VIP rank.
    return offer.rewardType != GameMoney::TYPE::NONE &&
           vipRank >= ConstMasterManager::Instance().GetInt("PRESTAGE_DOUBLE_VIP_LV", 0);
}

} // namespace

PrestageMenuDialog& PrestageMenuDialog::SetData(const PrestageOffer& offer) {
    const bool isDefault = DungeonManager::Instance().IsCurrentDungeonDefault();
    const std::string enemyName = DungeonManager::Instance().GetEnemyName();
    const bool paysRelics = offer.rewardType == GameMoney::TYPE::RELIC;
    const std::string rewardName = paysRelics ? Text("DEFINE_RELIC") : "";

    SetClosable();
    SetTitle(Text(isDefault ? "DEFINE_PRESTAGE" : "UI_PRESTAGE_DIALOG_TITLE_EVENT_DUNGEON"));
    SetBody(Text(isDefault ? "UI_PRESTAGE_DIALOG_DESC_NORMAL" : "UI_PRESTAGE_DIALOG_DESC_EVENT_DUNGEON", enemyName));
    if (paysRelics) AddContent(RewardTable(offer));
    if (isDefault) {
        // The section has to be built first, because UpdateReturnStageData writes to its handles.
        // In other dungeons they stay unset and the start level stays 0.
        AddContent(ReturnStageSection());
        UpdateReturnStageData();
    }
    AddContent(ui::Note(Text("UI_PRESTAGE_DIALOG_CAUTION_TEXT", enemyName, rewardName)));
    // Chosen once from the offer: a cool-down that runs out while the dialog is open does not swap
    // the footer, and the prestige buttons come with the next dialog.
    AddFooter(offer.remainTimerSec > 0 ? CoolDownFooter(offer) : PrestageButtons(offer, rewardName));
    return *this;
}

void PrestageMenuDialog::Show(std::function<void(RESULT_TYPE, int)> callback) {
    // The start level is read when a button reports, not when Show is called, so changes made with
    // plus and minus in between count.
    MenuDialog::Show(
        [this, callback](int number) { callback(static_cast<RESULT_TYPE>(number), returnStagePrestageLv); });
}

Widget& PrestageMenuDialog::RewardTable(const PrestageOffer& offer) {
    std::string bonus = Text("UI_PRESTAGE_DIALOG_BONUS_NUM", offer.bonusPer);
    // `sumNum` already contains this percentage; the text merely accounts for it.
    if (offer.isAlreadySeeVideo) bonus += Text("UI_PRESTAGE_DIALOG_VIDEO_RESULT_P", offer.videoPer);
    // Offered while it can still help: once watched, its bonus is already counted, and during the
    // cool-down there is no prestige to raise.
    Button& video = ui::Button(Text("UI_PRESTAGE_DIALOG_VIDEO_BUTTON_P", offer.videoPer), theme.positive);
    video.SetIcon("Sprite/ui/video").Compact().Named("video").OnClick([this] { OnVideoButtonClick(); });

    const std::string enemyName = DungeonManager::Instance().GetEnemyName();
    return ui::Inset(
        ui::KeyValue(Text("UI_PRESTAGE_DIALOG_STAGE"), Text("UI_ENEMY_TITLE_DEFAULT", offer.currentStage, enemyName)),
        ui::KeyValue(Text("UI_PRESTAGE_DIALOG_BASE"), ThousandsText(offer.baseNum)),
        ui::KeyValue(Text("UI_PRESTAGE_DIALOG_BONUS"), bonus), ui::Divider(),
        ui::Row(Amount(offer.rewardType, offer.sumNum), Amount(crystals, offer.bonusCrystalNum))
            .Gap(theme.gapHuge)
            .Centered(),
        video.Active(!offer.isAlreadySeeVideo && offer.remainTimerSec <= 0));
}

Widget& PrestageMenuDialog::ReturnStageSection() {
    minusButton =
        ui::IconButton("Sprite/ui/minus", theme.accent).MinWidth(theme.iconLarge).Compact().Named("returnStageMinus");
    // Neither this handler nor the one for plus checks the range. They rely on
    // UpdateReturnStageData, which disables the button at its end of the range.
    minusButton->OnClick([this] { SelectReturnLv(returnStagePrestageLv - 1); });
    plusButton =
        ui::IconButton("Sprite/ui/plus", theme.accent).MinWidth(theme.iconLarge).Compact().Named("returnStagePlus");
    plusButton->OnClick([this] { SelectReturnLv(returnStagePrestageLv + 1); });
    // Buying a level raises the top of the range and, while no choice is saved, the selected level
    // too, so the section is refreshed afterwards.
    Button& lvUp = ui::Button(Text("UI_PRESTAGE_LV_TITLE"), theme.accent).Compact().Named("lvup").OnClick([this] {
        PrestageLvUpDialog::CreateInstance().Show(Guard([this] { UpdateReturnStageData(); }));
    });
    returnStageContainer =
        ui::Inset(ui::Row(ui::Label(Text("UI_PRESTAGE_RETURN_STAGE"), theme.caption).Grow(), lvUp),
                  ui::Row(minusButton, returnStageText = ui::Label(theme.heading).Centered().Grow(), plusButton));
    return *returnStageContainer;
}

Widget& PrestageMenuDialog::CoolDownFooter(const PrestageOffer& offer) {
    Label& time =
        ui::Message(Text("UI_PRESTAGE_DIALOG_TIME_TEXT", DispTimeString::GetTimeDispStringFromSec(offer.intervalSec),
                         DispTimeString::GetFullTimeDispStringFromSec(offer.remainTimerSec)));
    PriceButton& reset = CrystalButton(Text("UI_BUTTON_PRESTAGE_TIMER_RESET"), offer.timeResetPrice);
    // The price is copied into the handler because `offer` is a reference, and what it refers to
    // may be gone by the time of the click.
    reset.Named("timeReset").OnClick([this, price = offer.timeResetPrice] {
        ReportIfConfirmed(RESULT_TYPE::TIME_RESET, price, "UI_DIALOG_PRESTAGE_TIMER_RESET",
                          "UI_BUTTON_PRESTAGE_TIMER_RESET");
    });
    return ui::Column(time.Ink(theme.gold), reset);
}

Widget& PrestageMenuDialog::PrestageButtons(const PrestageOffer& offer, const std::string& rewardName) {
    Button& normal = ui::Button(Text("UI_BUTTON_PRESTAGE_EXEC"), theme.primary).Named("normal");
    // Reports at once, whereas doubling costs crystals and asks first.
    normal.OnClick([this] { Report(RESULT_TYPE::NORMAL); });
    PriceButton& doubled = CrystalButton(Text("UI_PRESTAGE_DIALOG_BUTTON_DOUBLE_DESC", rewardName), offer.doublePrice);
    doubled.Named("double").Active(IsDoubleOffered(offer)).OnClick([this, tempDoublePrice = offer.doublePrice] {
        ReportIfConfirmed(RESULT_TYPE::DOUBLE, tempDoublePrice, "UI_DIALOG_PRESTAGE_REWARD_DOUBLE_TEXT",
                          "UI_BUTTON_PRESTAGE_REWARD_DOUBLE_EXEC");
    });
    return ui::Row(doubled, normal).Equal().AlignItems(Align::Stretch);
}

void PrestageMenuDialog::UpdateReturnStageData() {
    const int currentPrestageLv = PrestageRecord::GetPrestageLv();
    const int saved = SaveWrapper::GetInt(PRESTAGE_CURRENT_SELECT_LEVEL_SAVE_KEY, -1);
    // No saved choice (-1), or one above the owned level, falls back to the owned level. At level
    // 5 a saved 2 stays 2, while -1 and 7 both give 5.
    returnStagePrestageLv = saved < 0 || saved > currentPrestageLv ? currentPrestageLv : saved;

    const int firstOnSale = PrestageLvUpMasterManager::Instance().GetLvUpAvailableMinStage();
    // Players without a level do not see the section until their best stage reaches the lowest one
    // at which a level is sold.
    returnStageContainer->SetActive(currentPrestageLv > 0 ||
                                    GlobalSaveDataManager::GetDefaultDungeonMaxStage() >= firstOnSale);
    returnStageText->SetText(PrestageLvUpDialog::ReturnStageText(returnStagePrestageLv));
    minusButton->SetInteractable(returnStagePrestageLv > 0);
    plusButton->SetInteractable(returnStagePrestageLv < currentPrestageLv);
}

void PrestageMenuDialog::SelectReturnLv(int lv) {
    // Saved first, since the update below takes the selection from the save and not from `lv`.
    SaveWrapper::SetInt(PRESTAGE_CURRENT_SELECT_LEVEL_SAVE_KEY, lv);
    UpdateReturnStageData();
}

void PrestageMenuDialog::OnVideoButtonClick() {
    // The dialog holds the stage still already, and the ad's own cover keeps taps away meanwhile.
    const auto onWatched = Guard([this](bool rewarded) {
        // Without the reward nothing is reported, so the video flag stays unset and the offer
        // unchanged.
        if (!rewarded) return Dialog::ShowTitleDialog(Text("DIALOG_VIDEO_FAILURE"));
        AnalyticsManager::SendShowAdEvent("video_prestage");
        // PrestageManager saves the flag when it gets this result, and then shows a new offer with
        // the higher sum.
        Report(RESULT_TYPE::VIDEO);
    });
    // The answer also brings the type of ad to play. If none is ready, nothing is played or
    // reported.
    AdManager::Instance().IsVideoAdReady([onWatched](bool ready, AdType type) {
        if (ready) AdManager::Instance().ShowVideoAd(type, onWatched);
    });
}

void PrestageMenuDialog::ReportIfConfirmed(RESULT_TYPE result, int price, std::string_view bodyKey,
                                           std::string_view buttonKey) {
    PurchaseMenuDialog::CreateInstance()
        .SetText(Text(bodyKey), Text(buttonKey))
        .SetPrice(price, crystals)
        .Show(Guard([this, result](bool confirmed) {
            // Declining reports nothing, so the player can still choose otherwise in the dialog
            // beneath.
            if (confirmed) Report(result);
        }));
}
