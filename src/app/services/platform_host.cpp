/*
 * Fills the platform's host with a text lookup and two file locations, the folder being worked out
 * from the settings at this call.
 */
#include "app/services/platform_host.h"

#include "foundation/master/text.h"
#include "foundation/settings.h"
#include "platform/host.h"

void InstallPlatformHost() {
    const Settings& settings = Settings::Instance();
    platform::Host::Instance() = {
        .translate = [](std::string_view key, std::string_view argument) { return Text(key, argument); },
        .folder = settings.dataFolder / "platform",
        .eventLogFile = settings.analyticsFile};
}
