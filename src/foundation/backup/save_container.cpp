/*
 * Chooses which save entries go into a backup, and turns them into one block of bytes and back.
 * `IsBackedUp` judges an entry by its key alone, while `Add` judges it by its value. `Pack` writes
 * MessagePack and then compresses it with gzip, and `Unpack` undoes the two in the opposite order.
 */
#include "foundation/backup/save_container.h"

#include <algorithm>
#include <array>

#include "engine/core/encoding.h"
#include "engine/core/record_msgpack.h"
#include "engine/core/text.h"
#include "foundation/save/global_save_data_manager.h"

namespace {

// A key that contains one of these texts is left out, whatever dungeon it belongs to.
constexpr std::array UPDLOAD_SKIP_FILE_NAME_LIST = {"ALREADY_POP_COUNT_SAVE_KEY", "NEWS_DISP_FLAG_SAVE_KEY",
                                                    "SKILL_LAST_USE_DATE_SAVE_KEY", ".DS_Store"};

/// The families of keys that end in a dungeon's id.
constexpr std::array UPLOAD_SKIK_FILE_NAME_LIST_EXECEPT_1 = {"BOSS_LOSE_VIDEO_USE_COUNT_SAVE_KEY",
                                                             "COIN_VALUE_LIST_SAVE_KEY",
                                                             "CURRENT_STAGE_SAVE_KEY",
                                                             "GAME_MONEY_STRING_SAVE_KEYMONEY",
                                                             "IS_EXIST_ENEMY_SAVE_KEY",
                                                             "IS_WAITING_REVENGE_SAVE_KEY",
                                                             "LAST_LOSE_STAGE_SAVE_KEY",
                                                             "LAST_PRESTAGE_DATE_SAVE_KEY",
                                                             "MAX_SKILL_NO_SAVE_KEY",
                                                             "MAX_STAGE_SAVE_KEY",
                                                             "PLAYER_LV_SAVE_KEY_attack_",
                                                             "PLAYER_LV_SAVE_KEY_critical_",
                                                             "PLAYER_LV_SAVE_KEY_money_",
                                                             "POP_DATE_SAVE_KEY",
                                                             "POP_INIT_FLAG_NAME",
                                                             "PRESTAGE_VIDEO_STATE_SAVE_KEY",
                                                             "SKILL_RANDOM_SEED_SAVE_KEY",
                                                             "SKILL_RESELECT_COUNT_SAVE_KEY",
                                                             "SKILL_SAVE_DATA_LIST_SAVE_KEY",
                                                             "STAGE_DATA_SAVE_KEY",
                                                             "STAGE_RECORD_UPDATE_NOTICE_STAGE_SAVE_KEY"};

// Lists of texts and lists of numbers are different kinds of value, so each needs its own
// comparison. Other values, such as an empty text or a zero, are kept.
bool IsEmptyList(const SaveValue& value) {
    return value == SaveValue(std::vector<std::string>()) || value == SaveValue(std::vector<int>());
}

} // namespace

bool IsBackedUp(std::string_view key) {
    // The family may stand anywhere in the key, not just at its start.
    const auto belongsTo = [key](const char* family) { return text::Contains(key, family); };
    const auto ofAnotherDungeon = [&](const char* family) {
        // The whole key must equal the family plus the default id. If that id were 1,
        // "MAX_STAGE_SAVE_KEY1" would travel, but "MAX_STAGE_SAVE_KEY2" and "MAX_STAGE_SAVE_KEY12"
        // would not. No family in the list may contain another's name: the default dungeon's key
        // of the longer one would then match the shorter one without being equal to it, and be
        // left out.
        return belongsTo(family) && key != family + std::to_string(GlobalSaveDataManager::DEFAULT_DUNGEON_DUNGEON_ID);
    };
    return std::ranges::none_of(UPDLOAD_SKIP_FILE_NAME_LIST, belongsTo) &&
           std::ranges::none_of(UPLOAD_SKIK_FILE_NAME_LIST_EXECEPT_1, ofAnotherDungeon);
}

std::optional<SaveContainer> SaveContainer::Unpack(std::string_view bytes) {
    std::optional<SaveContainer> container = FromMsgPack<SaveContainer>(Gunzip(bytes).value_or(""));
    // A container without entries counts as none, so that a restore cannot replace the save with
    // nothing.
    if (container && container->entries.empty()) container.reset();
    return container;
}

std::string SaveContainer::Pack() const {
    return Gzip(ToMsgPack(*this));
}

void SaveContainer::Add(std::string tag, const SaveValue& value) {
    // Entries keep the order of the calls, and a tag added twice is stored twice.
    if (!IsEmptyList(value)) entries.push_back({std::move(tag), EncodeSaveValue(value)});
}
