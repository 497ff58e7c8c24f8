#pragma once

#include "foundation/backup/easy_save_helper.h"

/// The daily backup without a password, from which the operator can rescue a lost save.
class AutoBackup final {
public:
    static constexpr const char* AUTO_BACKUP_SCHEDULED_DATE = "A_BU_DATE";

    AutoBackup() = delete;

    /// Never for a player who has only just begun.
    static bool IsNeededAutoBackup();
    /// The next one is due a day later, even if this one fails. Without a network it does nothing and never calls back.
    static void StartAutoBackup(EasySaveHelper::Callback callback);
    static void UpdateAutoBackUpDate();
    /// Does nothing unless the debug mode is on.
    static void ResetLastAutoBackupDate();
};
