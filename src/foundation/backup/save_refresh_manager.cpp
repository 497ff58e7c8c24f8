/*
 * Fetches the queued corrections as JSON and applies them to the save, then calls back. Rows are
 * applied in the order received, so the last one for a key decides. Each row either stores a value
 * of the named type or deletes its key.
 */
#include "foundation/backup/save_refresh_manager.h"

#include "engine/core/number_text.h"
#include "foundation/net/define.h"
#include "foundation/net/network_helper.h"
#include "foundation/save/save_wrapper.h"
#include "foundation/time/date_util.h"

namespace {

void Apply(const SaveRefreshData& row) {
    const std::string& key = row.save_key;
    // A row that does not ask for "set" gets an empty type, which matches no branch below and ends
    // in the deletion. A "set" with an unknown type, say "long", ends there as well.
    const std::string type = row.refresh_type == "set" || row.refresh_type == "SET" ? row.var_type : "";
    // Storing replaces the old entry whatever its kind, and in one step, so the key is not deleted first.
    if (type == "string") {
        SaveWrapper::SetString(key, row.value);
    } else if (type == "int") {
        // A value that does not parse must not reach the deletion, so the check sits inside the
        // branch; the other parsed types do the same.
        if (const auto value = ParseInt(row.value)) SaveWrapper::SetInt(key, *value);
    } else if (type == "float") {
        if (const auto value = ParseFloat(row.value)) SaveWrapper::SetFloat(key, *value);
    } else if (type == "bool") {
        if (const auto value = ParseBool(row.value)) SaveWrapper::SetBool(key, *value);
    } else if (type == "datetime" || type == "DATETIME") {
        if (const auto value = DateUtil::ParseFullDate(row.value)) SaveWrapper::SetDate(key, *value);
    } else if (type == "bigint" || type == "BigInteger") {
        if (const auto value = BigInt::Parse(row.value)) SaveWrapper::SetBigInteger(key, *value);
    } else {
        SaveWrapper::DeleteKey(key);
    }
}

} // namespace

void SaveRefreshManager::CheckServerDataAndExecRefresh(std::function<void()> callback) {
    // Only the callback is guarded. Applying the rows is static and uses no member, so it does not
    // depend on this component still being there.
    auto finish = Guard([callback = std::move(callback)] {
        if (callback) callback();
    });
    NetworkHelper::AcrossScenes().GetJson<std::vector<SaveRefreshData>>(Define::GetServerSaveRefreshUrl(),
                                                                        [finish](const auto& rows) mutable {
                                                                            ExecSaveRefresh(rows);
                                                                            finish();
                                                                        });
}

void SaveRefreshManager::ExecSaveRefresh(const std::vector<SaveRefreshData>& rows) {
    for (const SaveRefreshData& row : rows) Apply(row);
}
