#pragma once

#include <functional>
#include <vector>

#include "app/dialogs/menu_dialog.h"
#include "battle/status/effect_data.h"

class MenuItemList;
struct CustomSkillSettingMaster;
struct UserServantData;

/// Hears which slot is meant, and the skill that it holds now or 0.
using CustomSkillSlotCallback = std::function<void(const CustomSkillSettingMaster& slot, int currentSkillId)>;

/// A servant's slots on two tabs: those that can be redrawn, and those that are filled once.
class CustomSkillListDialog final : public MenuDialog {
public:
    CustomSkillListDialog();
    void Show(const UserServantData& servant, CustomSkillSlotCallback callback);

private:
    void OpenTab(bool isOneTime);

    Handle<MenuItemList> relotteryListRoot;
    Handle<MenuItemList> oneTimeListRoot;
    Handle<Label> noticeText;
};

/// The price of a draw, and what becomes of the skill that is held.
class CustomSkillConfirmDialog final : public MenuDialog {
public:
    void Show(CustomSkillSlotCallback onOk, const CustomSkillSettingMaster& customSkillSetting, int currentSkillId);
};

/// Flickers through the candidates and stops on the skill that was drawn. It cannot be closed before that.
class CustomSkillRouletteDialog final : public MenuDialog {
public:
    CustomSkillRouletteDialog();
    void Show(std::vector<EffectData> allEffectList, EffectData selectedSkill, Callback callback);

private:
    Routine Spin(std::vector<EffectData> allEffectList, EffectData selectedSkill);

    Handle<Widget> skillContainer;
    Handle<Label> skillText;
    Handle<Button> doneButton;
};
