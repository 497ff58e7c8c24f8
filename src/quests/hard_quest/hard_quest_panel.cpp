/*
 * Builds the hard quest menu: a header with the stamina and two places to spend what the quests
 * pay, a card for each listed quest, and a footer that looks back at the last quest. The frame is
 * laid out once in the constructor, while Refresh throws the cards away and makes new ones. A card
 * reads the clock, the saved floor and the stamina as it is built, so a change in any of them
 * shows after the next Refresh. Entering and resetting go to HardQuestManager; the links open
 * dialogs of their own, among them the schedule of effects at the end.
 */
#include "quests/hard_quest/hard_quest_panel.h"

#include <fmt/format.h>

#include "app/dialogs/help_dialog_button.h"
#include "app/widgets/price_button.h"
#include "battle/dungeon/dungeon_master.h"
#include "collection/charm/omamori_manager.h"
#include "collection/material/material_manager.h"
#include "economy/gacha/gacha_ledger.h"
#include "engine/core/number_text.h"
#include "foundation/assets/sprite_loader.h"
#include "foundation/time/date_util.h"
#include "online/board/bbs_menu_dialog.h"
#include "online/ranking/ranking_dialogs.h"
#include "online/ranking/ranking_list_menu_dialog.h"
#include "quests/hard_quest/hard_quest_manager.h"
#include "quests/quest/ticket_gacha.h"
#include "quests/score_reward/score_reward_dialogs.h"
#include "quests/stamina/stamina_bar.h"

namespace {

using Schedules = QuestDateEffectMasterManager;

// The banner, the leaderboard and the score reward list share this text, so a change of its
// wording shows in all three.
constexpr const char* floorKey = "UI_HARD_QUEST_CURRENT_FLOOR_NUM";
constexpr const char* championGacha = "champion";
constexpr int ticketId = GachaLedger::CHAMPION_GACHA_COST_MATERIAL_ID;
// The caption lies over the left of the picture. At 310 of 552 it leaves 242 on the right
// uncovered, so a wider caption would hide more of the art.
constexpr float bannerWidth = 552;
constexpr float captionWidth = 310;

void OnRankingButtonClick(const QuestMaster& quest) {
    // A run sends the floors cleared plus one as its score, which is why the floor text can stand
    // before it. With 10 floors cleared the score is 11, the same number the banner shows for the
    // next floor.
    Leaderboard{.rankingType = HardQuestManager::RANKING_TYPE_HARD_QUEST,
                .typeId = quest.quest_id,
                .title = quest.Name(),
                .subText = quest.GetDateText(quest.day_of_the_week_sum == 0),
                .scorePrefixKey = floorKey}
        .Open();
}

void OnRankingRewardButtonClick(const QuestMaster& quest) {
    RankingRewardMenuDialog::CreateInstance().Show(quest.ranking_reward_table_id,
                                                   Text("UI_HARD_QUEST_RANKING_REWARD_TITLE"),
                                                   Text("UI_HARD_QUEST_RANKING_REWARD_DESC"));
}

void OnScoreRewardButtonClick(const QuestMaster& quest) {
    // The dialog gets the floor up to which rewards were paid, not the current floor. After a
    // floor reset the current floor is back at 0 while the paid one stays, so rows already paid
    // can still be told apart.
    ScoreAchievedRewardMenuDialog::CreateInstance().Show(quest.score_reward_table_id,
                                                         Text("UI_BUTTON_HARDQUEST_REWARD_TITLE"), "", floorKey,
                                                         HardQuestRecord::GetScoreRewardedFloor(quest.quest_id));
}

void OnDateEffectButtonClick(const QuestMaster& quest) {
    DateEffectMenuDialog::CreateInstance().Show(quest, Schedules::Instance().GetList(quest.date_effect_id));
}

void OnBbsButtonClick(const QuestMaster& quest) {
    // The digits are joined as text, not added: quest 301 in 2025 gives 25301. The same quest
    // therefore has another board in another year. An id that does not parse falls back to 0.
    const std::string boardId = fmt::format("{}{}", Clock::Instance().Now().Year() % 100, quest.quest_id);
    BbsMenuDialog::CreateInstance()
        .Init("HARD_QUEST", ParseInt(boardId).value_or(0), HardQuestManager::UnlockStage(),
              Text("UI_BBS_HARD_QUEST_TITLE"), Text("UI_BBS_HARD_QUEST_DESC"))
        .Show();
}

// Spans are kept as hours from the quest's start, so one row serves every year. An offset of 48
// stands for two days after the start.
std::string OffsetText(const QuestMaster& quest, int hours) {
    return Schedules::GetCurrentYearOffsetDateTimeDispString(quest.date_from, hours);
}

/// The rules in force, and on a schedule for how long.
std::string RulesText(const QuestMaster& quest) {
    // Without a schedule the quest's own effect holds. With one, that effect is not looked at and
    // the current span decides alone; a span whose effect is 0 is a pause and gets a text saying
    // so, without an end date.
    if (quest.date_effect_id == 0) return DescribeQuestEffects(quest.effect_id);
    const QuestDateEffectMaster& span = Schedules::Instance().GetCurrentDateEffect(quest);
    if (span.effect_id == 0) return Text("UI_QUEST_DATE_EFFECT_NONE");
    return Text("UI_DATE_LIMIT", OffsetText(quest, span.date_to_offset_h)) + "\n" +
           DescribeQuestEffects(span.effect_id);
}

/// One hard quest: its banner, its rules, the way in, and what there is to read about it.
class HardQuestMenuContainer final : public Widget {
public:
    explicit HardQuestMenuContainer(const QuestMaster& master)
        : Widget("quest_" + std::to_string(master.quest_id)), quest(master) {
        // The builders called here read isOpen, floor and isAllClear, which is possible because
        // member initialisers have all run before the constructor's body starts.
        Add(ui::Card(Banner(), Rules(), ui::Row(ResetButton(), EnterButton()).Equal(), Links()).Gap(theme.gapLarge));
    }

private:
    Widget& Banner() const {
        // A quest that has just closed stays listed so that its links can be reached, but its
        // dates give way to a notice and its picture is dimmed.
        const std::string dates = isOpen ? quest.GetDateText(true) : Text("UI_HARD_QUEST_DATE_FINISHED");
        Box& caption = ui::Lines(
            ui::Label(quest.Name(), theme.outlined).AlignText(TextAlign::Left),
            ui::Label(dates, theme.small).Ink(theme.ink), ui::Spacer(),
            ui::Label(isAllClear ? Text("UI_HARD_QUEST_ALL_FLOOR_CLEAR") : Text(floorKey, floor + 1), theme.display)
                .AlignText(TextAlign::Left)
                .Ink(theme.gold));
        return ui::Image(quest.Picture())
            .Width(bannerWidth)
            .AlignX(Align::Center)
            .Tint(isOpen ? theme.white : theme.dimmed)
            .With(caption.Padding(theme.gapLarge).Width(captionWidth).At(Anchor::Left).FillHeight());
    }

