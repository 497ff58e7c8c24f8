#pragma once

#include <map>
#include <optional>
#include <string_view>

#include "engine/scene/singleton_component.h"

struct ServantMaster;

/// Lets servants call out as they attack, but seldom enough that seven of them make no din.
class StageServantVoiceManager final : public SingletonComponent<StageServantVoiceManager> {
public:
    /// The least time between two calls of one servant, and between any two calls.
    static constexpr Seconds MIN_INTERVAL = 2.5s;
    static constexpr Seconds _skipDuration = 0.3s;

    /// A servant whose call is dropped for another's has had its turn all the same.
    void PlayAttackVoice(const ServantMaster& servant);
    void PlayAttackVoice(std::string_view voiceName);

private:
    std::optional<Seconds> _lastPlayedTime;
    std::map<int, Seconds> _servantAttackTime;
};
