/*
 * Shows the current prestige level beside the next one, with its price, and buys it. The
 * constructor lays out empty labels; UpdateData fills them from the saved level and the level
 * table, both when the dialog is shown and after a purchase. The level itself stays in
 * PrestageRecord, so the dialog keeps no copy that could go stale.
 */
#include "battle/prestige/prestage_lv_up_dialog.h"

#include "app/audio/audio_manager.h"
#include "app/effects/ui_effect.h"
#include "app/rewards/resource_list.h"
#include "app/widgets/text_lines.h"
#include "battle/dungeon/dungeon_manager.h"
#include "battle/prestige/prestage_lv_up_master.h"
#include "battle/prestige/prestage_record.h"
#include "engine/ui/ui.h"
#include "foundation/assets/sprite_loader.h"
#include "foundation/master/text.h"
#include "foundation/resources/resource_table_master.h"
#include "foundation/save/global_save_data_manager.h"

namespace {

std::string NextValue(const TextArgument& value) {
    return "<color=#1ad298>" + Text("UI_NEXT_LV_PARAM", value) + "</color>";
}

} // namespace

PrestageLvUpDialog::PrestageLvUpDialog() {
    SetTitle(Text("UI_PRESTAGE_LV_TITLE"));
    SetBody(Text("UI_PRESTAGE_LV_DESC"));
    SetClosable();
    emblem = ui::Icon(SpriteLoader::LoadPlayerStatusIcon("prestage"), theme.iconLarge);
    AddHeader(ui::Row(emblem, lvText = ui::Label(theme.display)).Centered());
    AddContent(ui::Inset(ui::Note(Text("UI_PRESTAGE_RETURN_STAGE")), returnText = ui::Message()),
               costRows = ui::ResourceList(4));
    AddFooter(lvUpButton = ui::Button("", theme.primary).Named("lvup").OnClick([this] { LvUp(); }));
}

std::string PrestageLvUpDialog::ReturnStageText(int lv) {
    // `return_stage` counts cleared stages, so the run begins one further: 200 gives stage 201. A
    // level without a row has 0 and gives stage 1.
    return Text("UI_ENEMY_TITLE_DEFAULT", PrestageLvUpMasterManager::Instance().Get(lv).return_stage + 1,
                DungeonManager::Instance().GetEnemyName());
}

void PrestageLvUpDialog::Show(std::function<void()> closeCallback) {
    UpdateData();
    // The button number is dropped, as the caller has no use for it. The callback is called
    // unchecked and must not be empty.
    MenuDialog::Show([closeCallback](int) { closeCallback(); });
}

void PrestageLvUpDialog::UpdateData() {
    const PrestageLvUpMasterManager& levels = PrestageLvUpMasterManager::Instance();
    const int lv = PrestageRecord::GetPrestageLv();
    // Past the last level this is a default row of zeros, so `startsDeeper` comes out false and no
    // second stage line is added.
    const PrestageLvUpMaster& next = levels.Get(lv + 1);
    const bool hasNext = levels.IsAvailableLvUp(lv);
    const bool startsDeeper = next.return_stage > levels.Get(lv).return_stage;

    lvText->SetText(std::to_string(lv) + (hasNext ? NextValue(next.lv) : ""));
    returnText->SetText(ReturnStageText(lv) + (startsDeeper ? "\n" + NextValue(ReturnStageText(next.lv)) : ""));
    costRows->SetCosts(next.resource_table_id).Active(hasNext);
    if (!hasNext) {
        lvUpButton->SetText(Text("UI_LV_MAX")).SetInteractable(false);
        // Has to leave here: the default row's `open_stage` of 0 would pass the test below and put
        // the buying caption back.
        return;
    }
    const bool isOpen = GlobalSaveDataManager::GetDefaultDungeonMaxStage() >= next.open_stage;
    lvUpButton->SetText(isOpen ? Text("UI_STATUS_LV_UP")
                               : Text("UI_PRESTAGE_ABAILABLE_STAGE", next.open_stage, Text("ENEMY_DEFAULT")));
    lvUpButton->SetInteractable(isOpen &&
                                ResourceTableMasterManager::Instance().IsHaveResource(next.resource_table_id));
}

void PrestageLvUpDialog::LvUp() {
    // Read before the increment, after which the same lookup would give the price of the level
    // after.
    const int cost = PrestageLvUpMasterManager::Instance().Get(PrestageRecord::GetPrestageLv() + 1).resource_table_id;
    if (!ResourceTableMasterManager::Instance().IsHaveResource(cost)) return;
    PrestageRecord::IncrementPrestageLv();
    ResourceTableMasterManager::Instance().ExecUseResource(cost);
    AudioManager::Instance().PlaySe("lvup");
    PlayUiEffect(*emblem, "limit_break");
    UpdateData();
}
