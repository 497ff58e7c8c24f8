/*
 * Turns coins into attack levels and skills, and shows the result in the panel, on the tab's mark
 * and by effects. A purchase is checked, then granted, and then paid for, because the payment
 * announces a coin change that comes back here through OnCoinsChanged. That handler runs automatic
 * level-up if it is switched on, then updates the mark and the panel if it is open. Levels are
 * kept in the save data and prices in the master table, so the static queries hold no state of
 * their own.
 */
#include "battle/player/player_status_manager.h"

#include <algorithm>

#include "app/audio/audio_manager.h"
#include "app/effects/ui_effect.h"
#include "app/events/notification_manager.h"
#include "app/global_menu/global_menu_manager.h"
#include "app/global_menu/menu_bar.h"
#include "app/panels/menu_item_container.h"
#include "app/pop_ups/special_dialog_manager.h"
#include "app/widgets/marks.h"
#include "battle/dungeon/dungeon_manager.h"
#include "battle/player/player_menu_panel.h"
#include "battle/player/player_status_master.h"
#include "battle/skill/skill_manager.h"
#include "battle/skill/skill_master.h"
#include "battle/skill/skill_select_menu_dialog.h"
#include "battle/status/status_manager.h"
#include "engine/animation/particle_effect.h"
#include "engine/ui/image.h"
#include "foundation/master/text.h"
#include "foundation/numbers/num_string_converter.h"
#include "foundation/save/save_wrapper.h"

namespace {

using Progress = GlobalSaveDataManager;
constexpr auto attack = PLAYER_STATUS_TYPE::attack;
constexpr auto playerTab = GlobalMenuManager::MENU_PANEL_INDEX::PLAYER;
constexpr auto coins = GameMoney::TYPE::MONEY;

constexpr std::string_view autoLvUpKey = "PLAYER_LV_UP_AUTO_STATE_SAVE_KEY";
constexpr std::string_view autoLvUpPurchasedKey = "PLAYER_LV_UP_AUTO_PURCHASED_STATE_SAVE_KEY";
constexpr std::string_view skillNoticeKey = "SKILL_OPEN_STATE_SAVE_KEY";

// The reference points into the master table, not at the player's level: it keeps describing the
// old level after a purchase. A level without a row gives the table's default row.
const PlayerStatusMaster& CurrentRow(PLAYER_STATUS_TYPE type) {
    return PlayerStatusMasterManager::Instance().Get(type, Progress::GetPlayerLv(type));
}

// As the maximum counts as reached outside the default dungeon, this also stops manual, automatic
// and debug purchases there.
bool CanBuyLevel(PLAYER_STATUS_TYPE type) {
    return !PlayerStatusManager::IsPlayerStatusMaxLv(type) && GameMoney::IsHave(CurrentRow(type).cost, coins);
}

/// The levels come first: the spend is announced, and automatic level-up must then find them bought.
void BuyLevels(PLAYER_STATUS_TYPE type, int count, const BigInt& price) {
    Progress::AddPlayerLv(type, count);
    // Derived values are refreshed before the payment, so whoever hears of the spend sees the new
    // level's status.
    StatusManager::Instance().UpdateStatus();
    GameMoney::Use(price, coins);
}

bool CanLearnSkill() {
    return GameMoney::IsHave(SkillManager::GetAddNewSkillCost(), coins) &&
           !std::ranges::all_of(SkillManager::GetShowSkillDataList(), &SkillData::HasSkill);
}

} // namespace

PlayerStatusManager::PlayerStatusManager() = default;

BigInt PlayerStatusManager::GetCurrentPlayerStatusNum(PLAYER_STATUS_TYPE type) {
    return CurrentRow(type).value;
}

BigInt PlayerStatusManager::GetPlayerStatusNumFromLv(PLAYER_STATUS_TYPE type, int lv) {
    return PlayerStatusMasterManager::Instance().Get(type, lv).value;
}

// Ask only below the maximum level; past it the next level has no row, and the default row's value
// would enter the difference.
BigInt PlayerStatusManager::GetPlayerStatusUpNum(PLAYER_STATUS_TYPE type) {
    return GetPlayerStatusNumFromLv(type, Progress::GetPlayerLv(type) + 1) - GetCurrentPlayerStatusNum(type);
}

std::string PlayerStatusManager::GetPlayerStatusUpNumText(PLAYER_STATUS_TYPE type) {
    const PlayerStatusMaster& row = CurrentRow(type);
    const BigInt gain = GetPlayerStatusUpNum(type);
    if (!row.is_multiple_text) return "+" + Text("UI_UP_NUM_PLAIN", NumStringConverter::NumConvertToDispString(gain));
    // Scaling by ten first keeps one decimal: a value of 10 with a gain of 5 gives 15 * 10 / 10 =
    // 15, shown as 1.5.
    const BigInt tenths = (row.value + gain) * 10 / row.value;
    return Text("UI_MULTIPLE_TEXT", FixedText(tenths.ToDouble() / 10, 1));
}

