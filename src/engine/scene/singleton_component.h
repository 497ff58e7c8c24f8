#pragma once

#include "engine/core/registry.h"
#include "engine/scene/node.h"

/// How long a manager lives: to the end of its scene, or of the run.
enum class Lifetime { Scene, Run };

/// The base of a manager that exists once and takes part in the frame: `class Foo final : public
/// SingletonComponent<Foo>`. The first use makes it, on a node named after its class, unless the scene has one.
/// A manager that needs neither frames nor a scene is a plain class in the registry instead.
template <class T, Lifetime lifetime = Lifetime::Scene>
class SingletonComponent : public Component {
public:
    static T& Instance() {
        if (T* existing = Existing()) return *existing;
        Node& node = Spawn(std::string(TypeName<T>()));
        if (lifetime == Lifetime::Run) node.KeepAcrossScenes();
        return node.Attach<T>();
    }

    /// The manager if there is one; never makes it.
    static T* Existing() { return static_cast<T*>(Shared<Slot>()._instance.Get()); }

protected:
    /// A second instance stays alive, but unregistered.
    SingletonComponent() {
        Handle<SingletonComponent>& instance = Shared<Slot>()._instance;
        if (!instance) instance = *this;
    }

private:
    /// The current instance, in the run's registry.
    struct Slot {
        Handle<SingletonComponent> _instance;
    };
};
