#include "engine/core/registry.h"

#include <utility>

Registry* Registry::current = nullptr;

Registry::Registry() : previous(std::exchange(current, this)) {}

Registry::~Registry() {
    while (!creationOrder.empty()) Store(creationOrder.back(), nullptr);
    current = previous;
}

std::size_t Registry::NextIndex() {
    static std::size_t next = 0;
    return next++;
}

void Registry::Store(std::size_t index, std::shared_ptr<void> object) {
    if (index >= slots.size()) slots.resize(index + 1);
    std::erase(creationOrder, index);
    if (object) creationOrder.push_back(index);
    // The old object dies last, with the registry already in order: its destructor may use it.
    const std::shared_ptr<void> old = std::exchange(slots[index], std::move(object));
}
