/*
 * Builds the STATUS panel and fills it with figures. The constructor lays out the sections once
 * and keeps handles to their boxes. Refresh empties those boxes and lists the figures anew, from
 * the battle status, the servant deck and the saved statistics, and hides the ban section. SetBans
 * fills that section separately, once a list of bans is at hand.
 */
#include "quests/statistics/play_data_panel.h"

#include <fmt/format.h>

#include "app/widgets/text_lines.h"
#include "battle/status/status_manager.h"
#include "collection/servant/servant_deck.h"
#include "foundation/master/text.h"
#include "foundation/net/server_answers.h"
#include "foundation/numbers/num_string_converter.h"
#include "quests/statistics/play_data_manager.h"

namespace {

using enum PlayDataManager::LOG_TYPE;

// The totals shown as plain numbers, in the order of display, each with the statistic it reads. A
// new statistic appears on the panel only with an entry here. Play time and play days need their
// own formatting, so ListTotals adds them itself.
constexpr std::pair<const char*, PlayDataManager::LOG_TYPE> countedLines[] = {
    {"UI_PLAYDATA_TITLE_MAX_STAGE", MAX_STAGE},
    {"UI_PLAYDATA_TITLE_PRESTAGE_COUNT", PRESTAGE},
    {"UI_PLAYDATA_TITLE_NORMAL_ENEMY_DEFEAT_NUM", ENEMY_NORMAL},
    {"UI_PLAYDATA_TITLE_BOSS_ENEMY_DEFEAT_NUM", ENEMY_BOSS},
    {"UI_PLAYDATA_TITLE_BOSS_BONUS_01", BOSS_BONUS_01},
    {"UI_PLAYDATA_TITLE_BOSS_BONUS_02", BOSS_BONUS_02},
    {"UI_PLAYDATA_TITLE_GOLD_ENEMY_DEFEAT_NUM", ENEMY_GOLD},
    {"UI_PLAYDATA_TITLE_METAL_ENEMY_DEFEAT_NUM", ENEMY_METAL},
    {"UI_PLAYDATA_TITLE_RARE_ENEMY_DEFEAT_NUM", ENEMY_RARE},
    {"UI_PLAYDATA_TITLE_SKILL_USE_NUM", SKILL},
    {"UI_PLAYDATA_TITLE_NORMAL_BALL_TAP_NUM", BALL_NORMAL},
    {"UI_PLAYDATA_TITLE_CRITICAL_BALL_TAP_NUM", BALL_CRITICAL},
    {"UI_PLAYDATA_TITLE_COIN_TAP_NUM", COIN},
    {"UI_PLAYDATA_TITLE_VIDEO_BOX_TAP_NUM", VIDEO_BOX},
    {"UI_PLAYDATA_TITLE_INTERSTITIAL_BOX_TAP_NUM", INTERSTITIAL_BOX},
};

// Links the ban type in the server's answer to the title of the feature concerned. SetBans passes
// over a type that is not listed, so a new kind of ban needs an entry here.
constexpr std::pair<std::string_view, const char*> bannableFeatures[] = {
    {"story_maker", "UI_STORY_MAKER_TITLE"},
    {"bbs", "UI_BBS_HARD_QUEST_TITLE"},
    {"question", "UI_MENU_QUESTION_BOX"},
};

// The value stays empty for bans, which show a title alone.
Widget& Line(const char* titleKey, std::string value = {}) {
    return ui::KeyValue(Text(titleKey), std::move(value));
}

// The share of one weight in the sum, to one decimal: 3 of 40 gives 7.5. When all weights are zero
// the share is 0, which avoids a division by zero. The cast comes before the multiplication, so a
// large weight times 100 cannot overflow an int.
Widget& ChanceLine(const char* titleKey, int weight, int allWeights) {
    const float percent = allWeights == 0 ? 0 : static_cast<float>(weight) * 100 / static_cast<float>(allWeights);
    return Line(titleKey, Text("UI_PER_DISP_TEXT", fmt::format("{:.1f}", percent)));
}

void ListCurrentFigures(Box& lines) {
    const StatusManager& effects = StatusManager::Instance();
    const Status& status = effects.GetStatus();
    // Balls and enemies have separate sums, so the shares of each group add up to about 100 by
    // themselves. Ball weights of 90 and 10 show as 90.0 and 10.0. A further weight must join its
    // group's sum as well as get a line, or the shares come out too large.
    const int balls = status.ballNormalPopWeight + status.ballCriticalPopWeight;
    const int enemies =
        status.enemyNormalWeight + status.enemyMetalWeight + status.enemyGoldWeight + status.enemyRareWeight;
    const std::string servantAttack =
        NumStringConverter::NumConvertToDispString(ServantDeck::GetCurrentDeckAllServantAttack());

    lines.With(
        Line("UI_PLAYDATA_TITLE_PLAYER_NORMAL_DAMAGE", Text("UI_PLUS_NUM_PER", effects.GetPlayerNomralDamageAddPer())),
        Line("UI_PLAYDATA_TITLE_PLAYER_CRITICAL_DAMAGE",
             Text("UI_PLUS_NUM_PER", effects.GetPlayerCriticalDamageAddPer())),
        Line("UI_PLAYDATA_TITLE_SERVANT_DAMAGE", Text("UI_NUM_COUNT", servantAttack)),
        ChanceLine("UI_PLAYDATA_TITLE_NORMAL_BALL_POP_PER", status.ballNormalPopWeight, balls),
        ChanceLine("UI_PLAYDATA_TITLE_CRITICAL_BALL_POP_PER", status.ballCriticalPopWeight, balls),
        ChanceLine("UI_PLAYDATA_TITLE_NORMAL_ENEMY_POP_PER", status.enemyNormalWeight, enemies),
        ChanceLine("UI_PLAYDATA_TITLE_GOLD_ENEMY_POP_PER", status.enemyGoldWeight, enemies),
        ChanceLine("UI_PLAYDATA_TITLE_METAL_ENEMY_POP_PER", status.enemyMetalWeight, enemies),
        ChanceLine("UI_PLAYDATA_TITLE_RARE_ENEMY_POP_PER", status.enemyRareWeight, enemies));
}

void ListTotals(Box& lines) {
    // These are saved values, so counts still pending in memory are missing unless a flush came
    // first, as it does in PlayDataManager::UpdateMenuPanel.
    lines.With(Line("UI_PLAYDATA_TITLE_PLAY_TIME", PlayDataManager::GetPlayTimeText(PlayDataManager::GetPlaySec())),
               Line("UI_PLAYDATA_TITLE_PLAY_DAY", PlayDataManager::GetPlayDayText(PlayDataManager::GetStartDate())));
    for (const auto& [titleKey, type] : countedLines) {
        Widget& line = Line(titleKey, NumStringConverter::NumConvertToDispString(PlayDataManager::GetLog(type)));
        // The widget is named after the statistic, such as ENEMY_BOSS, and so keeps its name
        // whatever title is shown.
        lines.Add(line).name = EnumName(type);
    }
}

} // namespace

