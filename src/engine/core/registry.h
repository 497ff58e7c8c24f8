#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

/// Holds everything that exists once per run of the application, one object per type.
///
/// The game keeps no static state: what would be a static lives here, so destroying the registry leaves nothing
/// behind and a test can relaunch the game in the same process. Objects are destroyed in the reverse order of their
/// creation. Main thread only; a registry is the current one from its construction to its destruction.
class Registry final {
public:
    Registry();
    ~Registry();
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;

    static Registry& Current() { return *current; }

    /// The object of that type, default-constructed on first use unless one was provided.
    template <class T>
    T& Get() {
        if (T* object = Find<T>()) return *object;
        if constexpr (std::is_default_constructible_v<T>) {
            return Provide<T>(std::make_shared<T>());
        } else {
            throw std::logic_error(std::string("The registry was not given a ") + typeid(T).name());
        }
    }

    template <class T>
    T* Find() {
        const std::size_t index = IndexOf<T>();
        return index < slots.size() ? static_cast<T*>(slots[index].get()) : nullptr;
    }

    /// Supplies the object that stands for T, in place of any earlier one.
    template <class T>
    T& Provide(std::shared_ptr<T> object) {
        T& provided = *object;
        Store(IndexOf<T>(), std::move(object));
        return provided;
    }

    /// Forgets the object, so that the next use makes a new one.
    template <class T>
    void Drop() {
        Store(IndexOf<T>(), nullptr);
    }

private:
    template <class T>
    static std::size_t IndexOf() {
        static const std::size_t index = NextIndex();
        return index;
    }

    static std::size_t NextIndex();
    void Store(std::size_t index, std::shared_ptr<void> object);

    static Registry* current;
    Registry* previous;
    std::vector<std::shared_ptr<void>> slots;
    std::vector<std::size_t> creationOrder;
};

/// The application's one object of type T: the usual body of a plain singleton's `Instance()`.
template <class T>
T& Shared() {
    return Registry::Current().Get<T>();
}
