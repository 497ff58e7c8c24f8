#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

/// Singletons that go out of date together, such as the tables after a download. A dropped object is made anew on its
/// next use, and the old one stays in memory as long as the group, so that references into it never dangle.
class SharedGroup final {
public:
    template <class T>
    T& Get() {
        return *static_cast<T*>(Get(recipe<T>));
    }

    template <class T>
    void Drop() {
        current.erase(&recipe<T>);
    }

    void DropAll() { current.clear(); }

private:
    /// Plain functions, as a smart pointer for each of a hundred types is slow to compile.
    struct Recipe {
        void* (*make)();
        void (*destroy)(void*);
    };

    template <class T>
    static void* Make() {
        return new T();
    }

    template <class T>
    static void Destroy(void* object) {
        delete static_cast<T*>(object);
    }

    template <class T>
    static constexpr Recipe recipe = {Make<T>, Destroy<T>};

    void* Get(const Recipe& wanted);

    std::vector<std::shared_ptr<void>> kept;
    std::unordered_map<const Recipe*, void*> current;
};
