#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Collects the flaws that the game forgives in silence: a missing text, picture or sound, a label that overflows.
/// Players never see the list; the test driver fails a journey on it.
class Misses final {
public:
    /// Notes a flaw as "kind: what", once however often it recurs.
    static void Report(std::string_view kind, std::string_view what);

    /// The flaws noted since the last call.
    static std::vector<std::string> Take();

private:
    std::vector<std::string> noted;
};
