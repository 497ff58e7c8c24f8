/*
 * Builds the sheet, keeps its level-up area in step with the chance and the price, and runs the
 * roll. A subclass fills the area through `SetLvUpStep` or `SetLvMax`; the plus and minus buttons
 * then change the bought percent, and `UpdateSuccessPerState` redraws what depends on it. Presses
 * meet in `OnButtonClick`, which starts `ExecLvUp`, opens the reviews or reports to the owner. The
 * roll, its animation and its report use the same total chance, so that must stay unchanged from
 * the roll until the report.
 */
#include "collection/detail/detail_dialog.h"

#include <algorithm>
#include <array>

#include "app/analytics/analytics_manager.h"
#include "app/dialogs/menu_dialog.h"
#include "app/effects/sprite_tween.h"
#include "app/rewards/resource_container.h"
#include "app/widgets/marks.h"
#include "app/widgets/price_button.h"
#include "battle/status/effect_data.h"
#include "collection/detail/lv_up_percent_cost_master.h"
#include "collection/detail/roll_effects.h"
#include "collection/detail/saved_levels.h"
#include "engine/core/random.h"
#include "engine/core/utf8.h"
#include "engine/routines/waits.h"
#include "engine/tween/tween.h"
#include "foundation/assets/common_sprite_loader.h"
#include "foundation/layers.h"
#include "foundation/net/define.h"
#include "online/board/bbs_menu_dialog.h"
#include "online/share/share_manager.h"
#include "quests/log/log_manager.h"

namespace {

// The bought percent starts at 0 and moves by this step, so the cost table is asked for 5, 10, 15
// and so on. A row for a percent in between would not be found from here.
constexpr int percentStep = 5;
/// At this chance or less, the player is asked first.
constexpr int lowSuccessPer = 50;
constexpr float tallestSheet = 1050;
constexpr float lvTextWidth = 120;
constexpr float lvUpButtonWidth = 136;
constexpr float lvUpButtonHeight = 96;
constexpr float perColumnWidth = 196;
/// More costs than this leave too little room beside the chance and the button: they take a line of their own.
constexpr std::size_t costsBesideButton = 2;
constexpr Seconds haloTurn = 24s;
constexpr auto crystal = GameMoney::TYPE::IAP_ITEM;

} // namespace

// Takes the next sorting order from the counter that `MenuDialog` keeps, which places the sheet
// above dialogs opened earlier. The widgets are made here once; later calls only fill, show, hide
// or move them.
DetailDialog::DetailDialog(DETAIL_DIALOG_TYPE type, int collectibleId, SelectMenuMode mode)
    : SheetCanvas({layers::dialog_ui, MenuDialog::IncrementAndGetMaxSortingOrder()}),
      dialogType(type),
      id(collectibleId),
      MenuMode(mode) {
    sheet->Width(theme.sheetWidth).MaxHeight(tallestSheet);
    closeButton->Active(true).OnClick([this] { OnButtonClick("close"); });

    rarityNode = ui::Stars(0, theme.iconSmall);
    descText = ui::Label(theme.caption);
    // The effects get a layer of their own beside the clipped stage, so bursts can spread past its
    // edges, and the layer ignores taps so that it does not block what lies beneath.
    AddHeader(ui::Stack(stage = ui::Stack().Clipped(), effectPosObj = ui::Stack().IgnoreTaps().At(Anchor::Center)),
              ui::Row(ui::Label(Text("UI_DETAIL_LEVEL"), theme.small), lvGauge = ui::Gauge().Grow(),
                      lvText = ui::Label(theme.number).AlignText(TextAlign::Right).Width(lvTextWidth).Named("level")));

    AddFooter(noticeText = ui::Label(theme.caption).Ink(theme.gold).Centered().Active(false));
    Widget& lvUpContainer = BuildLvUpArea();
    AddFooter(lvUpContainer.Active(IsOwnCopy()));
    BuildActions();
    // Added last so that it covers the header, the footer and the buttons. It is active only
    // during a roll, and `IsRolling` reads that same state, so showing it for another purpose
    // would also count as rolling.
    Add(animationCoverObj = ui::Stack().Fill().BlockTaps().Active(false));
}

