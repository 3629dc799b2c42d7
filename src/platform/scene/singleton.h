#pragma once

#include "platform/core/type_name.h"
#include "platform/scene/world.h"

/// Bases that give a class its `Instance()`. The instance belongs to the current world, never to the process.
namespace platform {

/// A component that only content makes, such as a screen: absent while the scene has none.
template <class T>
class FoundSingleton {
public:
    static Handle<T> Instance() {
        Handle<T>& held = world().service<Held>().instance;
        if (!held) held = world().findComponent<T>();
        return held;
    }

private:
    struct Held {
        Handle<T> instance;
    };
};

/// A component that is found in the scene, or else made on a new node named after its class.
template <class T>
class SceneSingleton {
public:
    static Handle<T> Instance() {
        if (Handle<T> found = FoundSingleton<T>::Instance()) return found;
        return world().createNode(typeName(typeid(T)))->template add<T>();
    }
};

/// A plain object, made on first use.
template <class T>
class PlainSingleton {
public:
    static T* Instance() { return &world().service<T>(); }
};

}  // namespace platform
