/*
 * Holds the parts between a truck's body and the road. The truck walks the wheel list to drive and
 * brake each wheel, and a wheel's brake flag decides whether torque gets through. Suspension2D
 * keeps no values of its own: it reads and writes the joint on its object, so the joint has to be
 * there before a call.
 */
#pragma once

#include <vector>

#include "engine/physics/WheelJoint.h"

namespace gameplay {

// Declared only, because the truck's header includes this one.
class Vehicle2D;

/// One wheel, which may be driven and braked.
class Wheel2D final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields("_isConnectedToEngine", _isConnectedToEngine); }

    engine::RigidBody& Rigidbody() const { return Owner().Require<engine::RigidBody>(); }
    /// Positive rolls it to the right.
    void SetTorgue(float torque) const;
    // Sets the flag and freezes the rotation together, so SetTorgue and the body agree on whether
    // the wheel is braked.
    void Lock() { Rigidbody().SetFreezeRotation(_IsOnBreak = true); }
    void Release() { Rigidbody().SetFreezeRotation(_IsOnBreak = false); }

private:
    // A wheel that isn't connected gets no engine torque but still brakes.
    bool _isConnectedToEngine = true;
    bool _IsOnBreak = false;
};

/// A truck's list of wheels.
class Vehicle2DParts final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields("wheels", wheels); }

    // Replaces the list with the wheels now under the object, so call it again after adding or
    // removing one.
    void Refresh();
    Wheel2D* GetWheelByName(std::string_view name) const;

    // The truck uses the entries without a null check, so each must point to a live wheel.
    std::vector<engine::Ref<Wheel2D>> wheels;
};

/// The values of the wheel joint on its object.
class Suspension2D final : public engine::Component {
public:
    float Spring() const { return suspensionJoint().GetSettings().spring; }
    float Damper() const { return suspensionJoint().GetSettings().damper; }
    float maximumForce() const { return suspensionJoint().GetSettings().maximumForce; }
    float Limit() const { return suspensionJoint().GetSettings().limit; }
    // The wheel can move by the limit both ways: 0.15 gives 0.3.
    float Stroke() const { return 2 * Limit(); }

    void Spring(float value) const { Change(&Settings::spring, value); }
    void Damper(float value) const { Change(&Settings::damper, value); }
    void maximumForce(float value) const { Change(&Settings::maximumForce, value); }
    /// The unloaded wheel then hangs at that limit.
    void Limit(float value) const;

    engine::WheelJoint& suspensionJoint() const { return Owner().Require<engine::WheelJoint>(); }
    Wheel2D* connectedWheel() const { return Owner().GetInChildren<Wheel2D>(); }
    Vehicle2D* vechicle() const;
    void SetConnectedBody(engine::RigidBody& parent) const { suspensionJoint().SetConnectedBody(parent); }
    void SetName(const std::string& name) const { Owner().name = name + "_Suspension"; }

private:
    using Settings = engine::WheelJoint::Settings;

    // The member pointer picks which setting to replace, so the setters share one read and write.
    void Change(float Settings::*setting, float value) const;
};

}  // namespace gameplay
