/*
 * Drives single wheels, keeps the truck's wheel list and edits joint settings.
 */
#include "gameplay/truck/Wheel2D.h"

#include "gameplay/truck/Vehicle2D.h"

namespace gameplay {

void Wheel2D::SetTorgue(float torque) const {
    // Positive torque turns a body counter-clockwise, which would roll it left, hence the minus. A
    // braked wheel takes no torque.
    if (_isConnectedToEngine && !_IsOnBreak) Rigidbody().AddTorque(-torque);
}

void Vehicle2DParts::Refresh() {
    const auto found = Owner().GetAllInChildren<Wheel2D>();
    wheels.assign(found.begin(), found.end());
}

Wheel2D* Vehicle2DParts::GetWheelByName(std::string_view name) const {
    const auto wheel =
        std::ranges::find_if(wheels, [=](const auto& entry) { return entry->Owner().name == name; });
    // The first match wins; null means that no wheel has the name.
    return wheel == wheels.end() ? nullptr : wheel->Get();
}

void Suspension2D::Limit(float value) const {
    Change(&Settings::limit, value);
    Change(&Settings::target, value);
}

void Suspension2D::Change(float Settings::*setting, float value) const {
    // Settings are read and written back whole, so the other values survive the change.
    Settings settings = suspensionJoint().GetSettings();
    settings.*setting = value;
    suspensionJoint().SetSettings(settings);
}

Vehicle2D* Suspension2D::vechicle() const {
    const engine::RigidBody* body = suspensionJoint().ConnectedBody();
    // Null while the joint has no connected body, or when that body's object is no vehicle.
    return body ? body->Owner().Get<Vehicle2D>() : nullptr;
}

}  // namespace gameplay
