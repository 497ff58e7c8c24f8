/*
 * Builds the dialogs that edit a servant list's sort or filter settings. The base loads a copy of
 * the options into `option`, and pickers, tabs and skill buttons write straight into that copy.
 * Only `Decide` saves it, hands it to the callback and hides the dialog. Each concrete constructor
 * adds its content first and calls `DisplaySetting` last, because that call lights the buttons to
 * match `option`.
 */
#include "collection/servant/servant_sort_filter_dialog.h"

#include <algorithm>

#include "app/widgets/text_lines.h"
#include "collection/servant/attribute_master.h"
#include "collection/servant/effect_filter_master.h"

namespace {

using TYPE = AttributeMaster::TYPE;

// Trait ids run from 1 up to and including these counts, so attributes are 1 to 8 and battle types
// 1 to 4.
constexpr int ATTRIBUTE_NUM = 8;
constexpr int BATTLE_TYPE_NUM = 4;
constexpr int traitColumns = 4;

/// Adds the value, or takes it out if it is there.
template <class Value>
void Flip(std::vector<Value>& values, const Value& value) {
    // `std::erase` removes every equal entry and returns how many went; only a count of 0 leads to
    // the insertion. The value must not refer to an element of this same vector, since erasing
    // shifts the elements.
    if (std::erase(values, value) == 0) values.push_back(value);
}

void Light(Button& button, bool on) {
    button.SetStyle(on ? theme.accent : theme.secondary).Content().alpha = on ? 1 : 0.5f;
}

Button& SmallButton(std::string text, std::function<void()> action) {
    return ui::Button(std::move(text)).Compact().OnClick(std::move(action));
}

/// A tab for each text, named with the prefix and its index.
Grid& Choices(ToggleButtonGroup& group, std::string_view prefix, std::initializer_list<std::string_view> textKeys) {
    Grid& grid = ui::Grid(2);
    for (const std::string_view key : textKeys) {
        // The name is made before the button joins the grid, so the count of children is the new
        // button's own index: the first gets 0, the second 1.
        const std::string name = std::string(prefix) + std::to_string(grid.Children().size());
        group.Add(grid.Add(ui::Button(Text(key), theme.tab).Named(name)));
    }
    return grid;
}

// Lists the category's effects one to a line under the category's name. It reads the master rows
// through pointers, so they must still exist when the button is pressed.
void OnHelpButton(const EffectFilterCategory& category) {
    std::string names;
    for (const EffectFilterMaster* row : category.effectList) names += Text(row->display_name_key) + "\n";
    MenuDialog::SimpleShow(Text(category.categoryNameKey()), names, MenuDialog::SIZE::LARGE);
}

} // namespace

/// A button for each attribute, or for each battle type. It keeps the list of those switched off, in order.
class TraitPicker final : public Widget {
public:
    /// The buttons report to `onButton` with their id and to `onAllSet` with whether all are to be on.
    TraitPicker(TYPE type, int count, const std::string& prefix, std::string heading, std::vector<int>& ignored,
                std::function<void(int id)> onButton, std::function<void(bool flag)> onAllSet)
        : ignored(ignored) {
        const AttributeMasterManager& traits = AttributeMasterManager::Instance();
        Grid& grid = ui::Grid(traitColumns);
        for (int id = 1; id <= count; ++id) {
            Button& button = ui::Button(theme.accent, ui::Icon(traits.GetSprite(type, id), theme.iconSmall),
                                        ui::Label(traits.GetShortNameString(type, id), theme.small));
            // The callback and the id are captured by value, because the loop variable and the
            // constructor's parameter are gone by the time of a click.
            button.Compact().Padding(theme.gapSmall).Named(prefix + std::to_string(id)).OnClick([onButton, id] {
                onButton(id);
            });
            buttons.emplace_back(grid.Add(button));
        }
        Add(ui::Column(
                ui::Row(
                    ui::Section(std::move(heading)).Grow(),
                    SmallButton(Text("UI_SERVANT_FILTER_ALL"), [onAllSet] { onAllSet(true); }).Named(prefix + "all"),
                    SmallButton(Text("UI_SERVANT_FILTER_NONE"), [onAllSet] { onAllSet(false); }).Named(prefix + "none"))
                    .Gap(theme.gapSmall),
                grid)
                .Gap(theme.gapSmall));
    }

    // Relies on `buttons` being in id order without gaps: the first handle is id 1. A button is
    // lit when its id is absent from `ignored`.
    void Display() {
        int id = 1;
        for (const Handle<Button>& button : buttons) Light(*button, std::ranges::count(ignored, id++) == 0);
    }

    // Sorting after the flip keeps the list ascending whatever the order of clicks. With {2, 5},
    // toggling 3 gives {2, 5, 3} and then {2, 3, 5}; toggling 5 next leaves {2, 3}.
    void Toggle(int id) {
        Flip(ignored, id);
        std::ranges::sort(ignored);
        Display();
    }

