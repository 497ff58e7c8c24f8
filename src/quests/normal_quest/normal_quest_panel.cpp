/*
 * Draws the list of normal quests and the dialog in which a level is chosen. The panel fills its
 * rows from the quests available by date, and each row then decides by weekday whether its door is
 * open. A press goes to NormalQuestManager, which calls QuestLevelMenuDialog::Show with the levels
 * and the player's progress. The dialog hands the chosen level back through a callback and starts
 * nothing itself.
 */
#include "quests/normal_quest/normal_quest_panel.h"

#include "app/rewards/resource_list.h"
#include "app/widgets/marks.h"
#include "battle/status/effect_master.h"
#include "foundation/numbers/num_string_converter.h"
#include "foundation/time/date_util.h"
#include "quests/normal_quest/normal_quest_manager.h"
#include "quests/stamina/stamina_bar.h"

namespace {

// These tints darken the door and, less strongly, the bubble of a quest that is closed today, so
// that its text stays readable.
constexpr Color shutDoorTint = Color::Rgb(0x323232);
constexpr Color shutBubbleTint = Color::Rgb(0x959595);
constexpr int rewardsAbreast = 3;

/// One quest of the list.
class QuestMenuContainer final : public Widget {
public:
    QuestMenuContainer() {
        constexpr Edges aboveTheTail{8, 2, 8, 12};
        // Made before the bubble that contains it, as the bubble in turn is made before the
        // button.
        enterText =
            ui::Label(theme.small).Ink(theme.inkDark).Centered().Padding(aboveTheTail).At(Anchor::Center).Fill();
        bubble = ui::Image("Sprite/quest/bubble").With(enterText);
        door = ui::Image("Sprite/quest/door");
        // The negative gap draws the bubble and the door together, and both belong to one button,
        // so a press on either enters.
        enterButton = ui::Button(theme.bare, ui::Column(bubble, door).Gap(-theme.gapSmall).AlignItems(Align::Center))
                          .Named("enter");
        Add(ui::Card(ui::Row(ui::Framed(icon = ui::Image()),
                             ui::Lines(title = ui::Label(theme.heading), date = ui::Label(theme.small).Ink(theme.gold),
                                       description = ui::Label(theme.caption))
                                 .Grow(),
                             enterButton)));
    }

    // Fills the row for one quest. The click handler keeps the pointer, so the quest must live as
    // long as the row.
    void SetData(const QuestMaster* quest) {
        Named("quest_" + std::to_string(quest->quest_id));
        icon->SetSprite(quest->Picture());
        title->SetText(quest->Name());
        // SetText is evaluated before the argument of Active, so GetText sees the new text. A
        // quest without a date hides the label.
        date->SetText(quest->GetDateText(false)).Active(!date->GetText().empty());
        description->SetText(EffectMasterManager::Instance().GetFirstEffectData(quest->effect_id, 1).description);
        enterButton->OnClick([quest] { NormalQuestManager::Instance().OnQuestEnterButtonClick(*quest); });
        // A quest that is closed today stays in the list with its button disabled. The day is
        // checked only here, so an open panel shows a new day after its next refresh.
        UpdateEnterButtonStatus(DateUtil::IsAvailableDayOfTheWeek(quest->day_of_the_week_sum));
    }

private:
    // Sets every part for both cases, so that a row filled again keeps nothing of its former
    // state.
    void UpdateEnterButtonStatus(bool isToday) {
        enterButton->SetInteractable(isToday);
        enterText->SetText(Text(isToday ? "UI_BUTTON_DUNGEON_ENTER" : "UI_QUEST_CLOSED_TODAY"));
        door->Tint(isToday ? theme.white : shutDoorTint);
        bubble->Tint(isToday ? theme.white : shutBubbleTint);
    }

    Handle<Image> icon;
    Handle<Label> title;
    Handle<Label> date;
    Handle<Label> description;
    Handle<Button> enterButton;
    Handle<Label> enterText;
    Handle<Image> door;
    Handle<Image> bubble;
};

/// One level of the dialog, around its button.
class QuestLevelMenuContainer final : public Widget {
public:
    // The title shows number, the place in the dialog, while the widget is named after
    // level.level; the two may differ. The button comes from the dialog, which has already
    // numbered it.
    QuestLevelMenuContainer(int number, const QuestMaster& quest, const QuestLevelMaster& level, Button& enterButton)
        : Widget("level_" + std::to_string(level.level)) {
        const std::string suitedStage = NumStringConverter::NumConvertToDispString(level.disp_level);
        Add(ui::Card(ui::Row(ui::Label(Text("UI_QUEST_LEVEL_TITLE", quest.Name(), number), theme.heading).Grow(),
                             ui::Label(Text("UI_QUEST_LEVEL", suitedStage), theme.small).Ink(theme.gold)),
                     ui::Row(ui::ResourceList(rewardsAbreast).SetRewards(level.reward_resource_table_id), ui::Spacer(),
                             enterButton)));
    }
};

} // namespace

NormalQuestPanel::NormalQuestPanel() : ScrollMenuPanel(Text("UI_LABO_QUEST_NORMAL")) {
    // The bar gets its own Stamina value, which names the same saved stamina that Enter checks.
    AddHeader(Make<StaminaBar>(NormalQuestManager::Life()));
    AddFooter(ui::Button(Text("UI_BUTTON_QUEST_MATERIALS"))
                  .Named("materials")
                  .Compact()
                  .AlignX(Align::Center)
                  .OnClick(NormalQuestManager::OnMaterialButtonClick));
    Rows().EmptyText(Text("UI_LIST_EMPTY"));
}

void NormalQuestPanel::Refresh() {
    // Asks for the list again each time, so quests whose dates have begun or ended appear or
    // vanish at a refresh.
    Rows().SetItems<QuestMenuContainer>(QuestMasterManager::Instance().GetAvailableDateNormalQuestList());
}

// Offers the levels in the order given and calls back with the chosen one; closing the dialog
// calls nothing.
void QuestLevelMenuDialog::Show(const QuestMaster& quest, const QuestLevelMasterManager::List& levels,
                                int currentQuestLevel, std::function<void(const QuestLevelMaster&)> callback) {
    SetTitle(quest.Name());
    SetClosable();
    MenuItemList& rows = ui::MenuItemList();
    for (int number = 1; const QuestLevelMaster* level : levels) {
        // One level beyond the current one is open: at level 2, levels 1 to 3 can be entered and 4
        // cannot. At 0 only level 1 is open.
        const bool isCanEnter = level->level <= currentQuestLevel + 1;
        // Locked levels are numbered too. Skipping one would shift the later numbers against the
        // list, and a press would return the wrong level.
        Button& enter = NumberButton(ui::Button(
            Text(isCanEnter ? "UI_BUTTON_DUNGEON_ENTER" : "UI_BUTTON_QUEST_NOT_YET_CAN_CHALLENGE"), theme.primary));
        enter.Named("enter").Width(theme.rowButtonWidth).Interactable(isCanEnter);
        rows.CreateMenuItemAndGet<QuestLevelMenuContainer>(number++, quest, *level, enter);
    }
    AddContent(rows);
    // The list is copied, as the answer comes after the caller's reference may be gone. The levels
    // it points to are not copied and must live on.
    MenuDialog::Show([levels, callback = std::move(callback)](int pressed) {
        // Button numbers start at 1, so pressing 3 picks the entry at index 2. Zero or less means
        // that no level was chosen.
        if (pressed > 0) callback(*levels.at(static_cast<std::size_t>(pressed - 1)));
    });
}
