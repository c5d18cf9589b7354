#pragma once

#include <optional>

#include "engine/scene/Component.h"

class b2Body;

namespace engine {

/// Lets physics move its object, with the colliders on and below it. Moving the object teleports the body.
/// Units are world units, seconds and radians, counter-clockwise.
class RigidBody final : public Component {
public:
    void Describe(Fields& fields) override;
    int Order() const override { return -800; }
    void OnEnable() override;
    void OnDisable() override;

    /// A kinematic body is not moved by gravity, forces or contacts.
    bool IsKinematic() const { return kinematic; }
    void SetKinematic(bool value);
    void SetGravityScale(float value);
    void SetDrag(float value);
    void SetFreezeRotation(bool value);
    float Mass() const { return mass; }
    void SetMass(float value);
    /// In the object's space, in place of the colliders' own.
    void SetCenterOfMass(Vec2 center);

    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    float AngularVelocity() const;
    void SetAngularVelocity(float velocity);
    /// These two last for the next step.
    void AddForce(Vec2 force);
    void AddTorque(float torque);
    /// An immediate change of velocity away from a point `upward` below `center`, that fades from `power` at
    /// the centre to nothing at `radius`.
    void AddExplosion(float power, Vec2 center, float radius, float upward);

    std::optional<float> maxAngularVelocity;

private:
    friend class Collider;
    friend class PhysicsWorld;
    friend class WheelJoint;

    struct Pose {
        Vec2 position{0};
        float angle = 0;
    };
    /// How the object stood when the body last placed it or followed it, so that a move by anything else
    /// shows without working out its world pose.
    struct Mark {
        std::uint32_t localChanges = 0;
        const Object* parent = nullptr;
        std::uint32_t parentVersion = 0;
    };

    void ApplySettings();
    void ReattachColliders() const;
    void FollowObject();
    void MarkPlaced();
    bool IsMarked() const {
        const Object* parent = Owner().Parent();
        return placed.localChanges == Owner().LocalChanges() && placed.parent == parent &&
               (!parent || placed.parentVersion == parent->PoseVersion());
    }
    void LimitSpin();

    float mass = 1;
    float gravityScale = 1;
    float drag = 0;
    float angularDrag = 0.05F;
    bool kinematic = false;
    bool freezeRotation = false;
    /// It stays exactly where it was put until something touches it.
    bool startAsleep = false;
    std::optional<Vec2> centerOfMass;

    b2Body* body = nullptr;
    Pose previous;
    Pose current;
    Mark placed;
};

}  // namespace engine
