#pragma once

#include <string>
#include <string_view>

#include "engine/scene/behaviour.h"

/// The conversations behind the title screen's tools: clearing the downloads, backing up under a transfer code,
/// restoring from one, and deleting the account.
class AccountTools final : public Component {
public:
    static constexpr std::string_view LAST_DATA_BACKUP_DATE_SAVE_KEY = "LAST_DATA_BACKUP_DATE_SAVE_KEY";
    static constexpr std::string_view LAST_DATA_RESTORE_DATE_SAVE_KEY = "LAST_DATA_RESTORE_DATE_SAVE_KEY";
    /// No backup may follow a backup or a restore sooner than this.
    static constexpr int DATA_FUNC_AVAILABLE_INTERVAL_SEC = 86400;

    static bool HasRecentBackup();

    void ClearCache();
    void ExecBackUp();
    void ExecRestore();
    Routine StartDeleteAccount();

private:
    Routine ConfirmBackUp();
    void Upload(const std::string& password);
    void Download(const std::string& userId, const std::string& password);
};
