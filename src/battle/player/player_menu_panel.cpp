/*
 * Fills the list of things the player can buy and keeps its buttons in step with the coins and the
 * stage. Refresh fits the number of rows, fills attack first, skills next and prestige last, and
 * ends with UpdateLvUpButtonStatus, which can also run alone when only the coins have changed. The
 * two passes meet in the row: filling leaves type, level and price there, and the button pass
 * reads them back. Clicks are handed to the player and prestige managers.
 */
#include "battle/player/player_menu_panel.h"

#include "app/panels/menu_item_container.h"
#include "app/widgets/price_button.h"
#include "battle/dungeon/dungeon_manager.h"
#include "battle/player/player_status_manager.h"
#include "battle/prestige/prestage_manager.h"
#include "battle/skill/skill_manager.h"
#include "battle/skill/skill_select_menu_dialog.h"
#include "engine/ui/ui.h"
#include "foundation/assets/sprite_loader.h"
#include "foundation/master/text.h"
#include "foundation/numbers/num_string_converter.h"

namespace {

using Player = PlayerStatusManager;
constexpr auto attack = PLAYER_STATUS_TYPE::attack;
constexpr std::string_view skillRow = "skill";
constexpr std::string_view prestageRow = "prestage";

/// Rows are reused, and change their kind as skills are learned. Journeys find them as "#attack", "#frame1" and so on.
void Assign(MenuItemContainer& row, std::string_view type, int id, int lv) {
    row.Named(id == 0 ? std::string(type) : fmt::format("frame{}", id)).Active(true);
    row.type = type;
    row.id = id;
    row.lv = lv;
    // Zero stands for nothing to buy: UpdateLvUpButtonStatus disables such a button. ShowOffer
    // puts the real price in afterwards.
    row.price = 0;
    row.lvText->Parent()->SetActive(lv > 0);
    // Undoes the accent or positive style that a reused row may still carry.
    row.purchaseButton->SetStyle(theme.primary);
}

void Describe(MenuItemContainer& row, std::string_view icon, std::string_view titleKey, std::string description) {
    row.iconImage->SetSprite(SpriteLoader::LoadPlayerStatusIcon(icon));
    row.titleText->SetText(Text(titleKey));
    row.descriptionText->SetText(std::move(description));
}

// Call it after Assign, since it reads the level set there and replaces the zero price. Without a
// gain it clears the text left by an earlier use of the row.
void ShowOffer(MenuItemContainer& row, std::string_view captionKey, const BigInt& price, std::string gain = {}) {
    row.price = price;
    row.lvText->SetText(Text("UI_STATUS_LV_NUM", row.lv));
    row.upNumText->SetText(std::move(gain));
    row.purchaseButton->SetText(Text(captionKey)).SetPrice(price, GameMoney::TYPE::MONEY);
}

// Leaves the price at the zero from Assign, so the button stays disabled however many coins there
// are.
void ShowMaxed(MenuItemContainer& row) {
    row.lvText->SetText(Text("UI_STATUS_LV_NUM", Text("UI_MAX")));
    row.upNumText->SetText("");
    row.purchaseButton->SetText(Text("UI_STATUS_MAX_LV")).ClearPrice(false);
}

void FillAttackRow(MenuItemContainer& row) {
    Assign(row, EnumName(attack), 0, GlobalSaveDataManager::GetPlayerLv(attack));
    const bool isDefault = DungeonManager::Instance().IsCurrentDungeonDefault();
    Describe(row, "attack", "PLAYER_STATUS_ATTACK_NAME",
             Text(isDefault ? "PLAYER_STATUS_ATTACK_DESC" : "PLAYER_STATUS_ATTACK_DESC_EVENT",
                  NumStringConverter::NumConvertToDispString(Player::GetCurrentPlayerStatusNum(attack))));
    row.mainButtonClickAction = [](auto& pressed) { Player::Instance().OnPlayerStatusLvUpButtonClick(pressed); };
    row.autoButtonClickAction = [](const auto& type) { Player::Instance().OnPlayerLvUpAutoButtonClick(type); };
    row.purchaseButton->Repeating();
    row.autoButtonObj->SetActive(true);
    // This has to come before the price and gain are read: the gain looks up the next level, and
    // past the last one the table has just its default row. Outside the default dungeon it is
    // always taken, so attack cannot be raised there.
    if (Player::IsPlayerStatusMaxLv(attack)) return ShowMaxed(row);

    const bool isLimitBreak = Player::IsPlayerStatusLimitBreak(attack);
    if (isLimitBreak) row.purchaseButton->SetStyle(theme.accent);
    ShowOffer(row, isLimitBreak ? "UI_STATUS_LIMIT_BREAK" : "UI_STATUS_LV_UP", Player::GetPlayerStatusLvUpPrice(attack),
              Player::GetPlayerStatusUpNumText(attack));
}

void FillSkillRow(MenuItemContainer& row, const SkillData& skill) {
    const SkillSaveData& slot = skill.saveData;
    Assign(row, skillRow, slot.skillFrameId, slot.lv);
    // An empty frame offers a new skill at the price of learning one; a filled frame offers the
    // next level of its own skill.
    if (!skill.HasSkill()) {
        Describe(row, "null", "UI_MENU_SKILL_GET_TITLE", Text("UI_SKILL_GET_DESC"));
        row.mainButtonClickAction = [](auto& pressed) { Player::Instance().OnNewSkillGetButtonClick(pressed); };
        return ShowOffer(row, "UI_STATUS_GET_SKILL", SkillManager::GetAddNewSkillCost());
    }
    SkillSelectMenuDialog::SetContainerData(row, skill);
    row.mainButtonClickAction = [](auto& pressed) { Player::Instance().OnSkillLvUpButtonClick(pressed); };
    if (SkillManager::IsSkillMaxLv(skill)) return ShowMaxed(row);
    ShowOffer(row, "UI_STATUS_LV_UP", SkillManager::GetLvUpCost(slot.skillNo, slot.lv), skill.effectData.up_num_text);
}

void FillPrestageRow(MenuItemContainer& row) {
    Assign(row, prestageRow, 0, 0);
    DungeonManager& dungeon = DungeonManager::Instance();
    Describe(
        row, "prestage", "PLAYER_STATUS_PRESTAGE_NAME",
        Text(dungeon.IsCurrentDungeonDefault() ? "PLAYER_STATUS_PRESTAGE_DESC" : "PLAYER_STATUS_PRESTAGE_DESC_EVENT",
             dungeon.GetEnemyName()));
    row.mainButtonClickAction = [](auto&) { PrestageManager::Instance().OnPrestageButtonClick(); };
    row.purchaseButton->SetStyle(theme.positive);
}

/// Until the first prestige is within reach, the row is kept secret.
void RefreshPrestageRow(MenuItemContainer& row) {
    const int currentDungeonPrestageAvailableStage = PrestageManager::CurrentDungeonPrestageAvailableStage();
    // If prestige opens at stage 100 and the player stands at 97, 3 stages remain: the row is
    // hidden before the first prestige and shows the remaining 3 after it. From stage 100 on it is
    // shown in either case, with the new mark for a first prestige.
    const int tmpPrestageAvailableRemainStage =
        currentDungeonPrestageAvailableStage - GlobalSaveDataManager::GetCurrentStage();
    const bool isReached = tmpPrestageAvailableRemainStage <= 0;
    const bool isFirst = GlobalSaveDataManager::GetPrestageCount() == 0;
    row.SetActive(isReached || !isFirst);
    row.newObj->SetActive(isReached && isFirst);
    row.purchaseButton
        ->SetText(isReached ? Text("UI_BUTTON_CONFIRM")
                            : Text("UI_PRESTAGE_ABAILABLE_REMAIN_STAGE", tmpPrestageAvailableRemainStage))
        .ClearPrice(isReached);
}

} // namespace