    // All on means an empty list, so the loop is skipped. All off lists every id: with four
    // buttons, {1, 2, 3, 4}.
    void SetAll(bool on) {
        ignored.clear();
        for (int id = 1; !on && id <= std::ssize(buttons); ++id) ignored.push_back(id);
        Display();
    }

private:
    // Refers to a vector inside the dialog's `option`, so a click changes the options directly.
    // Assigning a whole new `option` keeps this reference valid, but the buttons need `Display`
    // afterwards.
    std::vector<int>& ignored;
    std::vector<Handle<Button>> buttons;
};

// `option` is initialized before the member `callType`. That works because the name in
// `Load(callType)` means the parameter, not the member.
ServantOptionsDialog::ServantOptionsDialog(SortFilterOptions::CallType callType, DecideCallback callback)
    : MenuDialog(SIZE::LARGE),
      option(SortFilterOptions::Load(callType)),
      callType(callType),
      decideCallback(std::move(callback)) {
    SetClosable();
}

// Must run after `option` is loaded, since each picker keeps a reference to one of its lists. A
// click goes from the picker's button to the dialog's handler and back to the picker's `Toggle` or
// `SetAll`.
void ServantOptionsDialog::AddTraitPickers() {
    attributePicker = Make<TraitPicker>(
        TYPE::ATTRIBUTE, ATTRIBUTE_NUM, "attribute_", Text("UI_SERVANT_SORT_ATTRIBUTE"), option.attributeIgnore,
        [this](int id) { OnAttributeButton(id); }, [this](bool flag) { OnAttributeAllSetButton(flag); });
    battleTypePicker = Make<TraitPicker>(
        TYPE::BATTLE_TYPE, BATTLE_TYPE_NUM, "battle_type_", Text("UI_SERVANT_SORT_BATTLE_TYPE"),
        option.battleTypeIgnore, [this](int id) { OnBattleTypeButton(id); },
        [this](bool flag) { OnBattleTypeAllSetButton(flag); });
    AddContent(attributePicker, battleTypePicker);
}

void ServantOptionsDialog::OnAttributeButton(int id) {
    attributePicker->Toggle(id);
}

void ServantOptionsDialog::OnAttributeAllSetButton(bool flag) {
    attributePicker->SetAll(flag);
}

void ServantOptionsDialog::OnBattleTypeButton(int id) {
    battleTypePicker->Toggle(id);
}

void ServantOptionsDialog::OnBattleTypeAllSetButton(bool flag) {
    battleTypePicker->SetAll(flag);
}

void ServantOptionsDialog::AddDecideButton(std::string title) {
    AddButton(std::move(title)).Named("decide").OnClick([this] { Decide(); });
}

void ServantOptionsDialog::DisplaySetting() {
    for (const Handle<TraitPicker>& picker : {attributePicker, battleTypePicker}) {
        // The handles stay empty unless `AddTraitPickers` ran.
        if (picker) picker->Display();
    }
}

void ServantOptionsDialog::Decide() {
    // Stamps the record with the dialog's own call type, so that it matches the slot it is saved
    // under even after a reset replaced the record.
    option.callType = callType;
    SortFilterOptions::Save(option, callType);
    // Runs after the save, so a callback that reads the saved options finds the new ones. An empty
    // callback is allowed.
    if (decideCallback) decideCallback(option);
    Hide();
}

ServantAutomaticKnittingDialog::ServantAutomaticKnittingDialog(DecideCallback decideCallback)
    : ServantOptionsDialog(SortFilterOptions::CallType::Automatic, std::move(decideCallback)) {
    SetTitle(Text("UI_SERVANT_AUTOMATIC_TITLE"));
    AddContent(ui::Message(Text("UI_SERVANT_AUTOMATIC_BODY")));
    AddTraitPickers();
    AddDecideButton(Text("UI_SERVANT_AUTOMATIC_DECIDE"));
    DisplaySetting();
}

ServantSortFilterDialog::ServantSortFilterDialog(Mode mode, DecideCallback decideCallback,
                                                 SortFilterOptions::CallType callType)
    : ServantOptionsDialog(callType, std::move(decideCallback)) {
    // Just one page is built. On the sort page there are no trait pickers and `skillButtons` is
    // empty.
    mode == Mode::Sort ? AddSortPage() : AddFilterPage();
    AddDecideButton(Text("UI_BUTTON_OK"));
    // Called here and not in the base constructor: there the virtual call would reach only the
    // base version, and no button would exist yet.
    DisplaySetting();
}

void ServantSortFilterDialog::Open(Mode mode, DecideCallback decideCallback, SortFilterOptions::CallType callType) {
    Spawn<ServantSortFilterDialog>(mode, std::move(decideCallback), callType).Show();
}

