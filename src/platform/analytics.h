#pragma once

#include <deque>
#include <map>
#include <string>
#include <variant>

namespace platform {

/// The analytics service. Nothing leaves this machine: events stay in memory, and go to `Host::eventLogFile` if there
/// is one.
class Analytics final {
public:
    using Parameters = std::map<std::string, std::variant<std::string, int, bool>>;

    struct Event {
        std::string name;
        Parameters parameters;

        bool operator==(const Event&) const = default;
    };

    static Analytics& Instance();

    void LogEvent(Event event);

    /// When false, events are lost.
    bool available = true;
    /// The latest events, oldest first.
    std::deque<Event> events;
};

/// The install-attribution service, which stays on this machine likewise.
class Attribution final {
public:
    static Attribution& Instance();

    /// Events that come before this are lost.
    void Start(std::string token) { appToken = std::move(token); }
    void TrackEvent(std::string eventToken, const std::map<std::string, std::string>& callbackParameters = {});

    bool available = true;
    /// The tokens of the latest events, oldest first.
    std::deque<std::string> events;

private:
    std::string appToken;
};

} // namespace platform