PlayerMenuPanel::PlayerMenuPanel() : ScrollMenuPanel(Text("UI_PLAYER_MENU_TITLE"), Form::LowTab) {}

void PlayerMenuPanel::Refresh() {
    const std::vector<SkillData> skills = SkillManager::GetShowSkillDataList();
    // The two extra rows are attack and prestige. Three skills need 5 rows: attack at 0, skills at
    // 1 to 3, prestige at 4. If 7 rows exist, the difference passed below is -2, and rows 5 and 6
    // are destroyed at the end.
    const std::size_t count = skills.size() + 2;
    Rows().CreateMenuItems<MenuItemContainer>(static_cast<int>(count) - Rows().GetMenuItemObjCount());
    const std::vector<MenuItemContainer*> rows = Rows().GetMenuItemObjList<MenuItemContainer>();

    FillAttackRow(*rows.front());
    for (std::size_t i = 0; i < skills.size(); ++i) FillSkillRow(*rows[i + 1], skills[i]);
    FillPrestageRow(*rows[count - 1]);
    for (std::size_t spare = count; spare < rows.size(); ++spare) rows[spare]->Destroy();
    // The fill functions leave enabling, new marks and the prestige row's visibility to this call.
    UpdateLvUpButtonStatus();
}

// Works from the prices stored by the last Refresh, so a changed level or skill needs a full
// Refresh first.
void PlayerMenuPanel::UpdateLvUpButtonStatus() {
    for (MenuItemContainer* row : Rows().GetMenuItemObjList<MenuItemContainer>()) {
        // The prestige row has no price and would otherwise be disabled as unaffordable.
        if (row->type == prestageRow) {
            RefreshPrestageRow(*row);
            continue;
        }
        const bool isAffordable = !row->price.IsZero() && GameMoney::IsHave(row->price, GameMoney::TYPE::MONEY);
        row->purchaseButton->SetInteractable(isAffordable);
        // The mark points at a first purchase: an empty skill frame is at level 0, while attack
        // starts the comparison at 1. Attack at level 2 no longer shows it.
        row->newObj->SetActive(isAffordable && row->lv == (row->type == skillRow ? 0 : 1));
        row->autoButtonObj->SetText(Player::GetAutoLvUpButtonText())
            .SetStyle(Player::GetPlayerLvUpAutoState() ? theme.positive : theme.tab);
    }
}