// The one name serves both as the widget's name and as what `OnButtonClick` receives. The handler
// keeps the bare pointer, so the text must outlive the button, as a literal does.
Button& DetailDialog::NamedButton(Button& button, const char* buttonName) {
    return button.Named(buttonName).OnClick([this, buttonName] { OnButtonClick(buttonName); });
}

Widget& DetailDialog::BuildLvUpArea() {
    const auto stepper = [this](const std::string& type) -> Button& {
        return ui::IconButton("Sprite/ui/" + type)
            .Size(theme.compactHeight)
            .Named(type)
            .Repeating()
            .OnClick([this, type] { OnPerChangeButtonClick(type); });
    };
    Box& price =
        ui::Row(ui::Icon(CommonSpriteLoader::Load(crystal, CommonSpriteLoader::SIZE_TYPE::BIG), theme.iconTiny),
                perUpCostText = ui::Label(theme.small).Named("price"));
    perContainer = ui::Column(ui::Row(perText = ui::Label(theme.heading),
                                      bonusPerText = ui::Label(theme.small).Ink(theme.good).Named("bonus"))
                                  .Gap(theme.gapTiny)
                                  .Centered(),
                              ui::Row(perMinusButton = stepper("minus"), price.Gap(theme.gapTiny).Centered().Grow(),
                                      perPlusButton = stepper("plus"))
                                  .Gap(theme.gapTiny));

    lvUpButton = NamedButton(ui::Button(Text("UI_DETAIL_LV_UP"), theme.primary), "lvup");
    limitBreakButton = NamedButton(ui::Button(Text("UI_DETAIL_LIMIT_BREAK"), theme.danger), "limitBreak");
    // The two buttons share one place in a stack, and `SetLvUpStep` shows one of them at a time.
    // The price between minus and plus is for the extra percent alone; the resources for the level
    // itself stand in `lvUpResourceContainer`.
    lvUpRow = ui::Row(lvUpResourceContainer = ui::Row().Gap(theme.gapSmall).Centered().Grow(),
                      perContainer->Width(perColumnWidth),
                      ui::Stack(lvUpButton, limitBreakButton).Size(lvUpButtonWidth, lvUpButtonHeight))
                  .Gap(theme.gapSmall)
                  .Centered();
    lvUpCard = ui::Card(*lvUpRow);
    return *lvUpCard;
}

// The mode decides which buttons appear: `OUT_DECK` offers select, `IN_DECK` offers unEquip, and
// `NONE` offers both and trade. In the other modes only the reviews remain, until `ShowForTrade`
// turns the trade button on.
void DetailDialog::BuildActions() {
    using enum SelectMenuMode;
    tradeButton = ui::PriceButton(Text("UI_DETAIL_TRADE")).InFull();
    Button& shareButtonObj = NamedButton(ui::IconButton("Sprite/ui/share"), "share");
    Button& selectButton = NamedButton(ui::Button(Text("UI_DETAIL_SELECT"), theme.positive), "select");
    Button& unEquipButton = NamedButton(ui::Button(Text("UI_DETAIL_UNEQUIP")), "unEquip");
    AddFooter(actionRow =
                  ui::Row(shareButtonObj.Active(IsOwnCopy()), NamedButton(ui::Button(Text("UI_DETAIL_REVIEWS")), "bbs"),
                          selectButton.Active(MenuMode == NONE || MenuMode == OUT_DECK).Grow(),
                          unEquipButton.Active(MenuMode == NONE || MenuMode == IN_DECK).Grow(),
                          NamedButton(*tradeButton, "trade").Active(MenuMode == NONE).Grow())
                      .Gap(theme.gapSmall)
                      .Centered());
}

void DetailDialog::AddAction(Button& button) {
    constexpr std::size_t afterShareAndReviews = 2;
    // Inactive buttons still hold their place in the row, so the index fits whether or not share
    // is visible. Of two added buttons, the later one stands first.
    actionRow->Add(button).SetSiblingIndex(afterShareAndReviews);
}

