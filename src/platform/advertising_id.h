#pragma once

#include <functional>
#include <string>

namespace platform {

/// A desktop has no advertising identifier, so it answers as a phone does whose owner has opted out.
inline void RequestAdvertisingId(const std::function<void(const std::string& id)>& onArrival) {
    onArrival("00000000-0000-0000-0000-000000000000");
}

} // namespace platform
