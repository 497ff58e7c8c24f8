#pragma once

#include "engine/scene/singleton_component.h"

/// Delays a call by game time, for code that is not part of the scene itself. A node or a component uses its own
/// `After`, which ends with it.
class InstantTimer final : public SingletonComponent<InstantTimer> {
public:
    /// The call is dropped if the scene ends first.
    TaskHandle Wait(Seconds delay, std::function<void()> callback) { return After(delay, std::move(callback)); }
};
