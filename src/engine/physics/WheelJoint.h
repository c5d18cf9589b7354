#pragma once

#include <limits>

#include "engine/physics/RigidBody.h"

class b2Joint;

namespace engine {

/// Holds a freely turning wheel at its object on a sprung, upright slide of another body.
class WheelJoint final : public Component {
public:
    struct Settings {
        /// Force per unit of travel, and per unit of its speed.
        float spring = 100;
        float damper = 10;
        /// The spring is softened so that a full stroke takes no more than this.
        float maximumForce = std::numeric_limits<float>::max();
        /// How far the wheel can move up, and down.
        float limit = 0.3F;
        /// How far down the unloaded spring holds it.
        float target = 0;
    };

    void Describe(Fields& fields) override;
    int Order() const override { return -780; }
    void OnEnable() override { Connect(); }
    void OnDisable() override { Disconnect(); }

    const Settings& GetSettings() const { return settings; }
    void SetSettings(const Settings& value);
    RigidBody* ConnectedBody() const { return connectedBody.Get(); }
    void SetConnectedBody(RigidBody& body);

private:
    friend class PhysicsWorld;

    void Connect();
    void Disconnect();

    Ref<RigidBody> connectedBody;
    Ref<RigidBody> wheel;
    Settings settings;
    b2Joint* joint = nullptr;
};

}  // namespace engine
