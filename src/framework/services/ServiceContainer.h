#pragma once

#include "engine/scene/Template.h"

namespace ZUB {

/// The one object that outlives every scene, and carries the services.
class ServiceContainer {
public:
    static void CheckContainer();
    static engine::Object& gameObject();

    template <class T>
    static T& AddComponent() {
        return gameObject().Add<T>();
    }

    static engine::Object& Instantiate(const engine::Template& source);

    /// The overlay canvas, above every scene's UI.
    static engine::Object& CheckCanvas();
    /// With `add_beginning` the copy is drawn beneath the other service UI.
    static engine::Object& InstantiateUI(const engine::Template& source, bool add_beginning);
};

}  // namespace ZUB