BigInt PlayerStatusManager::GetPlayerStatusLvUpPrice(PLAYER_STATUS_TYPE type) {
    return CurrentRow(type).cost;
}

bool PlayerStatusManager::IsPlayerStatusLimitBreak(PLAYER_STATUS_TYPE type) {
    return CurrentRow(type).is_limit_break;
}

bool PlayerStatusManager::IsPlayerStatusMaxLv(PLAYER_STATUS_TYPE type) {
    return !DungeonManager::Instance().IsCurrentDungeonDefault() ||
           Progress::GetPlayerLv(type) >= PlayerStatusMasterManager::Instance().GetMaxLv(type);
}

bool PlayerStatusManager::GetPlayerLvUpAutoState() {
    return SaveWrapper::GetBool(autoLvUpKey);
}

void PlayerStatusManager::SetPlayerLvUpAutoState(bool isOn) {
    SaveWrapper::SetBool(autoLvUpKey, isOn);
}

// The purchase has its own key, so switching the feature off later does not erase it.
void PlayerStatusManager::SetPlayerLvUpAutoPurchasedState() {
    SaveWrapper::SetBool(autoLvUpPurchasedKey, true);
    SetPlayerLvUpAutoState(true);
}

std::string PlayerStatusManager::GetAutoLvUpButtonText() {
    return Text("UI_AUTO_LV_UP_BUTTON_TEXT", GetPlayerLvUpAutoState()
                                                 ? Text("UI_CONFIG_FLAG_ON")
                                                 : "<color=#999>" + Text("UI_CONFIG_FLAG_OFF") + "</color>");
}

void PlayerStatusManager::ExecAutoPlayerLvUp() {
    // Guarantees that the loop below buys at least one level, and keeps it from running outside
    // the default dungeon, which the loop does not check.
    if (!CanBuyLevel(attack)) return;
    const PlayerStatusMasterManager& table = PlayerStatusMasterManager::Instance();
    const BigInt purse = GameMoney::Get(coins);
    const int startLv = Progress::GetPlayerLv(attack);
    int lv = startLv;
    BigInt total;
    // A row's cost pays for leaving that level. With 100 coins and costs of 30, 40 and 50, the
    // total goes to 30 and 70 and stops before 120: two levels for 70. The spend then triggers
    // OnCoinsChanged again, but the 30 coins left cannot buy the next level, so the chain ends.
    while (lv < table.GetMaxLv(attack) && total + table.Get(attack, lv).cost <= purse) {
        total += table.Get(attack, lv++).cost;
    }
    BuyLevels(attack, lv - startLv, total);

    PlayUiEffect(GlobalMenuManager::Instance().GetButton(playerTab), "player_level_up");
    UpdateMenuPanel();
}

void PlayerStatusManager::OnPlayerStatusLvUpButtonClick(MenuItemContainer& row) {
    const std::optional<PLAYER_STATUS_TYPE> type = ParseEnum<PLAYER_STATUS_TYPE>(row.type);
    if (!type || !CanBuyLevel(*type)) return;
    // Still the row of the level being left after BuyLevels, so the effect below matches the step
    // just bought.
    const PlayerStatusMaster& step = CurrentRow(*type);
    BuyLevels(*type, 1, step.cost);
    CelebratePurchase(row, step.is_limit_break ? "limit_break" : "player_level_up");
}

void PlayerStatusManager::OnPlayerLvUpAutoButtonClick(std::string_view type) {
    if (type != EnumName(attack)) return;
    SetPlayerLvUpAutoState(!GetPlayerLvUpAutoState());
    // Runs the coin handler at once: switching on spends the coins already there instead of
    // waiting for the next change, and an open panel gets the new caption.
    OnCoinsChanged();
}

void PlayerStatusManager::OnNewSkillGetButtonClick(MenuItemContainer& row) {
    const std::vector<SkillData> offer = SkillManager::GetSelectSkillDataList();
    // The dialog has no way out but a choice.
    if (offer.empty()) return;
    const int reselectPrice = SkillManager::GetSkillReselectPrice();
    // The offer is copied into the callback because the answer comes after this function has
    // returned. Choices count from 1, so answer 2 takes offer[1].
    const auto onAnswer = [this, row = Handle(row), offer, reselectPrice](int number) {
        if (number != SkillSelectMenuDialog::reselect) {
            OnSkillChosen(*row, offer.at(static_cast<std::size_t>(number - 1)).masterData->skill_id);
        } else if (GameMoney::Use(reselectPrice, GameMoney::TYPE::IAP_ITEM)) {
            SkillManager::ReselectSkill();
            // A paid reselect starts over, so the player gets a freshly read offer and price.
            OnNewSkillGetButtonClick(*row);
        }
    };
    SkillSelectMenuDialog::CreateInstance().Show(SkillManager::GetAllSkillRandomCandidateList(), offer, reselectPrice,
                                                 onAnswer);
}