    // The clock button appears only when there is a schedule to open. When the rules come out
    // empty the whole box is hidden, so that no blank frame is left on the card.
    Widget& Rules() const {
        const std::string rules = RulesText(quest);
        Button& schedule = Action("date_effects", OnDateEffectButtonClick, ui::IconButton("Sprite/ui/clock"));
        return ui::Inset(ui::Row(ui::Label(rules, theme.caption).Ink(theme.ink).Grow(),
                                 schedule.Active(quest.date_effect_id != 0)))
            .Active(!rules.empty());
    }

    Button& ResetButton() const {
        PriceButton& reset = ui::PriceButton(Text("UI_HARD_QUEST_FLOOR_RESET"), theme.secondary);
        // The price grows with the resets already made, so it is read anew for each card.
        reset.SetPrice(HardQuestRecord::GetCurrentFloorResetCost(quest.quest_id), GameMoney::TYPE::IAP_ITEM);
        // At floor 0 there is nothing to reset, and a closed quest can no longer be climbed, so
        // the button stays visible but does not respond.
        if (floor == 0 || !isOpen) reset.Frozen().Interactable(false);
        return reset.Named("reset").OnClick([this] { OnResetButtonClick(); });
    }

    void OnResetButtonClick() const { HardQuestManager::Instance().OnFloorResetButtonClick(quest); }

