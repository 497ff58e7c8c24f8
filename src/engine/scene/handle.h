#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>

/// A weak pointer to a node or a component: it turns null when its object is gone, which is at the end of the frame
/// in which it was destroyed. Any pointer that is held past the current call is one of these.
template <class T>
class Handle final {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Handle(U& object) : object(&object), life(object.Life()) {}
    template <std::derived_from<T> U>
    Handle(U* object) : object(object), life(object ? object->Life() : std::weak_ptr<const void>()) {}
    template <class U>
    requires(!std::same_as<U, T> && std::derived_from<U, T>) Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const { return life.expired() ? nullptr : object; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!*this) throw std::logic_error("A handle was used after its object had gone");
        return *object;
    }

    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(const Handle& other) const { return Get() == other.Get(); }

private:
    T* object = nullptr;
    std::weak_ptr<const void> life;
};

template <class T>
Handle(T&) -> Handle<T>;
template <class T>
Handle(T*) -> Handle<T>;