void PlayerStatusManager::OnSkillChosen(MenuItemContainer& row, int skillId) {
    // Read before the skill is added, so that the amount checked is also the amount paid. The
    // coins are checked here because they may have changed while the dialog was open.
    const BigInt price = SkillManager::GetAddNewSkillCost();
    if (!GameMoney::IsHave(price, coins)) return;
    // Added before paying, so that the coin handler already finds the frame filled when it works
    // out the tab's mark.
    SkillManager::Instance().AddNewSkill(skillId, row.id);
    GameMoney::Use(price, coins);
    CelebratePurchase(row, "player_level_up");
    SpecialDialogManager::Instance().CheckAndDispDialog(SpecialDialogManager::TIMING_TYPE::SKILL_GET);
}

void PlayerStatusManager::OnSkillLvUpButtonClick(MenuItemContainer& row) {
    const SkillData skill = SkillManager::GetSkillDataFromFrameId(row.id);
    const BigInt price = SkillManager::GetLvUpCost(skill.saveData.skillNo, skill.saveData.lv);
    if (SkillManager::IsSkillMaxLv(skill) || !GameMoney::IsHave(price, coins)) return;
    // Levelled before paying, for the same reason as in BuyLevels; the price above belongs to the
    // old level.
    SkillManager::Instance().ExecLvUp(row.id, 1);
    GameMoney::Use(price, coins);
    CelebratePurchase(row, "player_level_up");
}

void PlayerStatusManager::CelebratePurchase(MenuItemContainer& row, std::string_view effect) {
    AudioManager::Instance().PlaySe("money");
    // The attack button repeats while held; removing the previous effect keeps them from piling
    // up.
    if (lvUpEffectObj) lvUpEffectObj->Destroy();
    lvUpEffectObj = PlayUiEffect(*row.iconImage, effect);
    UpdateMenuPanel();
}

void PlayerStatusManager::UpdateMenuButtonMark() {
    GlobalMenuManager& menu = GlobalMenuManager::Instance();
    // Leaving here also saves the one-time skill notice for when the tab can be used.
    if (!menu.IsButtonAvailable(playerTab)) return;
    const bool canLearnSkill = CanLearnSkill();
    menu.Mark(playerTab).SetOn(canLearnSkill || CanBuyLevel(attack));
    if (canLearnSkill && !SaveWrapper::GetBool(skillNoticeKey)) {
        // Stored before the dialog opens, so a further coin change does not show the notice twice.
        SaveWrapper::SetBool(skillNoticeKey, true);
        SpecialDialogManager::Instance().CheckAndDispDialog(SpecialDialogManager::TIMING_TYPE::SKILL_OPEN);
    }
}

void PlayerStatusManager::DisableMenuButtonMark() {
    GlobalMenuManager::Instance().Mark(playerTab).SetOn(false);
}

void PlayerStatusManager::OnCreate() {
    GlobalMenuManager::Instance().RegisterPanel(playerTab, *this);
    NotificationManager::Regist<OnGameMoneyChanged>(*this, [this](const OnGameMoneyChanged& event) {
        if (event.TYPE == coins) OnCoinsChanged();
    });
}

void PlayerStatusManager::OnCoinsChanged() {
    // Automatic level-up goes first, so the mark and the buttons are judged by the coins it
    // leaves.
    if (GetPlayerLvUpAutoState()) ExecAutoPlayerLvUp();
    UpdateMenuButtonMark();
    if (IsOpened()) Panel().UpdateLvUpButtonStatus();
}

std::vector<std::string> PlayerStatusManager::DebugGetAllLvTextList() {
    std::vector<std::string> lines;
    for (const PLAYER_STATUS_TYPE type : EnumValues<PLAYER_STATUS_TYPE>()) {
        lines.push_back(fmt::format("{}:Lv{}", EnumName(type), Progress::GetPlayerLv(type)));
    }
    for (const SkillData& skill : SkillManager::GetShowSkillDataList()) {
        if (skill.HasSkill()) lines.push_back(fmt::format("スキル{}:Lv{}", skill.saveData.skillId, skill.saveData.lv));
    }
    return lines;
}

std::vector<std::string> PlayerStatusManager::DebugAutoLvUp() {
    std::vector<std::string> lines;
    while (true) {
        lines.push_back("所持金:" + NumStringConverter::NumConvertToDispString(GameMoney::Get(coins)));
        const PlayerStatusMaster* cheapest = nullptr;
        for (const PLAYER_STATUS_TYPE type : EnumValues<PLAYER_STATUS_TYPE>()) {
            // The strict comparison lets the earlier type win when two cost the same.
            if (CanBuyLevel(type) && (!cheapest || CurrentRow(type).cost < cheapest->cost))
                cheapest = &CurrentRow(type);
        }
        // The purse is noted before this exit as well, so three purchases give 3 * 2 + 1 = 7
        // lines.
        if (!cheapest) return lines;
        BuyLevels(cheapest->type, 1, cheapest->cost);
        // The row still holds the price just paid, while the level is read anew from the save
        // data.
        lines.push_back(fmt::format("★{}コインで{}をレベルアップ -> {}",
                                    NumStringConverter::NumConvertToDispString(cheapest->cost),
                                    EnumName(cheapest->type), Progress::GetPlayerLv(cheapest->type)));
    }
}
