#pragma once

#include <vector>

#include "app/dialogs/menu_dialog.h"
#include "battle/skill/skill_data.h"
#include "engine/routines/routine.h"

class MenuItemContainer;
class PriceButton;

/// Spins through the skills that might come, stops on the offer, and lets the player take one or pay for another
/// offer. There is no other way out of it.
class SkillSelectMenuDialog final : public MenuDialog {
public:
    /// The answer when the player has agreed to pay for a new offer. The caller takes the crystals.
    static constexpr int reselect = 0;

    static SkillSelectMenuDialog& CreateInstance() { return Spawn<SkillSelectMenuDialog>(SIZE::LARGE); }
    using MenuDialog::MenuDialog;

    /// The answer is the chosen skill's place in the offer, from 1.
    void Show(std::vector<SkillData> candidates, std::vector<SkillData> offer, int price, Callback callback);
    static void SetContainerData(MenuItemContainer& row, const SkillData& skill);
    void OnReselectButtonClick();

    bool HideIfSingleButtonDialog() override { return false; }

private:
    Routine PlayRoulette(std::vector<SkillData> candidates, std::vector<SkillData> offer);
    void Reveal(const std::vector<SkillData>& offer);

    std::vector<Handle<MenuItemContainer>> containerList;
    Handle<PriceButton> reselectButton;
    int reselectPrice = 0;
};
