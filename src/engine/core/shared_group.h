#pragma once

#include <memory>
#include <vector>

#include "engine/core/registry.h"

/// Registry objects that go out of date together, such as the tables after a download. A dropped object is made anew on
/// its next use, and the old one stays in memory as long as the group, so that references into it never dangle.
class SharedGroup final {
public:
    template <class T>
    T& Get() {
        if (T* object = Registry::Current().Find<T>()) return *object;
        const std::shared_ptr<T> object = std::make_shared<T>();
        kept.push_back(object);
        drops.push_back([] { Registry::Current().Drop<T>(); });
        return Registry::Current().Provide<T>(object);
    }

    void DropAll() {
        for (const auto drop : drops) drop();
        drops.clear();
    }

private:
    std::vector<std::shared_ptr<void>> kept;
    std::vector<void (*)()> drops;
};
