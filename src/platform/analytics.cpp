/*
 * Records analytics and attribution events on this machine. Both services turn an event's
 * parameters into JSON, append it to the log file if one is set, and then keep it in a bounded
 * list in memory.
 */
#include "platform/analytics.h"

#include <fstream>

#include "engine/core/clock.h"
#include "engine/core/json.h"
#include "platform/host.h"

namespace platform {
namespace {

constexpr std::size_t eventsKept = 1000;

template <class Event>
void Keep(std::deque<Event>& events, Event event) {
    // The oldest event makes room before the new one is added, so adding the 1001st leaves 1000.
    if (events.size() == eventsKept) events.pop_front();
    events.push_back(std::move(event));
}

void AppendToLog(const char* service, const std::string& event, Json parameters) {
    const std::filesystem::path& file = Host::Instance().eventLogFile;
    if (file.empty()) return;
    const Json line = Json::Object({{"time", Clock::Instance().UtcNow().Format()},
                                    {"service", service},
                                    {"event", event},
                                    {"parameters", std::move(parameters)}});
    // Each event is one line of JSON. The stream lives only for this statement, so the line is
    // written out and the file closed at once.
    std::ofstream(file, std::ios::app) << line.Dump() << '\n';
}

} // namespace

Analytics& Analytics::Instance() {
    return Shared<Analytics>();
}

void Analytics::LogEvent(Event event) {
    if (!available) return;
    Json parameters = Json::Object();
    for (const auto& [key, value] : event.parameters) {
        parameters.Set(key, std::visit([](const auto& plain) { return Json(plain); }, value));
    }
    AppendToLog("analytics", event.name, std::move(parameters));
    // Comes last because it moves the event away, and the log still needs its name and parameters.
    Keep(events, std::move(event));
}

Attribution& Attribution::Instance() {
    return Shared<Attribution>();
}

void Attribution::TrackEvent(std::string eventToken, const std::map<std::string, std::string>& callbackParameters) {
    if (!available || appToken.empty()) return;
    Json parameters = Json::Object();
    for (const auto& [key, value] : callbackParameters) parameters.Set(key, value);
    AppendToLog("attribution", eventToken, std::move(parameters));
    Keep(events, std::move(eventToken));
}

} // namespace platform
