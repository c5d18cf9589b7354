#pragma once

#include "engine/physics/RigidBody.h"
#include "engine/scene/Tween.h"

namespace gameplay {

/// A runner who dawdles until the truck is well past, and then races after it.
class MoveCharackter final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Start() override { rb = Owner().Require<engine::RigidBody>(); }

private:
    void FixedUpdate() override;
    void ChangePace();

    /// World units a second, to the right.
    float thrust = 10;
    engine::Ref<engine::RigidBody> rb;
    engine::Tween _speesdown;
    bool _isNear = false;
    /// This runner gives up, instead of racing, once left behind.
    bool _isStop = false;
};

}  // namespace gameplay
