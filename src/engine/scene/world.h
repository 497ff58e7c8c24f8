#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routines/task.h"
#include "engine/scene/node.h"

/// The tree of nodes, the scene that it currently shows, and the order of a frame.
///
/// Searches go in creation order and see only what is enabled. They walk every node, so keep a handle to what is
/// needed each frame.
class World final {
public:
    World();
    ~World();
    static World& Instance();

    /// Names a scene; `assemble` spawns its nodes and managers whenever it is loaded.
    void RegisterScene(std::string name, std::function<void()> assemble);
    /// At the end of the frame, destroys all that is not kept and assembles that scene. The last request wins.
    void LoadScene(std::string name);
    const std::string& SceneName() const { return sceneName; }
    bool IsSceneLoadPending() const { return nextScene.has_value(); }

    /// The nodes and components of class T or of a class derived from it.
    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> found;
        for (Behaviour* behaviour : behaviours) {
            if (T* match = behaviour->IsEnabled() ? dynamic_cast<T*>(behaviour) : nullptr) found.push_back(match);
        }
        return found;
    }
    template <class T>
    T* Find() const {
        const std::vector<T*> found = FindAll<T>();
        return found.empty() ? nullptr : found.front();
    }
    Node* FindByName(std::string_view name) const;
    std::vector<Node*> FindByTag(std::string_view tag) const;

    /// The parent of the nodes at the top of the tree.
    Node& Root() { return root; }
    Scheduler& Tasks() { return scheduler; }
    /// How many nodes and components are in the scene.
    std::size_t Population() const { return behaviours.size(); }

    /// One frame, after `Time::Advance`: start, update, tasks, late update; then deletions and any scene load.
    void Step();

    /// Each does nothing when the world is already in that state.
    void Suspend();
    void Resume();
    bool IsSuspended() const { return suspended; }

    /// Asks the main loop to quit when this frame is over.
    void RequestQuit() { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }
    /// Runs the quit step of everything, then destroys it, kept nodes included.
    void Quit();

private:
    friend class Behaviour;
    friend class Node;
    friend void detail::HoldLoose(std::unique_ptr<Node> node, std::string_view className);

    bool IsRoot(const Node& node) const { return &node == &root || &node == &loose; }
    void Hold(std::unique_ptr<Node> node);
    void Admit(const std::vector<Behaviour*>& joining);
    void QueueStart(Behaviour& behaviour) { starting.emplace_back(behaviour); }
    void QueueDeletion(Node& node) { doomed.emplace_back(node); }

    void StartPending();
    void RunOnStarted(void (Behaviour::*step)());
    void Broadcast(void (Behaviour::*event)());
    void DeleteDoomed();
    void Settle();
    void Clear(bool spareKept);

    Scheduler scheduler;
    Node root;
    Node loose; // the parent of nodes that are made and not yet added
    std::vector<Behaviour*> behaviours;
    std::vector<Handle<Behaviour>> starting;
    std::vector<Handle<Node>> doomed;

    std::map<std::string, std::function<void()>, std::less<>> scenes;
    std::string sceneName;
    std::optional<std::string> nextScene;
    bool suspended = false;
    bool quitRequested = false;
};
