/*
 * Asks whether remote configuration is available and, only if so, sets its defaults and starts the
 * first fetch.
 */
#include "app/services/firebase_manager.h"

#include "platform/remote_config.h"

namespace framework {

void FirebaseManager::Init() {
    if (_initialized) return;
    platform::RemoteConfig::Instance().CheckDependencies([this](bool available) {
        if (!available) return;
        _app = platform::RemoteConfig::Instance();
        // Set before `Fetch`, which returns at once while this is false.
        _initialized = true;
        _app->SetDefaults({{RewardedVideoTargetKey, ""}});
        Fetch();
    });
}

void FirebaseManager::Fetch() {
    if (!_initialized || _isFetching || !_app) return;
    _isFetching = true;
    // The result is ignored, so a failed fetch also clears the way for another.
    _app->FetchAndActivate([this](bool) { _isFetching = false; });
}

} // namespace framework
