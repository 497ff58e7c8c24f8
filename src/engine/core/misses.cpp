/*
 * Keeps one shared list of distinct lines, which Report fills up to a limit and Take hands over.
 */
#include "engine/core/misses.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/core/registry.h"

namespace {
constexpr std::size_t mostNoted = 200; // nobody empties the list in ordinary play
}

void Misses::Report(std::string_view kind, std::string_view what) {
    std::vector<std::string>& noted = Shared<Misses>().noted;
    std::string line = fmt::format("{}: {}", kind, what);
    // A full list drops further flaws until Take empties it.
    if (noted.size() < mostNoted && std::ranges::find(noted, line) == noted.end()) noted.push_back(std::move(line));
}

std::vector<std::string> Misses::Take() {
    return std::exchange(Shared<Misses>().noted, {});
}
