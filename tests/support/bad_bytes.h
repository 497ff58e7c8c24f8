#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// Feeds a reader bytes that are almost right: good samples, cut, flipped, spliced and sprinkled with the words that
/// matter to the format. The run is seeded, so a failure repeats. A test makes a short run; with the environment
/// variable LANTERNDEEP_FUZZ_SECONDS set it runs for that long instead (see bench/soundness).
///
/// A crash ends the process; a reader that throws, or works more than a second on one input, fails the test with the
/// input shown. Under the sanitizers a leak fails the run at its end.
struct BadBytes {
    std::vector<std::string> samples;
    /// Words that the format gives meaning to, such as "</b>" or "[".
    std::vector<std::string> words;
    int shortRuns = 3000;

    void Feed(const std::function<void(std::string_view)>& reader) const;
};