void DetailDialog::Show() {
    PopIn(0.8f);
}

// Takes the sheet's single callback slot, so a callback set earlier is replaced. A trade is told
// to the caller before the sheet hides; closing gives the caller false, and `OnButtonClick` does
// the hiding.
void DetailDialog::ShowForTrade(int tradeCost, std::function<void(bool)> callback) {
    tradeButton->Active(true).SetPrice(tradeCost, GameMoney::TYPE::GOD_BALL);
    SetButtonClickCallback([this, callback](std::string_view buttonName) {
        const bool traded = buttonName == "trade";
        if (callback) callback(traded);
        if (traded) Hide();
    });
    Show();
}

void DetailDialog::ShowOnLayer(SortingLayer layer, int orderInLayer) {
    SetSortingLayer(layer);
    if (orderInLayer > 0) SetOrderInLayer(orderInLayer);
    Show();
}

void DetailDialog::SetRarity(int rarity) {
    rarityNode->SetCount(std::max(rarity, 1));
}

void DetailDialog::SetNotice(std::string text) {
    noticeText->ShowText(std::move(text));
}

void DetailDialog::SetLevel(int level, int maxLevel) {
    // A level of 0 means that none has been shown yet, so the first fill stays still and only a
    // later rise makes the number jump.
    if (lv != 0 && level > lv) Tween(lvText).PunchScale(0.4f, 0.5s);
    lv = level;
    lvText->SetText(Text("UI_CURRENT_SLASH_MAX", level, maxLevel));
    lvGauge->SetValue(static_cast<float>(level) / static_cast<float>(std::max(maxLevel, 1)));
}

// `SetIsCanLvUp` has to come before `SetSuccessPer`, because the latter ends in
// `UpdateSuccessPerState`, which reads the flag to enable the buttons. The other way round, plus
// and minus would follow the previous step's flag.
void DetailDialog::SetLvUpStep(int resourceTableId, int basePer, int bonusAddPer, bool isLimitBreak) {
    const auto& bundles = ResourceTableMasterManager::Instance();
    SetIsCanLvUp(bundles.IsHaveResource(resourceTableId));
    SetLvUpResources(bundles.GetList(resourceTableId));
    SetSuccessPer(basePer, bonusAddPer);
    lvUpButton->SetActive(!isLimitBreak);
    limitBreakButton->SetActive(isLimitBreak);
}

// Reuses the ordinary level-up button as the label for the maximum, so it is made visible even if
// a limit break was on offer, and then disabled. Clearing the percent also sets the crystal price
// back to 0.
void DetailDialog::SetLvMax() {
    lvUpButton->Active(true).SetText(Text("UI_LV_MAX"));
    limitBreakButton->SetActive(false);
    SetIsCanLvUp(false);
    SetSuccessPer(0, 0);
    DeleteAllLvUpResourcesItem();
    lvUpResourceContainer->SetActive(false);
    perContainer->SetActive(false);
}

void DetailDialog::SetLvUpResources(const std::vector<ResourceTableMaster>& rows) {
    DeleteAllLvUpResourcesItem();
    // Two costs stay to the left of the chance, in the row. With three, the container moves to the
    // card, and index 0 puts it above the row. Each call chooses anew, so a later step with fewer
    // costs brings it back.
    Box& line = rows.size() > costsBesideButton ? *lvUpCard : *lvUpRow;
    line.Add(lvUpResourceContainer).SetSiblingIndex(0);
    for (const ResourceTableMaster& row : rows) {
        lvUpResourceContainer->Add(ResourceContainerSubText::CreateInstance().SetResourceTableRequireData(row));
    }
}

void DetailDialog::SetIsCanLvUp(bool flag) {
    isCanLvUp = flag;
    UpdateLvUpButtonState(flag);
}

void DetailDialog::UpdateLvUpButtonState(bool flag) {
    lvUpButton->SetInteractable(flag);
    limitBreakButton->SetInteractable(flag);
}

