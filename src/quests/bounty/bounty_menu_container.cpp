/*
 * Builds the menu entry of one open event and fills it in stages. The constructor lays out the
 * banner, scores and buttons with placeholders; then either the team's data arrives and adds the
 * notices and wanted enemies, or the player is told what stage is needed to enter. New enemies are
 * announced one dialog after another, and the team score is fetched once that chain has run out. A
 * battle button passes its enemy to the manager.
 */
#include "quests/bounty/bounty_menu_container.h"

#include "app/rewards/resource_container.h"
#include "app/widgets/countdown_label.h"
#include "app/widgets/marks.h"
#include "app/widgets/text_lines.h"
#include "engine/ui/ui.h"
#include "foundation/assets/sprite_loader.h"
#include "foundation/master/text.h"
#include "foundation/numbers/num_string_converter.h"
#include "foundation/time/disp_time_string.h"
#include "quests/bounty/bounty_manager.h"
#include "quests/bounty/bounty_team.h"
#include "quests/bounty/wanted_poster.h"
#include "quests/quest/quest_master.h"
#include "quests/stamina/stamina.h"

namespace {

/// The part of a banner that is kept clear for words.
constexpr float captionWidth = 330;
constexpr float bannerTitleSize = 32;

// The caller makes the value label and keeps a handle to it, so the figure can change after the
// tally is built.
Widget& Tally(std::string_view headingKey, Label& value) {
    return ui::Lines(ui::Label(Text(headingKey), theme.small).Centered(), value.Centered().Ink(theme.gold));
}

/// A wanted enemy: the poster, what is known of it, and the way into battle.
class BountyEnemyMenuContainer final : public Widget {
public:
    explicit BountyEnemyMenuContainer(const BountyUserMasterData& enemy) : userMasterData(enemy) {
        WantedPoster& enemyImage = Make<WantedPoster>(enemy, 1.f);
        // Read from the enemy as passed in, so the tag stays on this row even after the saved flag
        // is cleared by the announcement.
        if (enemy.userData.is_new) enemyImage.Add(ui::NewTag());
        Label& timerText = ui::Countdown()
                               .Worded(DispTimeString::GetRemainTimeDispStringFromRemainSec)
                               .CountTo(enemy.userData.end_date);

        const std::string effects = DescribeQuestEffects(enemy.enemyMaster->effect_id);
        // An effect without a description still gets a line, muted and worded as nothing, so the
        // card keeps its shape.
        Label& effectText =
            ui::Label(Text("UI_BOUNTY_EFFECT", effects.empty() ? Text("UI_EFFECT_NOTHING") : effects), theme.caption)
                .Ink(effects.empty() ? theme.inkMuted : theme.sky);
        Gauge& hpBar = ui::Gauge(theme.bad).SetValue(enemy.HpShare(enemy.currentHp));
        Label& hpText = ui::Label(NumStringConverter::NumConvertToDispString(enemy.currentHp), theme.outlined);
        hpBar.Add(hpText.FontSize(theme.small.size));

        Box& rewardContainerNode = ui::Row().Gap(theme.gapTiny);
        for (const ResourceData& reward : enemy.userData.reward_list)
            rewardContainerNode.Add(ResourceContainer::CreateInstance().SetResourceData(reward));
        battleButton = ui::Button(Text("UI_BUTTON_BATTLE"), theme.primary)
                           .Named("battle")
                           .Width(theme.rowButtonWidth)
                           .OnClick([this] { OnBattleButtonClick(); });
        rewardContainerNode.With(ui::Spacer(), battleButton);
        // Settles the button's look at once for a player without stamina. It must follow the
        // assignment of `battleButton`, which it writes through.
        LateUpdate();

        Label& crimeText = ui::Label(Text(enemy.userData.crime_key), theme.caption);
        Box& details = ui::Lines(ui::Label(enemy.name, theme.heading).FontSize(theme.body.size).Wrap(), crimeText,
                                 hpBar, effectText, rewardContainerNode);
        Add(ui::Card(ui::Row(ui::Lines(enemyImage, timerText.Centered()), details.Grow())));
    }

private:
    // Also called when stamina is out: the button stays clickable, and the manager then offers
    // stamina instead of a battle.
    void OnBattleButtonClick() const { BountyManager::Instance().OnBattleStartButtonClick(userMasterData); }

