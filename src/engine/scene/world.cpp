/*
 * Runs the frame over a flat list of created nodes and components, kept beside the tree that owns
 * them. A new node waits under `loose`, is admitted when it joins the scene, starts from the
 * `starting` queue and leaves through `doomed`. Deletion is left to the end of a frame or to a
 * clearing, so pointers in the list stay valid while handlers run. A scene change follows the
 * frame's own clean-up.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <utility>

#include "engine/core/misses.h"
#include "engine/core/registry.h"

void detail::HoldLoose(std::unique_ptr<Node> node, std::string_view className) {
    if (node->name.empty()) node->name = className;
    World::Instance().Hold(std::move(node));
}

Node& detail::SceneRoot() {
    return World::Instance().Root();
}

World::World() {
    // Nothing admits the root, so it is switched on by hand; nodes added below it take their state
    // from it. `loose` is left as it is, so what it holds is not created yet.
    root.created = root.enabled = true;
}

World::~World() = default;

World& World::Instance() {
    return Shared<World>();
}

void World::RegisterScene(std::string name, std::function<void()> assemble) {
    scenes[std::move(name)] = std::move(assemble);
}

void World::LoadScene(std::string name) {
    if (scenes.contains(name)) {
        nextScene = std::move(name);
    } else {
        Misses::Report("scene", name);
    }
}

Node* World::FindByName(std::string_view name) const {
    const std::vector<Node*> nodes = FindAll<Node>();
    const auto found = std::ranges::find(nodes, name, &Node::name);
    return found == nodes.end() ? nullptr : *found;
}

std::vector<Node*> World::FindByTag(std::string_view tag) const {
    std::vector<Node*> nodes = FindAll<Node>();
    std::erase_if(nodes, [tag](const Node* node) { return node->tag != tag; });
    return nodes;
}

void World::Step() {
    StartPending();
    RunOnStarted(&Behaviour::Update);
    scheduler.Step();
    // Once more, so that what the updates and tasks have made can take part in this frame's late
    // update.
    StartPending();
    RunOnStarted(&Behaviour::LateUpdate);
    Settle();

    if (nextScene) {
        // The request is cleared before the old scene ends, so one made during the change stands
        // for the next frame.
        const std::string name = *std::exchange(nextScene, std::nullopt);
        Clear(/*spareKept=*/true);
        sceneName = name;
        scenes.at(name)();
        Settle();
    }
}

void World::Suspend() {
    if (!std::exchange(suspended, true)) Broadcast(&Behaviour::OnSuspend);
}

void World::Resume() {
    if (std::exchange(suspended, false)) Broadcast(&Behaviour::OnResume);
}

void World::Quit() {
    Broadcast(&Behaviour::OnQuit);
    // The scene goes first: its last steps may still call on what is kept.
    Clear(/*spareKept=*/true);
    Clear(/*spareKept=*/false);
}

void World::Hold(std::unique_ptr<Node> node) {
    node->parent = &loose;
    loose.children.push_back(std::move(node));
}

void World::Admit(const std::vector<Behaviour*>& joining) {
    std::vector<Behaviour*> newcomers;
    for (Behaviour* behaviour : joining) {
        if (!behaviour->destroyed && !std::exchange(behaviour->created, true)) newcomers.push_back(behaviour);
    }
    // All newcomers are listed before the first `OnCreate`, so whatever a handler adds comes after
    // them.
    behaviours.insert(behaviours.end(), newcomers.begin(), newcomers.end());
    for (Behaviour* behaviour : newcomers) behaviour->OnCreate();
}

void World::StartPending() {
    while (!starting.empty()) {
        // The batch is moved out first: a start queued by a handler goes into the emptied list and
        // is taken in the next round. One that is disabled by now leaves the queue unstarted.
        for (const Handle<Behaviour>& behaviour : std::exchange(starting, {})) {
            if (behaviour && behaviour->IsEnabled() && !std::exchange(behaviour->started, true)) behaviour->OnStart();
        }
    }
}

void World::RunOnStarted(void (Behaviour::*step)()) {
    for (std::size_t i = 0; i < behaviours.size(); ++i) { // by index: a step may create more
        if (behaviours[i]->started && behaviours[i]->IsEnabled()) (behaviours[i]->*step)();
    }
}

void World::Broadcast(void (Behaviour::*event)()) {
    for (Behaviour* behaviour : std::vector(behaviours)) {
        if (behaviour->IsEnabled()) (behaviour->*event)();
    }
}

void World::DeleteDoomed() {
    // Every last step runs before anything is deleted, so those steps still find each other.
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        std::vector<Behaviour*> ending;
        doomed[i]->Collect(ending);
        for (Behaviour* behaviour : ending) {
            if (!behaviour->created || std::exchange(behaviour->finished, true)) continue;
            behaviour->SetEnabled(false);
            behaviour->OnDestroy();
        }
    }
    scheduler.Sweep();
    if (doomed.empty()) return;

    // The list is purged while its pointers can still be read.
    std::erase_if(behaviours, [](const Behaviour* behaviour) { return behaviour->finished; });
    for (const Handle<Node>& node : std::exchange(doomed, {})) {
        // Dropping the released pointer deletes the node and its branch. A handle is null here
        // when an ancestor earlier in the queue took its node along.
        if (node) node->parent->Release(*node);
    }
}

/// Leaves nothing half-made for drawing: what was created has started, what was destroyed is gone.
void World::Settle() {
    do {
        StartPending();
        loose.DestroyChildren();
        // A last step may leave something new waiting to start, which calls for another round.
        DeleteDoomed();
    } while (!starting.empty());
}

void World::Clear(bool spareKept) {
    // Again and again, as a last step may call up a manager that did not exist yet.
    do {
        // Each round deletes what the one before it doomed. With a single scene node, the first
        // round dooms it, and the second deletes it, finds nothing more and ends the loop.
        DeleteDoomed();
        loose.DestroyChildren();
        for (Node* node : root.Children()) {
            if (!spareKept || !node->kept) node->Destroy();
        }
    } while (!doomed.empty());
}
