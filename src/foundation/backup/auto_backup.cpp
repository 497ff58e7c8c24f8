/*
 * Decides by a saved date whether the daily backup is due, and starts it through `EasySaveHelper`.
 */
#include "foundation/backup/auto_backup.h"

#include "app/download/asset_bundle_manager.h"
#include "engine/core/clock.h"
#include "foundation/net/define.h"
#include "foundation/net/network_helper.h"
#include "foundation/save/save_wrapper.h"

bool AutoBackup::IsNeededAutoBackup() {
    if (AssetBundleManager::NeedSkipAssetVersionCheck()) return false;
    return Clock::Instance().Now() > SaveWrapper::GetDate(AUTO_BACKUP_SCHEDULED_DATE);
}

void AutoBackup::StartAutoBackup(EasySaveHelper::Callback callback) {
    if (!NetworkHelper::IsCanConnectNetwork()) return;
    // This comes after the network check, so an attempt without a connection does not use up the
    // day, and before the upload, whose result therefore cannot change the date.
    UpdateAutoBackUpDate();
    EasySaveHelper::Instance().UploadSaveDataNoPassword(std::move(callback));
}

void AutoBackup::UpdateAutoBackUpDate() {
    SaveWrapper::SetDate(AUTO_BACKUP_SCHEDULED_DATE, Clock::Instance().Now() + 24h);
}

void AutoBackup::ResetLastAutoBackupDate() {
    if (Define::DEBUG_MODE()) SaveWrapper::DeleteKey(AUTO_BACKUP_SCHEDULED_DATE);
}
