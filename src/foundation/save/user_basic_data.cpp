/*
 * Loads the account record on first use, keeps one shared copy and writes it whole on each change
 * made through its setters.
 */
#include "foundation/save/user_basic_data.h"

#include "economy/gacha/gacha_ledger.h"
#include "foundation/save/global_save_data_manager.h"
#include "foundation/save/local_data.h"

namespace {

// A type of its own for `SaveBound` to hold, whose construction does the loading.
struct Loaded {
    UserBasicData data = LocalData::LoadFromEs2<UserBasicData>(UserBasicData::Name);
};

} // namespace

UserBasicData& UserBasicData::Instance() {
    return SaveBound<Loaded>().data;
}

void UserBasicData::Destroy() {
    SaveDependents::Instance().Drop<Loaded>();
}

void UserBasicData::SetCreateData(std::string_view version, std::int64_t unixSeconds) {
    // Both fields are set before the call below, which saves the whole record.
    createdVersion = version;
    createdDate = unixSeconds;
    SetEnableTutorialGacha(true);
}

void UserBasicData::Save() const {
    LocalData::SaveToES2(*this, Name);
}

AppVersion UserBasicData::GetCreatedVersion() const {
    return AppVersion(createdVersion.empty() ? "3.4" : createdVersion);
}

void UserBasicData::SetEnableTutorialGacha(bool enable) {
    enableTutorialGacha = enable;
    Save();
}

bool UserBasicData::GetEnableTutorialGacha() {
    // One logged draw ends the offer for good. Once the flag is off, the log is not searched
    // again.
    if (enableTutorialGacha && GachaLedger::GetLocalGachaLog().GetCount(TUTORIAL_GACHA_ID) > 0)
        SetEnableTutorialGacha(false);
    // At stage 139 this is false though the flag stays set; at 140 the offer appears.
    return enableTutorialGacha && GlobalSaveDataManager::GetDefaultDungeonMaxStage() >= TUTORIAL_GACHA_UNLOCK_FLOOR;
}
