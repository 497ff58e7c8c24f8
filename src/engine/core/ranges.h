#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <vector>

// These stand in for std::views::reverse and std::views::take, which clang-tidy 14 cannot parse in libstdc++ 12:
// tools/tidy would stop at every file that used them.

/// Walks a container from its end: `for (const Row& row : Backwards(rows))`.
template <class Container>
class Backwards final {
public:
    explicit Backwards(Container& items) : items(items) {}
    auto begin() const { return items.rbegin(); }
    auto end() const { return items.rend(); }

private:
    Container& items;
};

/// The first `most` items, or all of them when there are fewer.
template <class T>
std::span<const T> FirstOf(const std::vector<T>& items, std::ptrdiff_t most) {
    return std::span(items).first(static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(most, 0, std::ssize(items))));
}
