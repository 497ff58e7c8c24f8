#pragma once

#include "engine/core/registry.h"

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
    bool _initialized = false;
    bool _isFetching = false;
};

} // namespace framework
