#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/seconds.h"
#include "engine/routines/routine.h"
#include "engine/scene/handle.h"

class Node;

/// What nodes and components have in common: the steps of a life in the scene, and ownership of tasks.
///
/// The steps, in order: the constructor (build children here); `OnCreate`, on joining the scene; `OnEnable`;
/// `OnStart`, once, after every creation step of that frame; `Update` and `LateUpdate`, each frame; `OnDisable`;
/// `OnDestroy`, at the end of the frame. Enabling and disabling follow the node's active state and may recur.
class Behaviour {
public:
    virtual ~Behaviour();
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;

    /// The node that this is, or is attached to.
    virtual Node& GetNode() = 0;

    /// In the scene, active together with all its ancestors, and not destroyed.
    bool IsEnabled() const { return enabled && !destroyed; }
    /// Destroyed, and waiting for the end of the frame.
    bool IsDestroyed() const { return destroyed; }

    /// Calls back after a length of game time, and in the next frame at the earliest.
    TaskHandle After(Seconds delay, std::function<void()> callback);
    TaskHandle AfterRealTime(Seconds delay, std::function<void()> callback);

    /// Wraps a callback that is handed to something longer-lived: it does nothing once this object is gone.
    template <class Callback>
    auto Guard(Callback callback) {
        return [life = Life(), callback = std::move(callback)](auto&&... arguments) mutable {
            if (!life.expired()) callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    /// Sets a task going under this owner.
    TaskHandle Own(std::shared_ptr<Task> task);
    /// Stops this object's routines, tweens and timers.
    void StopTasks();

    /// Expires when the object is gone.
    std::weak_ptr<const void> Life() const { return life; }

protected:
    Behaviour();

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// The application went to the background, came back, or is about to exit.
    virtual void OnSuspend() {}
    virtual void OnResume() {}
    virtual void OnQuit() {}

private:
    friend class Node;
    friend class World;

    void SetEnabled(bool value);
    void MarkDestroyed();

    std::shared_ptr<const void> life;
    std::vector<std::weak_ptr<Task>> tasks;
    bool created = false;
    bool enabled = false;
    bool started = false;
    bool destroyed = false;
    bool finished = false; // OnDestroy has run
};

/// A piece of behaviour attached to a node, which it lives and dies with. Its node is known from `OnCreate` on.
class Component : public Behaviour {
public:
    Node& GetNode() final { return *node; }
    const Node& GetNode() const { return *node; }

private:
    friend class Node;
    Node* node = nullptr;
};
