#pragma once

#include "engine/core/number_text.h"
#include "foundation/save/save_wrapper.h"

/// One saved best score.
class HighScore final {
public:
    HighScore() = delete;

    static double Get() { return ParseDouble(SaveWrapper::GetString(key, "0")).value_or(0); }
    /// True when the value was better, and so was saved.
    static bool UpdateHighScore(double value) {
        if (value <= Get()) return false;
        SaveWrapper::SetString(key, ShortestText(value));
        return true;
    }
    static void DebugReset() { SaveWrapper::SetString(key, "0"); }

private:
    static constexpr std::string_view key = "highScoreString";
};
