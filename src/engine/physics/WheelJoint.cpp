/*
 * Keeps one Box2D wheel joint between the two bodies, which Connect drops and builds afresh on
 * enabling and on a change of settings or carrier.
 */
#include "engine/physics/WheelJoint.h"

#include "engine/core/Service.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void WheelJoint::Describe(Fields& fields) {
    fields("connectedBody", connectedBody);
    fields.Required("wheel", wheel);
    fields("spring", settings.spring);
    fields("damper", settings.damper);
    fields("maximumForce", settings.maximumForce);
    fields("limit", settings.limit);
    fields("target", settings.target);
}

void WheelJoint::SetSettings(const Settings& value) {
    settings = value;
    Connect();
}

void WheelJoint::SetConnectedBody(RigidBody& body) {
    connectedBody = body;
    Connect();
}

void WheelJoint::Connect() {
    Disconnect();
    if (!IsLive() || !connectedBody || !connectedBody->body || !wheel || !wheel->body) return;
    // Posed without its scale, so the mount is measured in world units along the carrier's own
    // axes.
    const Object& carrier = connectedBody->Owner();
    const Vec2 mount =
        Affine::Pose(carrier.Position(), carrier.Rotation()).Inverse().Point(Owner().Position());

    b2WheelJointDef definition;
    definition.bodyA = connectedBody->body;
    definition.bodyB = wheel->body;
    // Translation 0 lies target below the mount, so the limits are shifted back by target: limit
    // 0.3 and target 0.1 give -0.2 to 0.4, which is 0.3 either side of the mount.
    definition.localAnchorA = {mount.x, mount.y - settings.target};
    definition.localAxisA = {0, 1};
    definition.enableLimit = true;
    definition.lowerTranslation = settings.target - settings.limit;
    definition.upperTranslation = settings.target + settings.limit;
    // A full stroke is twice the limit: a maximumForce of 30 over 0.6 allows 50, which replaces a
    // spring of 100.
    definition.stiffness = std::min(settings.spring, settings.maximumForce / (2 * settings.limit));
    definition.damping = settings.damper;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    joint = Service<PhysicsWorld>().world.CreateJoint(&definition);
}

void WheelJoint::Disconnect() {
    if (joint) Service<PhysicsWorld>().world.DestroyJoint(std::exchange(joint, nullptr));
}

}  // namespace engine
