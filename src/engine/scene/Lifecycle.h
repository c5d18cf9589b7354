#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

/// Makes the lifecycle calls of every component, and keeps destroyed things in memory until the frame ends.
class Lifecycle {
public:
    /// Brings these objects and their descendants in line with their switches and their parents.
    static void RefreshActive(const std::vector<Object*>& objects);
    /// Wakes, enables or disables one component, whichever is due.
    static void Refresh(Component& component);

    void FixedUpdate();
    void Update();
    void LateUpdate();
    /// Calls every awake component on an active object.
    void Broadcast(const std::function<void(Component&)>& call);

    void DestroyAt(Object& object, double gameTime);
    void DestroyLater(Component& component);
    void DestroyNow(Object& object);
    void DestroyNow(Component& component);
    void EndFrame();

private:
    struct Doomed {
        Ref<Object> object;
        double time;
    };

    static void Retire(Component& component);
    void StartPending();
    void Run(Component::Tick tick, void (Component::*call)());

    std::vector<Ref<Component>> unstarted;
    /// Started components by their order. Destroyed ones leave before their memory does.
    std::array<std::vector<Component*>, Component::TickCount> ticking;

    std::vector<Doomed> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<std::unique_ptr<Tracked>> destroyed;
};

}  // namespace engine
