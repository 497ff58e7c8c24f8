#pragma once

#include "engine/core/registry.h"
#include "engine/scene/handle.h"

namespace platform {
class RemoteConfig;
}

namespace framework {

/// Starts remote configuration and fetches it. The game plays the same without it.
class FirebaseManager final {
public:
    static constexpr const char* RewardedVideoTargetKey = "rewarded_video_target";

    static FirebaseManager& Instance() { return Shared<FirebaseManager>(); }

    /// When the service is unavailable, this stays uninitialised and nothing is retried.
    void Init();
    /// Does nothing before initialisation or during another fetch.
    void Fetch();

private:
    /// The service, once it has said that it is available.
    Handle<platform::RemoteConfig> _app;
    bool _initialized = false;
    bool _isFetching = false;
};

} // namespace framework
