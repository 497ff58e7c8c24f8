#include "app/services/firebase_manager.h"

#include "platform/remote_config.h"

namespace framework {

void FirebaseManager::Init() {
    if (_initialized) return;
    platform::RemoteConfig::Instance().CheckDependencies([this](bool available) {
        if (!available) return;
        _initialized = true;
        platform::RemoteConfig::Instance().SetDefaults({{RewardedVideoTargetKey, ""}});
        Fetch();
    });
}

void FirebaseManager::Fetch() {
    if (!_initialized || _isFetching) return;
    _isFetching = true;
    platform::RemoteConfig::Instance().FetchAndActivate([this](bool) { _isFetching = false; });
}

} // namespace framework
