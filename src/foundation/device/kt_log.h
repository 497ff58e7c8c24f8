#pragma once

#include <cstdio>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/registry.h"

/// The developers' log, on standard error. Only errors and warnings are written, and none once it is switched off.
class KTLog final {
public:
    static void SetEnabled(bool enabled) { Shared<KTLog>().enabled = enabled; }

    static void Error(std::string_view message) { Write("error", message); }
    static void Warning(std::string_view message) { Write("warning", message); }

    static void Log(std::string_view, const auto&...) {}
    static void PrintLine(std::string_view) {}
    static void LogWithStackTrace(std::string_view) {}

private:
    static void Write(std::string_view level, std::string_view message) {
        if (Shared<KTLog>().enabled) std::fputs(fmt::format("{}: {}\n", level, message).c_str(), stderr);
    }

    bool enabled = true;
};
