/*
 * Keeps fetched values apart from the defaults and looks them up in that order. Answers come
 * through a zero-delay timer instead of from inside the call.
 */
#include "platform/remote_config.h"

#include "platform/device.h"

namespace platform {

void RemoteConfig::CheckDependencies(std::function<void(bool)> answer) {
    AfterRealTime(0s, [this, answer] { answer(available); });
}

void RemoteConfig::FetchAndActivate(std::function<void(bool)> answer) {
    ++fetchCount;
    AfterRealTime(0s, [this, answer] {
        const bool fetched = available && Device::Instance().networkReachable;
        // Replaces the whole set, so a key that is no longer published falls back to its default.
        // A failed fetch keeps the earlier values.
        if (fetched) active = published;
        answer(fetched);
    });
}

std::string RemoteConfig::Get(const std::string& key) const {
    for (const Values* values : {&active, &defaults}) {
        if (values->contains(key)) return values->at(key);
    }
    return {};
}

} // namespace platform