void ServantSortFilterDialog::AddSortPage() {
    SetTitle(Text("SERVANT_SORT_TITLE"));
    AddContent(ui::Section(Text("UI_SERVANT_SORT_KEY")),
               Choices(sortButtonGroup, "sort_",
                       {"UI_SERVANT_SORT_RARITY", "UI_SERVANT_SORT_ATTRIBUTE", "UI_SERVANT_SORT_BATTLE_TYPE",
                        "UI_SERVANT_SORT_LEVEL", "UI_SERVANT_SORT_ATTACK"}),
               ui::Section(Text("UI_SERVANT_SORT_ORDER")),
               Choices(orderButtonGroup, "order_", {"UI_SERVANT_SORT_DESCENDING", "UI_SERVANT_SORT_ASCENDING"}));
    // The saved key is the tab's index in the list above, 0 for rarity to 4 for attack, so
    // reordering the tabs changes what saved options mean.
    sortButtonGroup.Initialize(option.sortIndex, [this](int index) { option.sortIndex = index; });
    // The flag serves as an index: false is tab 0, descending, and true is tab 1, ascending. The
    // callback turns the index back into the flag.
    orderButtonGroup.Initialize(option.isAsc, [this](int index) { option.isAsc = index == 1; });
}

void ServantSortFilterDialog::AddFilterPage() {
    SetTitle(Text("SERVANT_FILTER_TITLE"));
    AddTraitPickers();
    Grid& skillButtonContainer = ui::Grid(2);
    for (const EffectFilterCategory& category : EffectFilterMasterManager::Instance().GetCategoryList()) {
        skillButtonContainer.Add(MakeSkillButton(category));
    }
    AddContent(ui::Row(ui::Section(Text("UI_SERVANT_FILTER_EFFECT")).Grow(),
                       SmallButton(Text("UI_SERVANT_FILTER_NONE"), [this] { OnSkillAllResetButton(); })),
               skillButtonContainer,
               Choices(nonOpenedSkillButtonGroup, "not_opened_",
                       {"UI_SERVANT_FILTER_OPENED_ONLY", "UI_SERVANT_FILTER_NOT_OPENED"}));
    // The 0 is only a starting tab; `DisplaySetting`, at the end of the constructor, selects the
    // one that matches the loaded option.
    nonOpenedSkillButtonGroup.Initialize(0, [this](int index) { option.notOpenedSkillEnable = index == 1; });
    Button& resetButton = AddButton(Text("UI_SERVANT_FILTER_RESET"), theme.secondary);
    resetButton.Named("reset").OnClick([this] { OnSettingReset(); });
}

Widget& ServantSortFilterDialog::MakeSkillButton(const EffectFilterCategory& category) {
    // A reference, but the lambda below captures it by copy and so holds its own string.
    const std::string& categoryName = category.categoryName;
    Button& button =
        SmallButton(Text(category.categoryNameKey()), [this, categoryName] { OnSkillButton(categoryName); });
    // Kept with the name so that `DisplaySetting` can find out for each button whether its
    // category is selected.
    skillButtons.emplace_back(categoryName, button);
    Button& help = ui::Button(theme.bare, ui::Icon("Sprite/ui/help", theme.iconSmall)).Named("help_" + categoryName);
    // The help button captures a copy of the category, so it does not depend on the reference
    // passed in.
    return ui::Row(button.Named("skill_" + categoryName).Grow(), help.OnClick([category] { OnHelpButton(category); }))
        .Gap(theme.gapTiny);
}

void ServantSortFilterDialog::DisplaySetting() {
    ServantOptionsDialog::DisplaySetting();
    nonOpenedSkillButtonGroup.Select(option.notOpenedSkillEnable);
    for (const auto& [categoryName, button] : skillButtons) {
        // The reverse of the trait pickers: this list holds what is chosen, not what is switched
        // off, so a listed category is lit and an empty list leaves all dim.
        Light(*button, std::ranges::count(option.skillSelect, categoryName) > 0);
    }
}

void ServantSortFilterDialog::OnSkillButton(const std::string& categoryName) {
    Flip(option.skillSelect, categoryName);
    DisplaySetting();
}

// Clears the chosen effects only; the traits and the tab for unopened skills stay as they are.
void ServantSortFilterDialog::OnSkillAllResetButton() {
    option.skillSelect.clear();
    DisplaySetting();
}

// Puts the filter back to the defaults in the dialog's copy; nothing is saved until `Decide`. The
// sort key is carried over, since this page offers no way to choose it again.
void ServantSortFilterDialog::OnSettingReset() {
    const int sortIndex = option.sortIndex;
    option = SortFilterOptions::GetDefaultSetting(option.callType);
    option.sortIndex = sortIndex;
    DisplaySetting();
}
