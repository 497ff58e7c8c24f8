#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "engine/scene/singleton_component.h"

/// How many objects of a kind are made ahead of their use.
struct InitPoolObjData {
    std::string_view prefab;
    int poolNum = 0;
};

/// Keeps the battle's short-lived objects for reuse, so that steady play creates nothing. An object is asked for by its
/// class and its kind, which is handed to the constructor if that takes one, and which names the node:
///
///     Ball& ball = ObjectPool::Instance().GetGameObject<Ball>("ball_critical", position);
///
/// It is switched on when taken and off when released, so it sets itself up in `OnEnable`, and its routines and tweens
/// end at the release. It may be moved under another parent.
class ObjectPool final : public SingletonComponent<ObjectPool> {
public:
    /// The object that has been idle longest, or a new one.
    template <std::derived_from<Node> T>
    T& GetGameObject(std::string_view kind = {}, Vec2 position = {0, 0}, float rotation = 0) {
        Shelf& shelf = ShelfOf(typeid(T), kind);
        std::erase(shelf, nullptr);
        if (shelf.empty()) CreateGameObjectPool<T>({kind, 1});
        return static_cast<T&>(TakeFrom(shelf, position, rotation));
    }

    template <std::derived_from<Node> T>
    void CreateGameObjectPool(InitPoolObjData stock) {
        for (int i = 0; i < stock.poolNum; ++i) {
            if constexpr (std::constructible_from<T, std::string_view>) {
                Stock(Make<T>(stock.prefab), typeid(T), stock.prefab);
            } else {
                Stock(Make<T>(), typeid(T), stock.prefab);
            }
        }
    }

    /// Does nothing to an object that is idle already or is not the pool's.
    void ReleaseGameObject(Node& object, Seconds delay = 0s);

private:
    using Shelf = std::deque<Handle<Node>>;

    Shelf& ShelfOf(std::type_index type, std::string_view kind);
    void Stock(Node& object, std::type_index type, std::string_view kind);
    static Node& TakeFrom(Shelf& shelf, Vec2 position, float rotation);

    std::map<std::type_index, std::map<std::string, Shelf, std::less<>>> pooledGameObjects;
    std::unordered_map<const Node*, Shelf*> homes;
};
