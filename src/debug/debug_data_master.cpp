/*
 * Rebuilds a save from a developer's data set in a master table. A set is a run of rows opened by
 * one that carries its name. `RestoreData` collects the run, wipes the save and applies the rows
 * in table order, each by its type. Last, it marks the stories and stage-start dialogs up to the
 * restored maximum stage as seen, which depends on the progress the rows have just written.
 */
#include "debug/debug_data_master.h"

#include <algorithm>

#include "app/pop_ups/special_dialog_manager.h"
#include "app/pop_ups/special_dialog_master.h"
#include "battle/dungeon/dungeon_master.h"
#include "collection/artifact/artifact_manager.h"
#include "collection/deck/deck_data_manager.h"
#include "collection/material/material_manager.h"
#include "collection/servant/servant_deck.h"
#include "collection/servant/servant_roster.h"
#include "engine/core/number_text.h"
#include "foundation/save/global_save_data_manager.h"
#include "foundation/save/save_wrapper.h"
#include "foundation/wallet/game_money.h"
#include "quests/statistics/play_data_manager.h"
#include "story/flow/story_condition_master.h"

namespace {

using Progress = GlobalSaveDataManager;
using LOG_TYPE = PlayDataManager::LOG_TYPE;

// The row types that set a wallet. `Apply` tries these names before all other types.
constexpr std::pair<std::string_view, GameMoney::TYPE> wallets[] = {
    {"money", GameMoney::TYPE::MONEY},       {"crystal", GameMoney::TYPE::IAP_ITEM},
    {"relic", GameMoney::TYPE::RELIC},       {"god_juice", GameMoney::TYPE::GOD_JUICE},
    {"god_ball", GameMoney::TYPE::GOD_BALL}, {"vip_pt", GameMoney::TYPE::VIP_PT},
};

// Puts an id into a frame of the current deck. Frames count from 0, so frame 3 needs a deck of at
// least 4; a deck that already has 5 keeps them.
void Equip(const DeckSet& decks, int frameNo, int id) {
    decks.InitCurrentDeckFrameNum();
    const std::string deck = decks.GetDeckName();
    DeckDataManager::SetDeckMaxFrameNum(deck, std::max(frameNo + 1, DeckDataManager::GetDeckMaxFrameNum(deck)));
    DeckDataManager::SetFrameSetId(deck, frameNo, id);
}

// Writes one row into the save. A type that matches no branch does nothing.
void Apply(const DebugDataMaster& row) {
    const std::string& type = row.type;
    for (const auto& [name, wallet] : wallets) {
        // Wallets are parsed as `BigInt` and return before the `int` parse below, which could not
        // hold large amounts. Unreadable text counts as 0.
        if (type == name) return GameMoney::Set(BigInt::Parse(row.value).value_or(0), wallet);
    }

    const int value = ParseInt(row.value).value_or(0);
    if (type == "max_stage") {
        Progress::DebugSetMaxStage(value);
        // The maximum stage is kept both in the progress and in the play log, so both are set to
        // the same value. The same goes for "prestage".
        PlayDataManager::DebugSetLog(LOG_TYPE::MAX_STAGE, value);
    } else if (type == "stage") {
        Progress::SetCurrentStage(value);
    } else if (type == "prestage") {
        Progress::SetPrestageCount(value);
        PlayDataManager::DebugSetLog(LOG_TYPE::PRESTAGE, value);
    } else if (type == "player_attack") {
        Progress::ResetAllPlayerLv(); // or the first reading of another level would reset this one
        Progress::SetPlayerLv(PLAYER_STATUS_TYPE::attack, value);
    } else if (type == "user_id") {
        Progress::DebugSetUserId(value);
    } else if (type == "servant") {
        ServantRoster::SetServantLv(row.id, value);
    } else if (type == "artifact") {
        ArtifactRoster::SetArtifactLv(row.id, value);
    } else if (type == "servant_deck") {
        // For the two deck types the value is the frame and the id is what goes into it, whereas
        // for "servant" and "artifact" the value is the level.
        Equip(ServantDeck::decks, value, row.id);
    } else if (type == "artifact_deck") {
        Equip(ArtifactManager::decks, value, row.id);
    } else if (type == "material") {
        // Adds instead of setting, so two rows for one material add up: 3 and 4 give 7.
        MaterialManager::AddMaterial(row.id, value);
    } else if (type == "play_data") {
        // A `sub_type` that names no log type is skipped.
        if (const auto kind = ParseEnum<LOG_TYPE>(row.sub_type)) PlayDataManager::DebugSetLog(*kind, value);
    } else if (type == "play_days") {
        PlayDataManager::DebugSetStartDate(value);
    } else if (type == "dialog_seen") {
        const auto* dialog = SpecialDialogMasterManager::Instance().Find(&SpecialDialogMaster::id, row.sub_type);
        if (dialog) SpecialDialogManager::SetFlag(*dialog);
    }
}

void MarkSeenUpTo(int maxStage) {
    const DungeonMaster& dungeon =
        DungeonMasterManager::Instance().FindOrDefault(&DungeonMaster::dungeon_id, Progress::GetCurrentDungeonId());
    for (const StoryConditionMaster& story : StoryConditionMasterManager::Instance().GetAll()) {
        // The limit is inclusive: with a maximum stage of 100, a story with argument 100 is
        // flagged and one with 101 is not. Stories of other groups stay untouched.
        if (story.group_id == dungeon.story_condition_group_id && story.condition_arg <= maxStage) {
            Progress::SetStoryFlag(story.story_id, true);
        }
    }
    for (const SpecialDialogMaster& dialog : SpecialDialogMasterManager::Instance().GetAll()) {
        // Compares the end of the dialog's range, so one whose `stage_max` lies beyond the maximum
        // stage stays unseen.
        if (dialog.timing_type == "STAGE_START" && dialog.stage_max <= maxStage) SpecialDialogManager::SetFlag(dialog);
    }
}

} // namespace

// Gives the names in table order. A name carried by several rows appears once for each.
std::vector<std::string> DebugDataMasterManager::GetSetNameList() const {
    std::vector<std::string> names;
    for (const DebugDataMaster& row : All()) {
        if (!row.set_name.empty()) names.push_back(row.set_name);
    }
    return names;
}

std::vector<const DebugDataMaster*> DebugDataMasterManager::Get(std::string_view setName) const {
    std::vector<const DebugDataMaster*> set;
    // Without this, an empty name would match the first row that carries none.
    if (setName.empty()) return set;
    // Starts at the first row with the name and goes on over rows with no name or the same one.
    // For the names "A", "", "B", "", asking for "A" gives the first two rows. An unknown name
    // starts at the end and gives nothing.
    for (auto row = std::ranges::find(All(), setName, &DebugDataMaster::set_name);
         row != All().end() && (row->set_name.empty() || row->set_name == setName); ++row) {
        set.push_back(&*row);
    }
    return set;
}

void DebugDataMasterManager::RestoreData(std::string_view setName) const {
    const std::vector<const DebugDataMaster*> set = Get(setName);
    // Must come before the wipe, or a mistyped name would cost the whole save.
    if (set.empty()) return;
    SaveWrapper::DeleteAll();
    for (const DebugDataMaster* row : set) Apply(*row);
    MarkSeenUpTo(Progress::GetMaxStage());
}
