/*
 * Steps running tasks and lets go of the ended ones in a separate sweep. Stopping only sets a
 * flag, so it can be done from inside a step; the task stays in the list until `Sweep`.
 */
#include "engine/routines/task.h"

#include "engine/scene/time.h"

bool TaskHandle::IsDone() const {
    const std::shared_ptr<Task> held = task.lock();
    return !held || held->IsDone();
}

void TaskHandle::Stop() {
    if (const std::shared_ptr<Task> held = task.lock()) held->Stop();
}

void Scheduler::Add(std::shared_ptr<Task> task) {
    // A task added in frame 10 is first stepped in frame 11, even when added during a step.
    task->startFrame = Time::Frame();
    tasks.push_back(std::move(task));
}

void Scheduler::Step() {
    const std::int64_t frame = Time::Frame();
    for (const Task::Turn turn : {Task::Turn::Early, Task::Turn::Late}) {
        for (std::size_t i = 0; i < tasks.size(); ++i) { // by index: a step may start further tasks
            Task& task = *tasks[i];
            if (task.turn == turn && !task.done && task.startFrame < frame) task.Step();
        }
    }
}

void Scheduler::Sweep() {
    std::vector<std::shared_ptr<Task>> ended;
    for (std::shared_ptr<Task>& task : tasks) {
        if (task->done) ended.push_back(std::move(task));
    }
    std::erase(tasks, nullptr);
    // Done once the list is settled, as releasing can destroy a routine's locals, whose
    // destructors may add tasks.
    for (const std::shared_ptr<Task>& task : ended) task->Release();
}
