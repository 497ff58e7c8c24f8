#pragma once

#include <string_view>

/// The name of a class as it is written in the source.
template <class T>
constexpr std::string_view TypeName() {
    const std::string_view signature = __PRETTY_FUNCTION__;
    const std::string_view marker = "T = ";
    const std::size_t start = signature.find(marker) + marker.size();
    return signature.substr(start, signature.find_first_of(";]", start) - start);
}
