#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

#include "engine/routines/task.h"
#include "engine/routines/waits.h"

class Behaviour;
class RoutineTask;

/// The return type of a coroutine. Calling one starts it, and it runs to its first wait at once.
///
/// A routine is a member function of a node or a component, or a free function that takes one as its first
/// parameter. That object owns it: the routine ends where it stands when its owner is disabled or destroyed, so after
/// any wait `this` is still good. Take parameters by value. A lambda cannot be a routine.
///
///     Routine Chest::Open(int coins) {
///         co_await Tween(lid).RotateTo(80, 0.2s);
///         co_await 0.5s;
///         co_await Pour(coins);
///     }
class Routine final : public TaskHandle {
public:
    class promise_type;

    Routine() = default;

    /// Also stops the routine that this one is waiting for, if both have the same owner.
    void Stop();

private:
    using TaskHandle::TaskHandle;
};

class Routine::promise_type final {
public:
    /// The owner is taken by forwarding reference because GCC 12 passes a member function's object as an rvalue.
    template <class Owner, class... Parameters>
    explicit promise_type(Owner&& owner, Parameters&&...) : owner(owner) {}

    Routine get_return_object();
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void();
    void unhandled_exception() { std::terminate(); }

    template <Waitable Wait>
    class Awaiter final {
    public:
        explicit Awaiter(Wait wait) : wait(std::move(wait)) {}
        bool await_ready() { return wait.IsDone(); }
        void await_suspend(std::coroutine_handle<promise_type> frame) {
            frame.promise().WaitUntil([this] { return wait.IsDone(); });
        }
        auto await_resume() {
            if constexpr (requires { wait.Result(); }) return wait.Result();
        }

    private:
        Wait wait;
    };

    template <Waitable Wait>
    Awaiter<Wait> await_transform(Wait wait) {
        return Awaiter<Wait>(std::move(wait));
    }
    Awaiter<GameTime> await_transform(Seconds length) { return Awaiter<GameTime>(GameTime(length)); }
    Awaiter<Routine> await_transform(Routine inner);

private:
    void WaitUntil(std::function<bool()> isDone);

    Behaviour& owner;
    RoutineTask* task = nullptr;
};
