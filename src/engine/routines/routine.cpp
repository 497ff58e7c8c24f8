/*
 * Runs coroutines as tasks. Calling a routine makes a task around its frame and gives it to the
 * owner, then runs the body to its first wait; a wait leaves a condition with the task, which
 * tests it when stepped and resumes the frame once it holds. A routine that awaits another is
 * linked with it both ways by weak pointers: stopping passes inwards, and finishing wakes the
 * outer one.
 */
#include "engine/routines/routine.h"

#include "engine/scene/behaviour.h"

/// Keeps a suspended coroutine and resumes it when its wait is over.
class RoutineTask final : public Task, public std::enable_shared_from_this<RoutineTask> {
public:
    RoutineTask(std::coroutine_handle<> frame, const Behaviour& owner)
        : Task(EndsWith::Disabling, Turn::Late), owner(&owner), frame(frame) {}
    ~RoutineTask() override { RoutineTask::Release(); }

    void StopWithInner() {
        Stop();
        if (const auto awaited = inner.lock(); awaited && awaited->owner == owner) awaited->StopWithInner();
    }

    const Behaviour* const owner;
    std::function<bool()> isWaitOver;
    std::weak_ptr<RoutineTask> inner;
    std::weak_ptr<RoutineTask> outer;

private:
    void Step() override {
        // An inner routine steps its outer one directly, past the scheduler's own check, so a
        // stopped routine has to be turned away here.
        if (IsDone() || !isWaitOver || !isWaitOver()) return;
        // Cleared before resuming, since the body may set its next wait while it runs.
        isWaitOver = nullptr;
        inner.reset();
        frame.resume();
        // Whoever awaits this routine goes on in the same frame, as after an ordinary call.
        if (const auto waiting = outer.lock(); waiting && IsDone()) waiting->Step();
    }

    void Release() override {
        // Runs from `Sweep` and again from the destructor; the exchange lets only the first call
        // destroy the frame.
        if (frame) std::exchange(frame, nullptr).destroy();
    }

    std::coroutine_handle<> frame;
};

void Routine::Stop() {
    if (const auto held = task.lock()) static_cast<RoutineTask&>(*held).StopWithInner();
}

Routine Routine::promise_type::get_return_object() {
    const auto started = std::make_shared<RoutineTask>(std::coroutine_handle<promise_type>::from_promise(*this), owner);
    task = started.get();
    owner.Own(started);
    return Routine(std::weak_ptr<Task>(started));
}

void Routine::promise_type::return_void() {
    task->Stop();
}

Routine::promise_type::Awaiter<Routine> Routine::promise_type::await_transform(Routine inner) {
    if (const auto awaited = std::static_pointer_cast<RoutineTask>(inner.task.lock())) {
        awaited->outer = task->weak_from_this();
        task->inner = awaited;
    }
    return Awaiter<Routine>(std::move(inner));
}

void Routine::promise_type::WaitUntil(std::function<bool()> isDone) {
    task->isWaitOver = std::move(isDone);
}
