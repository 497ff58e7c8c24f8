/*
 * Keeps idle nodes on shelves, one for each class and kind, and remembers the shelf of each node
 * so that a release needs nothing but the node. Objects are taken from the front and come back at
 * the end. The stored shelf pointers rely on std::map, which does not move its elements when
 * others are added.
 */
#include "battle/field/object_pool.h"

void ObjectPool::ReleaseGameObject(Node& object, Seconds delay) {
    const auto home = homes.find(&object);
    // Shelving an idle object again would let it be handed out twice.
    if (home == homes.end() || !object.IsActive()) return;
    if (delay > 0s) {
        object.After(delay, [this, &object] { ReleaseGameObject(object); });
        return;
    }
    object.SetActive(false);
    home->second->emplace_back(object);
}

ObjectPool::Shelf& ObjectPool::ShelfOf(std::type_index type, std::string_view kind) {
    auto& shelves = pooledGameObjects[type];
    const auto found = shelves.find(kind);
    // Looks up by view first, so that a string is built only for a new kind.
    return found != shelves.end() ? found->second : shelves[std::string(kind)];
}

void ObjectPool::Stock(Node& object, std::type_index type, std::string_view kind) {
    if (!kind.empty()) object.name = kind;
    object.SetActive(false);
    GetNode().Add(object);
    Shelf& shelf = ShelfOf(type, kind);
    shelf.emplace_back(object);
    homes[&object] = &shelf;
}

Node& ObjectPool::TakeFrom(Shelf& shelf, Vec2 position, float rotation) {
    // The shelf must not be empty and its front must be alive; GetGameObject sees to both.
    Node& object = *shelf.front();
    shelf.pop_front();
    object.position = position;
    object.rotation = rotation;
    // Switched on last, so that OnEnable already finds the new position.
    object.SetActive(true);
    return object;
}
