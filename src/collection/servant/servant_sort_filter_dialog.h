#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/dialogs/menu_dialog.h"
#include "app/widgets/toggle_button_group.h"
#include "collection/servant/servant_list.h"

class TraitPicker;
struct EffectFilterCategory;

/// Edits a copy of one saved `SortFilterOptions`, and saves it when the player decides. Journeys find "#decide",
/// "#attribute_3", "#battle_type_2" and, for each of the two groups, "#attribute_all" and "#attribute_none".
class ServantOptionsDialog : public MenuDialog {
public:
    using DecideCallback = std::function<void(const SortFilterOptions& option)>;

protected:
    ServantOptionsDialog(SortFilterOptions::CallType callType, DecideCallback callback);

    void AddTraitPickers();
    void AddDecideButton(std::string title);
    /// Shows `option` again after it was replaced.
    virtual void DisplaySetting();

    SortFilterOptions option;

private:
    void OnAttributeButton(int id);
    void OnAttributeAllSetButton(bool flag);
    void OnBattleTypeButton(int id);
    void OnBattleTypeAllSetButton(bool flag);
    void Decide();

    SortFilterOptions::CallType callType;
    DecideCallback decideCallback;
    /// Absent from the sort page.
    Handle<TraitPicker> attributePicker;
    Handle<TraitPicker> battleTypePicker;
};

/// Asks which attributes and battle types the automatic deck may draw on.
class ServantAutomaticKnittingDialog final : public ServantOptionsDialog {
public:
    explicit ServantAutomaticKnittingDialog(DecideCallback decideCallback);
};

/// The order of a servant list, or its filter. Journeys find "#sort_0", "#order_1", "#skill_<category>" and "#reset".
class ServantSortFilterDialog final : public ServantOptionsDialog {
public:
    enum class Mode { Sort, Filter };

    ServantSortFilterDialog(Mode mode, DecideCallback decideCallback, SortFilterOptions::CallType callType);
    static void Open(Mode mode, DecideCallback decideCallback, SortFilterOptions::CallType callType);

private:
    void AddSortPage();
    void AddFilterPage();
    Widget& MakeSkillButton(const EffectFilterCategory& category);
    void DisplaySetting() override;
    void OnSkillButton(const std::string& categoryName);
    void OnSkillAllResetButton();
    void OnSettingReset();

    ToggleButtonGroup sortButtonGroup;
    ToggleButtonGroup orderButtonGroup;
    ToggleButtonGroup nonOpenedSkillButtonGroup;
    /// By their categories' names.
    std::vector<std::pair<std::string, Handle<Button>>> skillButtons;
};
