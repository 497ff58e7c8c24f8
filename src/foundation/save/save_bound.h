#pragma once

#include <functional>
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/shared_group.h"

/// Whatever holds saved state in memory and must let go of it when the whole save is restored or wiped.
class SaveDependents final {
public:
    static SaveDependents& Instance() { return Shared<SaveDependents>(); }

    /// Adds a call for the rest of the run; it must capture nothing that ends sooner. Most classes need only
    /// `SaveBound`.
    void OnSaveReplaced(std::function<void()> forget) { callbacks.push_back(std::move(forget)); }

    /// Makes one `SaveBound` object anew on its next use.
    template <class T>
    void Drop() {
        objects.Drop<T>();
    }

    void DropAll() {
        objects.DropAll();
        for (const std::function<void()>& forget : std::vector(callbacks)) forget();
    }

private:
    template <class T>
    friend T& SaveBound();

    SharedGroup objects;
    std::vector<std::function<void()>> callbacks;
};

/// Like `Shared<T>()`, but the object is made anew after the save was restored or wiped: the body of `Instance()` for a
/// class that loads saved state in its constructor.
template <class T>
T& SaveBound() {
    return SaveDependents::Instance().objects.Get<T>();
}