    // A closed quest has no way in at all, whereas one that is finished or still locked shows a
    // dead button with the reason on it. Empty stamina does not disable the button, because the
    // press is then the way to recover some.
    Button& EnterButton() const {
        return ui::Button(EnterText(), theme.primary)
            .Named("enter")
            .FillHeight()
            .Active(isOpen)
            .Interactable(!isAllClear && HardQuestManager::IsHardQuestAvailable())
            .OnClick([this] { HardQuestManager::Instance().OnQuestEnterButtonClick(quest); });
    }

    // The order of the cases matters: a finished quest says so whatever the stamina, and the lock
    // comes before the stamina because buying some would not open the quest.
    std::string EnterText() const {
        if (isAllClear) return Text("UI_HARD_QUEST_ALL_FLOOR_CLEAR");
        if (!HardQuestManager::IsHardQuestAvailable())
            return Text("UI_BUTTON_HARD_QUEST_CANT_ENTER_STAGE", HardQuestManager::UnlockStage());
        return Text(HardQuestManager::Life().Current() > 0 ? "UI_BUTTON_DUNGEON_ENTER"
                                                           : "UI_BUTTON_HARD_QUEST_LIFE_RECOVER");
    }

    Widget& Links() const {
        // The reward button goes away when the quest has no ranking table. The row shares its
        // width equally among its buttons.
        return ui::Row(Action("ranking", OnRankingButtonClick, Link("labo_tournament", "UI_HARD_QUEST_RANKING")),
                       Action("ranking_rewards", OnRankingRewardButtonClick,
                              Link("config_present", "UI_HARD_QUEST_RANKING_REWARD_TITLE"))
                           .Active(quest.ranking_reward_table_id != 0),
                       Action("score_rewards", OnScoreRewardButtonClick,
                              Link("material_53", "UI_BUTTON_HARDQUEST_REWARD_TITLE")),
                       Action("board", OnBbsButtonClick, Link("labo_bbs", "UI_LABO_BBS")))
            .Gap(theme.gapTiny)
            .Equal();
    }

    // Makes the look alone and knows no quest, which is why it can be static; Action then gives
    // the button its name and its click.
    static Button& Link(std::string_view icon, std::string_view captionKey) {
        return ui::Button(theme.tile, ui::Column(ui::Icon(SpriteLoader::LoadResourceIcon(icon), theme.icon),
                                                 ui::Label(Text(captionKey), theme.small))
                                          .Gap(0)
                                          .AlignItems(Align::Center))
            .Padding(theme.gapTiny, theme.gapSmall);
    }

    // Takes a plain function pointer, so the free functions above can be passed by name. The click
    // handler holds the card itself and reads the quest from it, so the button must not outlive
    // the card.
    Button& Action(std::string buttonName, void (*action)(const QuestMaster&), Button& button) const {
        return button.Named(std::move(buttonName)).OnClick([this, action] { action(quest); });
    }

    // Held by reference, so the master must outlive the card. The order of these members counts,
    // since they are initialised as declared: the quest comes first because the others read it,
    // and floor comes before isAllClear.
    const QuestMaster& quest;
    const bool isOpen = DateUtil::IsAvailableDate(quest);
    const int floor = HardQuestRecord::GetCurrentFloor(quest.quest_id);
    // The height is taken from the dungeon of the quest's level 1, so each hard quest needs that
    // level. With a max_stage of 50, a saved floor of 49 still leaves one to climb and 50 is all
    // clear.
    const bool isAllClear = floor >= DungeonMasterManager::Instance()
                                         .Get(QuestLevelMasterManager::Instance().Get(quest.quest_id, 1).dungeon_id)
                                         .max_stage;
};

Button& PreviousQuestButton(std::string name, std::string_view captionKey, void (*action)(const QuestMaster&)) {
    return ui::Button(Text(captionKey)).Named(std::move(name)).Compact().OnClick([action] {
        // The last quest is looked up at the press and not when the button is made. The footer is
        // built once, so a quest stored here could be out of date by the time it is pressed.
        action(QuestMasterManager::Instance().GetLastHardQuestMaster());
    });
}

} // namespace