void DetailDialog::SetSuccessPer(int basePer, int bonusAddPer) {
    baseSuccessPer = basePer;
    bonusAddSuccessPer = bonusAddPer;
    currentAddSuccessPer = 0;
    requireCrystalNum = 0;
    UpdateSuccessPerState();
}

// The bought percent is added to the base figure, while the bonus is written apart. With base 40,
// 10 bought and a bonus of 5, the texts show 50 and 5, but the colour follows the total of 55 and
// so is not the low one. Too few crystals disable the level-up buttons yet leave minus usable, so
// the player can step back to a price within reach.
void DetailDialog::UpdateSuccessPerState() {
    const bool canPay = GameMoney::IsHave(requireCrystalNum, crystal);
    perText->SetText(Text("UI_SECCESS_PER", baseSuccessPer + currentAddSuccessPer))
        .Ink(TotalSuccessPer() <= lowSuccessPer ? theme.pink : theme.ink);
    bonusPerText->SetText(bonusAddSuccessPer != 0 ? Text("UI_PLUS_NUM_PER", bonusAddSuccessPer) : "");
    perUpCostText->SetText(std::to_string(requireCrystalNum)).Ink(canPay ? theme.ink : theme.bad);
    UpdateLvUpButtonState(isCanLvUp && canPay);
    perMinusButton->SetInteractable(isCanLvUp && currentAddSuccessPer > 0);
    perPlusButton->SetInteractable(isCanLvUp && TotalSuccessPer() < 100);
}

void DetailDialog::OnPerChangeButtonClick(std::string_view type) {
    if (type == "minus") {
        if (currentAddSuccessPer == 0) return;
        currentAddSuccessPer -= percentStep;
    } else if (type == "plus") {
        // The limit is tested before the step, so the total may pass 100: 98 becomes 103, and then
        // plus stops. Code that reads the total must accept more than 100.
        if (TotalSuccessPer() >= 100) return;
        currentAddSuccessPer += percentStep;
    }
    // The table holds the price of the whole bought percent, so going from 5 to 10 replaces the
    // old price and does not add to it.
    requireCrystalNum = LvUpPercentCostMasterManager::Instance().Get(EnumName(dialogType), currentAddSuccessPer).cost;
    UpdateSuccessPerState();
}

void DetailDialog::OnButtonClick(std::string_view buttonName) {
    if (buttonName == "lvup" || buttonName == "limitBreak") {
        // The name is copied into the routine, which can go on for long after this call has
        // returned and the caller's view has gone.
        ExecLvUp(std::string(buttonName));
    } else if (buttonName == "bbs") {
        BbsMenuDialog::CreateInstance()
            .Init(EnumName(dialogType), id, BbsMenuDialog::usualMinStage, Text("UI_BBS_REVIEW_TITLE"),
                  Text("UI_BBS_REVIEW_DESC"))
            .Show();
        LogManager::AddLog(LogManager::BBS, 1);
    } else {
        Report(buttonName);
        // The owner hears of the press first, while the sheet still exists. "share" and "trade"
        // are reported too but leave the sheet open here.
        if (buttonName == "select" || buttonName == "close" || buttonName == "unEquip") Hide();
    }
}

void DetailDialog::Report(std::string_view buttonName) {
    if (buttonClickCallback) buttonClickCallback(buttonName);
}

