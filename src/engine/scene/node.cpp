/*
 * Moves nodes between the lists of their parents, which own them, and passes changes of state down
 * each branch. Adopting into a created node admits the branch to the world and then refreshes what
 * is enabled. Destroying marks the branch at once but leaves it in its parent's list until the
 * world deletes it, so searches here skip destroyed children.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/scene/world.h"

Node::Node(std::string name) : name(std::move(name)) {}

Node::~Node() = default;

Node* Node::Parent() const {
    // The world's two roots are the only nodes without a parent of their own.
    return parent && (parent->parent || !World::Instance().IsRoot(*parent)) ? parent : nullptr;
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> living;
    for (const std::unique_ptr<Node>& child : children) {
        if (!child->destroyed) living.push_back(child.get());
    }
    return living;
}

void Node::SetSiblingIndex(std::size_t index) {
    if (!parent) return;
    // The node is taken out first, so the index counts only the other living siblings. Moving A to
    // 1 in A, B, C leaves B, C, picks C as `next` and gives B, A, C. Past the end `next` is null,
    // which matches no child, so the node goes last.
    std::unique_ptr<Node> self = parent->Release(*this);
    const std::vector<Node*> others = parent->Children();
    const Node* next = index < others.size() ? others[index] : nullptr;
    parent->children.insert(std::ranges::find(parent->children, next, &std::unique_ptr<Node>::get), std::move(self));
    parent->OnChildrenChanged();
}

Node* Node::FindChild(std::string_view childName) const {
    for (const std::unique_ptr<Node>& child : children) {
        if (child->destroyed) continue;
        if (child->name == childName) return child.get();
        if (Node* found = child->FindChild(childName)) return found;
    }
    return nullptr;
}

bool Node::IsWithin(const Node& other) const {
    return this == &other || (parent && parent->IsWithin(other));
}

void Node::SetActive(bool value) {
    if (active == value) return;
    active = value;
    RefreshEnabled();
    if (parent) parent->OnChildrenChanged();
}

void Node::Destroy() {
    if (destroyed) return;
    std::vector<Behaviour*> doomed;
    Collect(doomed);
    for (Behaviour* behaviour : doomed) behaviour->MarkDestroyed();
    World::Instance().QueueDeletion(*this);
    if (parent) parent->OnChildrenChanged();
}

void Node::DestroyChildren() {
    // `Children` returns a copy, so the calls to `OnChildrenChanged` may alter the list meanwhile.
    for (Node* child : Children()) child->Destroy();
}

Transform Node::WorldTransform() const {
    return parent ? parent->WorldTransform() * LocalTransform() : LocalTransform();
}

void Node::SetWorldPosition(Vec2 point) {
    // The local origin is `slot + position`, so the slot is taken off again: a target of (25, 5)
    // in the parent's coordinates with a slot of (10, 0) gives a position of (15, 5).
    position = (parent ? parent->WorldTransform().Inverse() * point : point) - slot;
}

void Node::Adopt(Node& child) {
    if (child.destroyed) return;
    if (!child.parent) throw std::logic_error("A node must be made with Make, Spawn or Create");
    Node& earlier = *child.parent;
    children.push_back(earlier.Release(child));
    child.parent = this;
    earlier.OnChildrenChanged();
    OnChildrenChanged();

    if (destroyed) {
        child.Destroy();
    } else if (created) {
        // The whole branch is offered, but the world admits only what was not created before, so a
        // move within the scene creates nothing twice.
        std::vector<Behaviour*> joining;
        child.Collect(joining);
        World::Instance().Admit(joining);
    }
    child.RefreshEnabled();
}

void Node::Adopt(std::unique_ptr<Component> component) {
    Component& attached = *components.emplace_back(std::move(component));
    attached.node = this;
    if (destroyed) {
        attached.MarkDestroyed();
    } else if (created) {
        World::Instance().Admit({&attached});
        attached.SetEnabled(enabled);
    }
}

std::unique_ptr<Node> Node::Release(Node& child) {
    // From the back, as the node in question is nearly always one of the newest.
    const auto found = std::ranges::find(children.rbegin(), children.rend(), &child, &std::unique_ptr<Node>::get);
    // The child must be in the list, as the result of the search is used unchecked.
    std::unique_ptr<Node> released = std::move(*found);
    // The base of a reverse iterator lies one element further on, hence the step: for the last
    // child `found.base()` is the end, and `std::next(found).base()` is the child itself.
    children.erase(std::next(found).base());
    return released;
}

void Node::Collect(std::vector<Behaviour*>& into) {
    for (const std::unique_ptr<Node>& child : children) child->Collect(into);
    into.push_back(this);
    for (const std::unique_ptr<Component>& component : components) into.push_back(component.get());
}

void Node::RefreshEnabled() {
    if (!created || destroyed) return;
    // This comes before the loops, as each child reads its parent's `enabled` in turn.
    SetEnabled(active && (!parent || parent->enabled));
    // By index, and reading `enabled` afresh: the handlers may add children or switch this node again.
    for (std::size_t i = 0; i < components.size(); ++i) components[i]->SetEnabled(enabled);
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->RefreshEnabled();
}
