#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/behaviour.h"

/// An event that any number of listeners hear, in the order in which they connected. A listener is dropped when its
/// owner is gone. Listeners may connect and emit from inside a delivery; one that connects then hears it too.
template <class... Arguments>
class Signal final {
public:
    using Handler = std::function<void(Arguments...)>;

    void Connect(const Behaviour& owner, Handler handler) {
        if (depth == 0) std::erase_if(listeners, [](const Listener& listener) { return listener.life.expired(); });
        listeners.push_back({owner.Life(), std::move(handler)});
    }

    void Emit(Arguments... arguments) {
        ++depth;
        for (std::size_t i = 0; i < listeners.size(); ++i) {
            // A copy, as the list may grow under the call.
            if (!listeners[i].life.expired()) Handler(listeners[i].handler)(arguments...);
        }
        --depth;
    }

private:
    struct Listener {
        std::weak_ptr<const void> life;
        Handler handler;
    };

    std::vector<Listener> listeners;
    int depth = 0;
};
