#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/singleton_component.h"

namespace platform {

/// The remote-configuration service: values that an operator publishes, over defaults that the game brings.
class RemoteConfig final : public SingletonComponent<RemoteConfig, Lifetime::Run> {
public:
    using Values = std::map<std::string, std::string>;

    /// Answers whether the service can be used on this device.
    void CheckDependencies(std::function<void(bool)> answer);
    void SetDefaults(Values values) { defaults = std::move(values); }
    /// Fails when the device is offline.
    void FetchAndActivate(std::function<void(bool)> answer);
    /// The fetched value, else the default, else the empty text.
    std::string Get(const std::string& key) const;

    bool available = true;
    /// What a fetch brings.
    Values published;
    int fetchCount = 0;

private:
    Values defaults;
    Values active;
};

} // namespace platform