    void LateUpdate() override {
        const bool isLifeExist = life.Current() > 0;
        // `exchange` stores the new state and returns the old, so the button is restyled on a
        // change alone. When stamina falls from 1 to 0, it returns true against a new false, and
        // the lines below run.
        if (std::exchange(showsBattle, isLifeExist) == isLifeExist) return;
        battleButton->SetStyle(isLifeExist ? theme.primary : theme.accent);
        battleButton->SetText(Text(isLifeExist ? "UI_BUTTON_BATTLE" : "UI_BUTTON_HARD_QUEST_LIFE_RECOVER"));
    }

    // A copy, because the click comes long after the constructor's reference may have gone.
    const BountyUserMasterData userMasterData;
    const Stamina life = BountyHunt::GetStamina();
    Handle<Button> battleButton;
    // Must match the look the button is built with. Starting at false, a player with no stamina
    // would show no change and keep the battle wording.
    bool showsBattle = true;
};

} // namespace

// Keeps a reference to the event, so its row must outlive this widget. The three builders are
// arguments of one call and run in no fixed order, so none may rely on a handle set by another.
BountyMenuContainer::BountyMenuContainer(const BountyMaster& event) : bountyMaster(event) {
    Add(ui::Column(Banner(), Scores(), Buttons(), listContentNode = ui::Column().Gap(theme.gapSmall))
            .Gap(theme.gapSmall));
}

Widget& BountyMenuContainer::Banner() {
    Image& bannerImage = ui::Image(SpriteLoader::LoadBounty(bountyMaster.image));
    return ui::Stack(bannerImage,
                     ui::Lines(ui::Label(Text(bountyMaster.title_key), theme.outlined).FontSize(bannerTitleSize),
                               ui::Label(BountyTeam::GetDateText(bountyMaster), theme.outlined),
                               currentTeamText = ui::Label(theme.outlined).Wrap().Ink(theme.gold))
                         .Width(captionWidth)
                         .At(Anchor::Left, {theme.gapLarge, 0}));
}

Widget& BountyMenuContainer::Scores() {
    // The dashes stand until the figures arrive, and remain for a player who cannot enter.
    selfScoreText = ui::Label("-", theme.number);
    defeatNumText = ui::Label("-", theme.number);
    teamScoreText = ui::Label("-", theme.number);
    teamScoreContainer = Tally("UI_BOUNTY_TEAM_SCORE", *teamScoreText).Active(false);
    return ui::Inset(ui::Row(Tally("UI_BOUNTY_OWN_SCORE", *selfScoreText),
                             Tally("UI_BOUNTY_DEFEAT_HEAD", *defeatNumText), teamScoreContainer)
                         .Equal());
}

Widget& BountyMenuContainer::Buttons() {
    Box& row = ui::Row().Equal().Gap(theme.gapTiny);
    const auto add = [&](const char* name, const char* key, void (*action)(const BountyMaster&)) -> Button& {
        // The click handler copies `action` and captures `this`; a reference to this function's
        // locals would dangle by the time of a click.
        return row.Add(ui::Button(theme.secondary, ui::Label(Text(key), theme.small).Ink(theme.ink))
                           .Compact()
                           .Named(name)
                           .OnClick([this, action] { action(bountyMaster); }));
    };
    rankingButton = add("ranking", "UI_BOUNTY_BUTTON_RANKING", BountyTeam::OnRankingButtonClick);
    Button& rankingRewardButton =
        add("ranking_reward", "UI_BOUNTY_BUTTON_RANKING_REWARD", BountyTeam::OnRankingRewardButtonClick);
    // Depends on the event alone, so it is settled here and needs no team.
    rankingRewardButton.SetActive(bountyMaster.ranking_reward_table_id != 0);
    teamScoreRewardButton =
        add("team_reward", "UI_BOUNTY_BUTTON_TEAM_REWARD", BountyTeam::OnTeamScoreRewardButtonClick).Active(false);
    bbsButton = add("board", "UI_BOUNTY_BUTTON_BBS", BountyTeam::OnBbsButtonClick);
    return row;
}

