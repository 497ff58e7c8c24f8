#pragma once

#include <chrono>

/// A length of time. Literals such as `0.5s` and `300ms` convert to it; a plain number is wrapped: `Seconds(n)`.
using Seconds = std::chrono::duration<double>;

using namespace std::chrono_literals;