PlayDataPanel::PlayDataPanel() : MenuPanel(Text("UI_CONFIG_STATUS")) {
    // The handles are assigned while the content is put together, so later calls can refill the
    // boxes without building the panel again. The ban section encloses its heading too, and hiding
    // it leaves no empty title behind.
    AddContent(ui::Section(Text("UI_PLAYDATA_SUBJECT_CURRENT")), current = ui::Inset(),
               ui::Section(Text("UI_PLAYDATA_SUBJECT_SUM")), totals = ui::Inset(),
               banSection = ui::Column(ui::Section(Text("UI_STATUS_BAN_LIST_TITLE")), banLines = ui::Inset()));
    AddFooter(ui::Button(Text("UI_PLAYDATA_SHARE"))
                  .SetIcon("Sprite/ui/share")
                  .Named("share")
                  .AlignX(Align::Center)
                  .OnClick([] { PlayDataManager::OnShareButtonClick("share"); }));
}

void PlayDataPanel::Refresh() {
    // Without this each refresh would append a second set of lines below the old ones.
    current->DestroyChildren();
    ListCurrentFigures(*current);
    totals->DestroyChildren();
    ListTotals(*totals);
    // The bans have to be asked from the server, so until an answer comes the section is hidden
    // and shows nothing from an earlier one.
    SetBans({});
}

void PlayDataPanel::SetBans(const std::vector<BanData>& bans) {
    banSection->SetActive(!bans.empty());
    banLines->DestroyChildren();
    for (const BanData& ban : bans) {
        for (const auto& [type, titleKey] : bannableFeatures) {
            if (ban.ban_type == type) banLines->Add(Line(titleKey));
        }
    }
}
