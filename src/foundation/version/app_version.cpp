/*
 * Reads a dotted version text into three numbers and writes it back in the same form.
 */
#include "foundation/version/app_version.h"

#include "engine/core/number_text.h"
#include "engine/core/text.h"
#include "foundation/settings.h"

AppVersion::AppVersion(std::string_view text) {
    const std::vector<std::string> parts = text::Split(text, ".");
    // The index is checked first, so "1.10" gives 1, 10 and 0.
    const auto part = [&](std::size_t index) { return index < parts.size() ? ParseInt(parts[index]).value_or(0) : 0; };
    Major = part(0);
    Minor = part(1);
    Patch = part(2);
}

AppVersion AppVersion::Current() {
    return AppVersion(Settings::Instance().appVersion);
}

std::string AppVersion::ToString() const {
    return fmt::format("{}.{}.{}", Major, Minor, Patch);
}