// Asks if the chance is low, takes the crystals, rolls, plays the animation and then reports. Any
// answer but ok ends it before anything is spent.
Routine DetailDialog::ExecLvUp(std::string buttonName) {
    if (TotalSuccessPer() <= lowSuccessPer) {
        const std::vector<std::string> choices{Text("UI_BUTTON_CANCEL"), Text("UI_BUTTON_EXEC")};
        MenuDialog& warning = MenuDialog::CreateInstance();
        warning.SetData("", Text("UI_DIALOG_LVUP_LOW_SUCCESS_PER", TotalSuccessPer()), choices, false);
        if (co_await warning.Ask() != MenuDialog::ok) co_return;
    }
    // Checked again because the wait for the answer gives the sheet's state and the crystals time
    // to change.
    if (!isCanLvUp || !GameMoney::IsHave(requireCrystalNum, crystal)) co_return;
    if (requireCrystalNum > 0) {
        // Paid before the roll, so the crystals are gone whether it wins or loses.
        GameMoney::Use(requireCrystalNum, crystal);
        LogManager::AddLog(LogManager::LV_UP_CRYSTAL_USE, requireCrystalNum);
    }
    const int rolled = Random::Instance().Range(0, 100);
    co_await PlayLvUpAnimation(rolled);
    // A roll wins when it is below the total: at 70, a 69 wins and a 70 loses. The cover stays up
    // until the owner has been told, so taps remain blocked while it reacts.
    Report(rolled < TotalSuccessPer() ? buttonName : "lvup_failure");
    animationCoverObj->SetActive(false);
}

Routine DetailDialog::PlayLvUpAnimation(int rolled) {
    const int chance = TotalSuccessPer();
    animationCoverObj->SetActive(true);
    effectPosObj->DestroyChildren();
    effectPosObj->sorting = sorting; // over the rest of the sheet, and under any later dialog
    const Handle<Widget> charge = effectPosObj->Create<RollCharge>(chance, rolled).At(Anchor::Center);
    // `RollCharge` destroys itself when its needle has rested, which empties the handle and ends
    // the wait.
    co_await Until([&] { return !charge; });

    if (const bool isSuccess = rolled < chance; isSuccess) {
        PlayRollSuccess(*effectPosObj, chance >= 100);
    } else {
        // Shows the same sum that `SavedLevels::AddBonus` saves for a lost roll: with 10 bought,
        // 15. It is read before the report, since a refill through `SetSuccessPer` would set the
        // bought part to 0.
        PlayRollFailure(*effectPosObj, currentAddSuccessPer + SavedLevels::bonusPerFailure);
        Tween(stage).Shake({10, 2}, 0.4s);
    }
}

void DetailDialog::Share(std::string_view messageKey, const std::string& collectibleName,
                         std::string_view analyticsName) const {
    std::string marks;
    // Repeats the first character of the mark text for each star shown. The cut is made by
    // character, because a star can take several bytes in UTF-8.
    for (int i = 0; i < rarityNode->Count(); ++i) marks += utf8::Left(Text("DEFINE_RARITY_MARK"), 1);
    const std::string message = Text(messageKey, collectibleName, marks, lv, descText->GetText());
    ShareManager::ShareFullCapture(message, Define::SHARE_URL());
    AnalyticsManager::SendShareSnsEvent(std::string(analyticsName));
}

std::string DetailDialog::Colored(std::string_view color, const std::string& text) {
    return "<color=" + std::string(color) + ">" + text + "</color>";
}

std::string DetailDialog::EffectLine(const EffectData& effect, bool showNextLevel) {
    if (!effect.is_open) return Colored(lockedColor, effect.description);
    if (!showNextLevel || effect.next_lv_param_text.empty()) return effect.description;
    return effect.description + Colored(gainColor, Text("UI_NEXT_LV_PARAM", effect.next_lv_param_text));
}

Label& DetailDialog::EffectList() {
    return ui::Label(theme.caption).Ink(theme.ink).Padding(theme.gapSmall, 0).Named("effects");
}

Widget& DetailDialog::Halo(int rarity, float side) {
    const std::array tints{theme.inkMuted, theme.good, theme.sky, theme.gold, theme.pink};
    // Rarities 1 to 5 map to indices 0 to 4. Anything outside is drawn as the nearest end, so 0
    // looks like 1 and 7 looks like 5.
    const Color tint = tints[static_cast<std::size_t>(std::clamp<int>(rarity, 1, tints.size()) - 1)];
    Image& rays = ui::Icon("Sprite/ui/rays", side).Tint(tint.WithAlpha(0.45f));
    rays.Attach<SpriteTween>(0.f, -360.f, haloTurn);
    return ui::Stack(rays, ui::Icon("Sprite/ui/glow", side).Tint(tint.WithAlpha(0.5f))).At(Anchor::Center);
}
