#include "engine/core/shared_group.h"

void* SharedGroup::Get(const Recipe& wanted) {
    if (const auto found = current.find(&wanted); found != current.end()) return found->second;
    // Made first and listed after, as its constructor may use the group.
    const std::shared_ptr<void> object(wanted.make(), wanted.destroy);
    kept.push_back(object);
    return current[&wanted] = object.get();
}
