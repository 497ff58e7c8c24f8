/*
 * Builds the rows and headings of the dungeon's panel. Each constructor lays out its widgets and
 * stores their handles within the same expression, and the owner then fills in the contents
 * through those handles or the setters. Labels made here without text stay blank until then.
 */
#include "battle/dungeon/dungeon_containers.h"

#include "app/widgets/price_button.h"
#include "battle/status/effect_data.h"
#include "engine/ui/ui.h"
#include "foundation/master/text.h"

DungeonGrowStatusContainer::DungeonGrowStatusContainer() {
    Add(ui::Card(ui::Row(ui::Lines(lvText = ui::Label(theme.heading), descText = ui::Label(theme.caption)).Grow(),
                         upNumText = ui::Label(theme.small),
                         mainButton = ui::PriceButton(Text("DUNGEON_DETAIL_GROW")).Width(theme.rowButtonWidth))));
}

// Takes only the id, by which GetId later tells the rows apart. The texts and the price are not
// touched.
void DungeonGrowStatusContainer::SetData(const EffectData& effect) {
    id = effect.effect_id;
}

void DungeonGrowStatusContainer::SetMainButtonClickAction(std::function<void(DungeonGrowStatusContainer&)> action) {
    // The row passes itself to the action, so one function can serve several rows and ask each for
    // its id.
    mainButton->OnClick([this, action = std::move(action)] { action(*this); });
}

DungeonRewardContainer::DungeonRewardContainer() {
    Add(ui::Card(ui::Row(rewardImage = ui::Icon(theme.icon),
                         ui::Lines(titleText = ui::Label(theme.heading), descText = ui::Label(theme.caption)).Grow(),
                         doneMark = ui::Label(Text("DUNGEON_DETAIL_DONE"), theme.small).Ink(theme.good))));
    // A new row counts as not done, so the mark stays hidden until the owner says otherwise.
    SetDoneStatus(false);
}

void DungeonRewardContainer::SetDoneStatus(bool isDone) {
    doneMark->SetActive(isDone);
}

DungeonRewardSubtitleContainer::DungeonRewardSubtitleContainer() {
    Add(titleText = ui::Label(theme.heading).Ink(theme.gold));
}

void DungeonRewardSubtitleContainer::SetText(std::string text) {
    titleText->SetText(std::move(text));
}
