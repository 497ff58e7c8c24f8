/*
 * Fills a dialog with one row per score of a reward table. The bounty variant uses the same code
 * and merely fixes the text key.
 */
#include "quests/score_reward/score_reward_dialogs.h"

#include "app/panels/menu_item_list.h"
#include "app/rewards/resource_list.h"
#include "app/widgets/text_lines.h"
#include "quests/score_reward/score_reward_table_master.h"

namespace {

constexpr const char* pointsKey = "UI_SCORE_REWARD_PREFIX";

} // namespace

void ScoreAchievedRewardMenuDialog::Show(int scoreRewardTableId, std::string title, std::string description,
                                         const std::string& keyString, int rewardAlreadyGetScore) {
    SetTitle(std::move(title));
    SetClosable();
    if (!description.empty()) AddHeader(ui::Note(std::move(description)));

    MenuItemList& rows = ui::MenuItemList();
    for (const ScoreRewardTableMaster* row : ScoreRewardTableMasterManager::Instance().GetList(scoreRewardTableId)) {
        // One number decides all the ticks, so it has to be the highest score paid: at 300, the
        // rows for 100 and 300 are ticked and 500 is not.
        rows.CreateMenuItemAndGet<TextResourceMenuContainer>().SetData(
            keyString.empty() ? std::to_string(row->score) : Text(keyString, row->score), row->reward_resource_table_id,
            rewardAlreadyGetScore >= row->score);
    }
    AddContent(rows);
    // Qualified because this class's own Show hides the base one.
    MenuDialog::Show();
}

// Mind the order of arguments: the paid score comes second here but last in the base dialog.
void ScoreRewardMenuDialog::Show(int scoreRewardTableId, int rewardAlreadyGetScore, std::string title,
                                 std::string description) {
    ScoreAchievedRewardMenuDialog::Show(scoreRewardTableId, std::move(title), std::move(description), pointsKey,
                                        rewardAlreadyGetScore);
}

std::string ScoreRewardMenuDialog::GetScoreTextString(const ScoreRewardTableMaster& row) {
    return Text(pointsKey, row.score);
}