// Appends to the list without clearing it, so call it once per container; a second call would
// double the notices and rows.
void BountyMenuContainer::SetAvailableState(const std::vector<BountyUserMasterData>& enemies,
                                            const std::vector<std::string>& hourEnemyNoticeKeyList, int currentScoreNum,
                                            int currentTeamNo) {
    selfScoreText->SetText(Text("UI_BOUNTY_PTS", currentScoreNum));
    currentTeamText->SetText(Text("UI_BOUNTY_YOUR_TEAM", currentTeamNo));
    teamScoreContainer->SetActive(bountyMaster.team_score_reward_table_id != 0);
    teamScoreRewardButton->SetActive(bountyMaster.team_score_reward_table_id != 0);

    for (const std::string& key : hourEnemyNoticeKeyList) {
        Label& hourEnemyNoticeText = ui::Message(Text(key)).Ink(theme.pink);
        listContentNode->Add(hourEnemyNoticeText);
    }
    for (int place = 0; const BountyUserMasterData& enemy : enemies)
        listContentNode->Add(Make<BountyEnemyMenuContainer>(enemy)).Named("wanted_" + std::to_string(place++));
    // Comes after the rows are built, since announcing an enemy clears its saved new flag.
    ExecShowAddDialog(enemies, 0);
}

void BountyMenuContainer::SetCantEnterState(int enterAvailableStage) {
    rankingButton->SetInteractable(false);
    bbsButton->SetInteractable(false);
    currentTeamText->SetText(Text("UI_BOUNTY_CANT_ENTER_DESC", enterAvailableStage));
}

void BountyMenuContainer::SetDefeatCount(int count) {
    defeatNumText->SetText(Text("UI_BOUNTY_DEFEAT_NUM", count));
}

// Each closing dialog calls this again from the next index. With enemies old, new, new, index 0
// skips to 1 and shows it, the callback passes 2 and shows that, and then 3 is past the end, so
// the score is fetched. An empty list goes straight to the score.
void BountyMenuContainer::ExecShowAddDialog(const std::vector<BountyUserMasterData>& enemies, std::size_t index) {
    while (index < enemies.size() && !enemies[index].userData.is_new) ++index;
    if (index < enemies.size()) {
        // Cleared before the dialog opens, so an announcement cut short is not repeated when the
        // menu is rebuilt.
        BountySave::SetUserDataIsNewState(enemies[index].userData, false);
        // The callback takes the whole list by value, as the caller's reference need not last
        // until the dialog closes.
        BountyEnemyMenuDialog::CreateInstance().ShowAppearMode(
            enemies[index], Guard([this, enemies, index] { ExecShowAddDialog(enemies, index + 1); }));
    } else if (bountyMaster.team_score_reward_table_id != 0) {
        // Only now, so that its rewards do not pile up on the announcements.
        BountyTeam::FetchTeamScore(bountyMaster, Guard([this](int score) { SetTeamScore(score); }));
    }
}

// Reached from the end of the announcements, and only for an event with a team reward table.
void BountyMenuContainer::SetTeamScore(int teamScore) {
    teamScoreText->SetText(Text("UI_BOUNTY_PTS", teamScore));
    BountyTeam::CheckAndGetTeamScoreReward(bountyMaster, teamScore, false);
}
