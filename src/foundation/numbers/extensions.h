#pragma once

/// Small tests over values that the standard library lacks.
namespace Extensions {

/// The value lies between the bounds, both included. Needs only `<`.
template <class T>
constexpr bool IsRange(const T& value, const T& lower, const T& upper) {
    return !(value < lower) && !(upper < value);
}

} // namespace Extensions
