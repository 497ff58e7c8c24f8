#pragma once

#include <functional>
#include <string>

#include "engine/core/record.h"
#include "engine/scene/singleton_component.h"

/// The server's answer to "version_index". The defaults let every version pass.
struct VersionData {
    std::string min_version = "0.1";
    std::string store_url;
    RECORD_FIELDS(min_version, store_url)
};

/// Asks the server whether it still accepts this version of the game, and sends the player to the store if not.
class VersionChecker final : public SingletonComponent<VersionChecker, Lifetime::Run> {
public:
    enum class RESULT_TYPE { NONE, VERSION_UP, ERROR };

    /// `VERSION_UP` comes as soon as its dialog shows. During maintenance there is no answer. The check outlives the
    /// scene, so `Guard` the callback.
    void CheckVersion(std::function<void(RESULT_TYPE)> callback);

    static void ShowNetworkRetryDialog(std::function<void()> callback);
};
