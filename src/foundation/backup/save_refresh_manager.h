#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/record.h"
#include "engine/scene/singleton_component.h"

/// One correction to the save.
struct SaveRefreshData {
    std::string save_key;
    /// "string", "int", "float", "bool", "datetime" or "bigint".
    std::string var_type;
    /// "set" stores the value; anything else only deletes the key.
    std::string refresh_type;
    std::string value;
    RECORD_FIELDS(save_key, var_type, refresh_type, value)
};

/// Applies the corrections that the operator has queued for this player's save.
class SaveRefreshManager final : public SingletonComponent<SaveRefreshManager> {
public:
    /// The server hands each correction out once, so they are applied even if the scene has changed meanwhile. The
    /// callback is then dropped, as it is during maintenance.
    void CheckServerDataAndExecRefresh(std::function<void()> callback = nullptr);
    /// A row whose value does not parse is passed over, and its key stays as it is.
    static void ExecSaveRefresh(const std::vector<SaveRefreshData>& rows);
};
