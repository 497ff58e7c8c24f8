/*
 * Ties tasks to the life of the object that started them. The scheduler holds the tasks, while the
 * owner keeps weak pointers, through which disabling or destruction stops them; a callback after a
 * delay is a task too.
 */
#include "engine/scene/behaviour.h"

#include "engine/core/registry.h"
#include "engine/scene/world.h"

namespace {

template <Waitable Wait>
class Timer final : public Task {
public:
    Timer(Seconds delay, std::function<void()> callback) : wait(delay), callback(std::move(callback)) {}

private:
    void Step() override {
        if (!wait.IsDone()) return;
        // Ended before the callback, which thus finds its own handle done.
        Stop();
        if (callback) callback();
    }

    Wait wait;
    std::function<void()> callback;
};

} // namespace

Behaviour::Behaviour() : life(std::make_shared<char>()) {}

Behaviour::~Behaviour() = default;

TaskHandle Behaviour::After(Seconds delay, std::function<void()> callback) {
    return Own(std::make_shared<Timer<GameTime>>(delay, std::move(callback)));
}

TaskHandle Behaviour::AfterRealTime(Seconds delay, std::function<void()> callback) {
    return Own(std::make_shared<Timer<RealTime>>(delay, std::move(callback)));
}

TaskHandle Behaviour::Own(std::shared_ptr<Task> task) {
    // A destroyed owner's task is stopped before its first step, but still added, so that `Sweep`
    // releases it.
    if (destroyed) task->Stop();
    std::erase_if(tasks, [](const std::weak_ptr<Task>& owned) { return owned.expired(); });
    tasks.push_back(task);
    World::Instance().Tasks().Add(task);
    return TaskHandle(task);
}

void Behaviour::StopTasks() {
    for (const std::weak_ptr<Task>& owned : tasks) {
        const std::shared_ptr<Task> task = owned.lock();
        if (task && (destroyed || task->endsWith == Task::EndsWith::Disabling)) task->Stop();
    }
}

void Behaviour::SetEnabled(bool value) {
    if (!created || enabled == value) return;
    enabled = value;
    if (enabled) {
        if (!started) World::Instance().QueueStart(*this);
        OnEnable();
    } else {
        // Comes before the hook, so a task started in `OnDisable` is not stopped with the others.
        StopTasks();
        OnDisable();
    }
}

void Behaviour::MarkDestroyed() {
    // Set first: `StopTasks` reads it and then also ends tasks marked `Destruction`.
    destroyed = true;
    StopTasks();
}
