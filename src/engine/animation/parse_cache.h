#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/registry.h"

/// What `parse` gave the first time that a T was asked for under this key. Null, for data that is damaged, is
/// remembered too.
template <class T, class Parse>
std::shared_ptr<const T> ParseOnce(std::string_view key, Parse parse) {
    auto& parsed = Shared<std::map<std::string, std::shared_ptr<const T>, std::less<>>>();
    auto found = parsed.find(key);
    if (found == parsed.end()) found = parsed.emplace(key, parse()).first;
    return found->second;
}
