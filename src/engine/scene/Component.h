#pragma once

#include <cstdint>
#include <string>

#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

namespace engine {

class Collider;
class Object;
struct Collision;

/// A behaviour on a scene object. The engine calls, in this order:
///
///  - the constructor, then `Describe` if it comes from data; neither may touch the scene or make objects;
///  - `Awake`, once, when its object is first active, and `OnEnable` right after;
///  - `Start`, once, before its first update, when everything loaded with it is awake;
///  - `FixedUpdate` per physics step, `Update` and `LateUpdate` per frame, while it is live;
///  - `OnDisable`, and `OnDestroy` if it was ever awake.
///
/// Components are called by ascending `Order`, and otherwise as they stand in the hierarchy when they become
/// active. A call that throws is logged, and the frame goes on.
class Component : public Tracked {
public:
    virtual void Describe(Fields& /*fields*/) {}
    virtual int Order() const { return 0; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// Its object has moved to another layer. Also called before `Awake`.
    virtual void OnLayerChanged() {}

    /// The object that carries it.
    Object& Owner() const { return *owner; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, on an object that is active in the hierarchy.
    bool IsLive() const { return live; }

    /// At the end of the frame.
    void Destroy();
    /// Handles read as empty at once; the memory stays until the frame ends, so `this` is safe to finish
    /// with.
    void DestroyNow();

    /// Runs the first step at once. The routine ends when this component is destroyed or its object is
    /// switched off.
    RoutineHandle StartRoutine(const Routine& routine);
    void StopRoutine(const Routine& routine);
    void StopAllRoutines();

private:
    friend class Lifecycle;
    friend class ObjectBuilder;
    friend class Object;

    enum Tick : std::uint8_t { FixedTick, UpdateTick, LateTick, TickCount };

    // These three are private so that no override calls them: the default takes the component off the list.
    virtual void FixedUpdate() { ticks[FixedTick] = false; }
    virtual void Update() { ticks[UpdateTick] = false; }
    virtual void LateUpdate() { ticks[LateTick] = false; }

    Object* owner = nullptr;
    std::array<bool, TickCount> ticks{true, true, true};
    bool enabled = true;
    bool awake = false;
    bool live = false;
    bool started = false;
    bool dying = false;
    bool hasRoutines = false;
};

}  // namespace engine

#include "engine/scene/Object.h"  // IWYU pragma: export
