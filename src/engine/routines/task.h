#pragma once

#include <cstdint>
#include <memory>
#include <vector>

/// Work that goes on over frames and ends with its owner: a routine, a tween, a timer or a request.
/// `Behaviour::Own` sets it going; its first step is in the next frame.
class Task {
public:
    /// What, on the owner's side, ends the task.
    enum class EndsWith { Disabling, Destruction };
    /// Routines step after all other tasks, so that they see in the same frame what has just finished.
    enum class Turn { Early, Late };

    explicit Task(EndsWith endsWith = EndsWith::Disabling, Turn turn = Turn::Early) : endsWith(endsWith), turn(turn) {}
    virtual ~Task() = default;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;

    /// Whether it has finished or was stopped.
    bool IsDone() const { return done; }
    /// No further step is taken. Safe from inside the task's own step.
    void Stop() { done = true; }

    const EndsWith endsWith;

protected:
    virtual void Step() = 0;
    /// Called once, at the end of the frame in which the task ended and while its owner still exists: the place to
    /// let go of what it holds.
    virtual void Release() {}

private:
    friend class Scheduler;

    const Turn turn;
    std::int64_t startFrame = 0;
    bool done = false;
};

/// What the starter of a task may keep, to stop it or wait for it. An empty one counts as done.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<Task> task) : task(std::move(task)) {}

    bool IsDone() const;
    void Stop();

protected:
    std::weak_ptr<Task> task;
};

/// Steps every task once a frame, in the order in which they were started.
class Scheduler final {
public:
    void Add(std::shared_ptr<Task> task);
    void Step();
    /// Releases the tasks that are done.
    void Sweep();
    std::size_t Count() const { return tasks.size(); }

private:
    std::vector<std::shared_ptr<Task>> tasks;
};