HardQuestPanel::HardQuestPanel() : ScrollMenuPanel(Text("UI_LABO_QUEST_HARD")) {
    help = AddHelpButton().Attach<HelpDialogButton>(helpKey, "UI_LABO_QUEST_HARD", "UI_HELPDIALOG_HARD_QUEST_BODY",
                                                    "help_hard_quest");
    // Both buttons are handed a function that tells whether something is affordable, not its
    // result, because the header is not rebuilt by Refresh.
    Button& charms = Make<MaterialButton>(MaterialManager::MEDAL_MATERIAL_ID, Text("UI_LABO_OMAMORI"),
                                          OmamoriManager::IsAnyAffordable);
    Button& gacha = Make<MaterialButton>(ticketId, Text("UI_GLOBAL_MENU_GACHA"),
                                         [] { return TicketGachaPanel::IsAnyAffordable(championGacha, ticketId); });
    AddHeader(
        Make<StaminaBar>(HardQuestManager::Life()),
        ui::Row(charms.Named("charms").OnClick(OnOmamoriButtonClick), gacha.Named("champion_gacha").OnClick([this] {
            OnChampionGachaButtonClick();
        })).Equal());
    AddFooter(ui::Row(PreviousQuestButton("last_ranking", "UI_HARD_QUEST_RANKING_BEFORE", OnRankingButtonClick),
                      PreviousQuestButton("last_board", "UI_HARD_QUEST_BBS_BEFORE", OnBbsButtonClick))
                  .Equal());
    // Stands in place of the cards when the list is empty. The next date is filled with the text
    // for one that is not decided.
    Rows().EmptyText(fmt::format("{}\n\n{}", Text("UI_HARD_QUEST_NOTHING"),
                                 Text("UI_HARD_QUEST_NEXT_DATE", Text("UI_DATE_NOT_DECIDED"))));
}

void HardQuestPanel::OnOmamoriButtonClick() {
    OmamoriManager::Instance().ShowMenuPanel();
}

void HardQuestPanel::Refresh() {
    const QuestList quests = HardQuestManager::ListedQuests();
    Rows().DeleteAllMenuItemObjs();
    for (const QuestMaster* quest : quests) Rows().CreateMenuItemAndGet<HardQuestMenuContainer>(*quest);
    // A single card is held still; from two on the list can scroll.
    Scroller().SetScrollable(quests.size() > 1);
}

void HardQuestPanel::ShowFirstHelp() {
    help->CheckAndShow();
}

void HardQuestPanel::OnChampionGachaButtonClick() {
    // The panel is made at the first press and kept in the handle for later ones. It is refreshed
    // on each opening, since the tickets may have changed while it was hidden.
    if (!championGachaPanel)
        championGachaPanel = Spawn<TicketGachaPanel>(Text("UI_CHAMPION_GACHA_TITLE"), championGacha, ticketId);
    championGachaPanel->Show();
    championGachaPanel->Refresh();
}

bool HardQuestPanel::HideChampionGacha() {
    // The handle is still empty if the gacha has not been opened yet, so it is tested before the
    // panel is asked.
    if (!championGachaPanel || !championGachaPanel->IsShowing()) return false;
    championGachaPanel->Hide();
    return true;
}

// Lists the spans in the order given, each with its dates and effects. Offsets of 0 and 48 give a
// row for the first two days of the quest. Which span is current is judged once, as the rows are
// built, so a dialog left open across a change keeps the old mark.
void DateEffectMenuDialog::Show(const QuestMaster& quest, const std::vector<const QuestDateEffectMaster*>& spans) {
    SetTitle(Text("UI_QUEST_DATE_EFFECT_TITLE"));
    SetClosable();
    MenuItemList& rows = ui::MenuItemList();
    for (const QuestDateEffectMaster* span : spans) {
        const bool isNow = Schedules::IsAvailableDate(quest, *span);
        const std::string dates = Text("UI_SIMPLE_FROM_TO", OffsetText(quest, span->date_from_offset_h),
                                       OffsetText(quest, span->date_to_offset_h));
        rows.AddAndGetMenuItemFromObject(
            ui::Card(ui::Row(ui::Label(dates, theme.small).Ink(theme.gold).Grow(),
                             ui::Tag(Text("UI_HARD_QUEST_ON_GOING")).Active(isNow)),
                     ui::Label(DescribeQuestEffects(span->effect_id), theme.caption).Ink(theme.ink))
                .Background(isNow ? theme.cardSelected : theme.card));
    }
    AddContent(rows);
    // Named through the base because the Show of this class hides it. It comes last, when the rows
    // are in place.
    MenuDialog::Show();
}
