#pragma once

#include <concepts>
#include <cstdint>
#include <utility>

#include "engine/core/seconds.h"
#include "engine/scene/time.h"

/// Whatever can say that it is done can be awaited by a routine, which asks once a frame.
/// If it also has a `Result()`, that is the value of the `co_await`.
template <class T>
concept Waitable = requires(T& wait) {
    { wait.IsDone() } -> std::convertible_to<bool>;
};

/// Waits for a number of frames.
class Frames final {
public:
    explicit Frames(int count) : end(Time::Frame() + count) {}
    bool IsDone() const { return Time::Frame() >= end; }

private:
    std::int64_t end;
};

inline Frames NextFrame() {
    return Frames(1);
}

/// Waits for a length of time on one of the frame's clocks, and always into the next frame at least.
template <Seconds (*now)()>
class Delay final {
public:
    explicit Delay(Seconds length) : end(now() + length - slack) {}
    bool IsDone() const { return nextFrame.IsDone() && now() >= end; }

private:
    static constexpr Seconds slack = 1us; // sixty sixtieths of a second may add up to a hair under one
    Seconds end;
    Frames nextFrame{1};
};

/// `co_await 0.5s` is short for `co_await GameTime(0.5s)`.
using GameTime = Delay<&Time::Game>;
using RealTime = Delay<&Time::Real>;

/// Waits until a condition holds; not at all if it already does.
/// Capture by reference (`[&]`): the routine's locals outlive the wait, and GCC 12 destroys twice whatever a lambda
/// inside a `co_await` expression captures by value.
template <std::predicate Condition>
class Until final {
public:
    explicit Until(Condition condition) : condition(std::move(condition)) {}
    bool IsDone() { return condition(); }

private:
    Condition condition;
};
