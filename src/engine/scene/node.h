#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/core/type_name.h"
#include "engine/scene/behaviour.h"

class Painter;

/// A band of the drawing order. The game names its layers; those of higher rank are drawn later.
struct SortingLayer {
    int rank = 0;
    auto operator<=>(const SortingLayer&) const = default;
};

struct Sorting {
    SortingLayer layer;
    int order = 0;
    auto operator<=>(const Sorting&) const = default;
};

/// One thing in the scene's tree: it has a place, children and components, and is derived from to draw or to behave.
///
/// Nodes are made with `Make`, `Spawn` or `Create`, never on the stack, and belong to their parent. Positions at the
/// top of the tree are in world units; a canvas scales its children down to canvas units.
class Node : public Behaviour {
public:
    explicit Node(std::string name = {});
    ~Node() override;

    Node& GetNode() final { return *this; }

    /// The class's name unless another is given.
    std::string name;
    std::string tag;

    Vec2 position{0, 0};
    Vec2 scale{1, 1};
    /// Degrees anticlockwise.
    float rotation = 0;
    /// Where a layout has put the node. `position` counts from here, and so stays free for tweens.
    Vec2 slot{0, 0};

    /// Tints this node alone.
    Color color;
    /// Fades this node and all below it.
    float alpha = 1;
    /// When false, this node and all below it are neither drawn nor tapped, but stay active and keep their place.
    bool visible = true;
    /// Has the same effect, and is set by a scroll view on what lies out of its sight.
    bool culled = false;
    /// Draws this node and all below it apart from the parent, at that point of the drawing order.
    std::optional<Sorting> sorting;
    /// Keeps this node and all below it still when the camera moves.
    bool fixedToScreen = false;

    /// Makes the node the last child, taking it from any earlier parent.
    template <std::derived_from<Node> T>
    T& Add(T& child) {
        Adopt(child);
        return child;
    }
    template <class T>
    T& Add(const Handle<T>& child) {
        return Add(*child);
    }
    /// Makes a new last child.
    template <std::derived_from<Node> T = Node, class... Arguments>
    T& Create(Arguments&&... arguments);

    /// Null at the top of the tree, and for a node that was not added anywhere yet.
    Node* Parent() const;
    /// In drawing order, without those destroyed. It is a copy, so the tree may change while it is walked.
    std::vector<Node*> Children() const;
    /// Visits the children that are active and not destroyed. The tree must not change meanwhile.
    template <class Visitor>
    void ForEachActiveChild(Visitor&& visit) const {
        for (const std::unique_ptr<Node>& child : children) {
            if (child->active && !child->IsDestroyed()) visit(*child);
        }
    }
    /// Moves the node among its parent's `Children()`; an index past the end makes it the last.
    void SetSiblingIndex(std::size_t index);
    /// The first node of that name below this one, depth first.
    Node* FindChild(std::string_view childName) const;
    /// Whether it is the other node or lies below it.
    bool IsWithin(const Node& other) const;

    template <std::derived_from<Component> T, class... Arguments>
    T& Attach(Arguments&&... arguments) {
        auto component = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        T& attached = *component;
        Adopt(std::move(component));
        return attached;
    }
    /// This node if it is a T, else its first component that is.
    template <class T>
    T* Get() {
        if (T* self = dynamic_cast<T*>(this)) return self;
        for (const std::unique_ptr<Component>& component : components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    /// `Get` on this node and then on those below it, depth first.
    template <class T>
    T* GetInChildren() {
        T* found = Get<T>();
        for (std::size_t i = 0; !found && i < children.size(); ++i) {
            if (!children[i]->IsDestroyed()) found = children[i]->GetInChildren<T>();
        }
        return found;
    }
    /// `Get` on this node and then on those above it.
    template <class T>
    T* GetInParents() {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }

    /// An inactive node and all below it are disabled: not updated, drawn, tapped or laid out, their tasks stopped.
    void SetActive(bool value);
    /// The node's own switch; `IsEnabled` takes its ancestors into account too.
    bool IsActive() const { return active; }

    /// The node stops taking part at once and is gone at the end of the frame, so a handler may destroy its own button.
    void Destroy();
    void DestroyChildren();
    /// Spares a node at the top of the tree when another scene is loaded.
    void KeepAcrossScenes() { kept = true; }

    Transform LocalTransform() const { return Transform::Of(slot + position, rotation, scale); }
    Transform WorldTransform() const;
    Vec2 WorldPosition() const { return WorldTransform().origin; }
    void SetWorldPosition(Vec2 point);

    /// Draws this node alone, in its own coordinates.
    virtual void Draw(Painter&) {}
    /// The rectangle, in its own coordinates, outside which its children are cut off.
    virtual std::optional<Rect> ClipRect() const { return std::nullopt; }

protected:
    /// A child came, went, moved among its siblings or was switched on or off.
    virtual void OnChildrenChanged() {}

private:
    friend class World;

    void Adopt(Node& child);
    void Adopt(std::unique_ptr<Component> component);
    std::unique_ptr<Node> Release(Node& child);
    /// This node, its components and everything below it; children before their parent.
    void Collect(std::vector<Behaviour*>& into);
    void RefreshEnabled();

    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;
    bool active = true;
    bool kept = false;
};

namespace detail {
void HoldLoose(std::unique_ptr<Node> node, std::string_view className);
Node& SceneRoot();
} // namespace detail

/// Makes a node that is not in the scene yet. Unless it is added somewhere by the end of the frame, it is dropped.
template <std::derived_from<Node> T = Node, class... Arguments>
T& Make(Arguments&&... arguments) {
    auto node = std::make_unique<T>(std::forward<Arguments>(arguments)...);
    T& made = *node;
    detail::HoldLoose(std::move(node), TypeName<T>());
    return made;
}

/// Makes a node at the top of the current scene.
template <std::derived_from<Node> T = Node, class... Arguments>
T& Spawn(Arguments&&... arguments) {
    return detail::SceneRoot().Add(Make<T>(std::forward<Arguments>(arguments)...));
}

template <std::derived_from<Node> T, class... Arguments>
T& Node::Create(Arguments&&... arguments) {
    return Add(Make<T>(std::forward<Arguments>(arguments)...));
}
