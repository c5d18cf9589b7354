/*
 * Keeps a Box2D body for as long as the component is enabled, and carries settings, velocities and
 * poses between the two. Setters store their value first, so one set without a body takes effect
 * in `OnEnable`. `ApplySettings` works out mass and inertia from the attached fixtures and has to
 * run again whenever Box2D resets them. `placed` records how the object stood when physics last
 * agreed with it, which is how `PhysicsWorld` notices a move from outside.
 */
#include "engine/physics/RigidBody.h"

#include "engine/core/Service.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void RigidBody::Describe(Fields& fields) {
    fields("mass", mass);
    fields("gravityScale", gravityScale);
    fields("drag", drag);
    fields("angularDrag", angularDrag);
    fields("kinematic", kinematic);
    fields("freezeRotation", freezeRotation);
    fields("startAsleep", startAsleep);
    fields("centerOfMass", centerOfMass);
}

void RigidBody::OnEnable() {
    auto& physics = Service<PhysicsWorld>();
    previous = current = {Owner().Position(), Radians(Owner().Rotation())};
    MarkPlaced();

    b2BodyDef definition;
    definition.type = kinematic ? b2_kinematicBody : b2_dynamicBody;
    definition.position = ToBox2D(current.position);
    definition.angle = current.angle;
    definition.awake = !startAsleep && !kinematic;
    body = physics.world.CreateBody(&definition);
    physics.bodies.push_back(this);
    ApplySettings();
    // Live colliders on or below this object may hang on a body further up or stand still; this
    // lets them find the nearer one.
    ReattachColliders();
}

void RigidBody::OnDisable() {
    auto& physics = Service<PhysicsWorld>();
    // From here on, calls such as `SetVelocity` do nothing. The loop below ends only because
    // `Reattach` takes the fixture off the leaving body.
    b2Body* leaving = std::exchange(body, nullptr);
    while (b2Fixture* fixture = leaving->GetFixtureList()) ColliderOf(*fixture).Reattach();
    physics.world.DestroyBody(leaving);
    std::erase(physics.bodies, this);
    // `PhysicsWorld` keeps plain pointers in both lists, and would otherwise go on using a body
    // that is gone.
    std::erase(physics.moving, this);
}

void RigidBody::ReattachColliders() const {
    for (Collider* collider : Owner().GetAllInChildren<Collider>()) {
        if (collider->IsLive()) collider->Reattach();
    }
}

void RigidBody::ApplySettings() {
    if (!body) return;
    body->SetGravityScale(gravityScale);
    body->SetLinearDamping(drag);
    body->SetAngularDamping(angularDrag);
    // A change here makes Box2D recompute the mass from the fixtures, so `SetMassData` has to come
    // later.
    body->SetFixedRotation(freezeRotation);
    if (kinematic) return;

    // The colliders give the shape of the mass; Box2D keeps its inertia about the body's origin.
    b2MassData shape{0, b2Vec2_zero, 0};
    for (const b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        if (fixture->IsSensor()) continue;
        b2MassData part{};
        fixture->GetShape()->ComputeMass(&part, 1);
        // `center` is a sum weighted by mass until it is divided below.
        shape = {shape.mass + part.mass, shape.center + part.mass * part.center, shape.I + part.I};
    }
    const b2Vec2 middle = shape.mass > 0 ? (1 / shape.mass) * shape.center : b2Vec2_zero;
    // Inertia per unit of mass about the shape's own centre. A unit box centred on (2, 0) has 1/6
    // + 4 about the origin, less 4 leaves 1/6. Without solid area it is taken as 1.
    const float spread = shape.mass > 0 ? shape.I / shape.mass - middle.LengthSquared() : 1;
    const b2Vec2 center = centerOfMass ? ToBox2D(*centerOfMass) : middle;
    // Moves the inertia back to the origin, as Box2D expects. That box with a mass of 3 gets 3 *
    // (1/6 + 4) = 12.5.
    const b2MassData data{mass, center, mass * (spread + center.LengthSquared())};
    body->SetMassData(&data);
}

void RigidBody::FollowObject() {
    if (IsMarked()) return;
    MarkPlaced();
    // Equal poses keep the object from being shown sliding from its old place to the new one. The
    // velocity is left as it was.
    previous = current = {Owner().Position(), Radians(Owner().Rotation())};
    body->SetTransform(ToBox2D(current.position), current.angle);
    // `SetTransform` does not wake a body, and a sleeping one would hang where it was put.
    if (!kinematic) body->SetAwake(true);
}

void RigidBody::MarkPlaced() {
    const Object* parent = Owner().Parent();
    placed = {Owner().LocalChanges(), parent, parent ? parent->PoseVersion() : 0};
}

// A limit of 10 turns -14 into -10; with no limit set nothing changes.
void RigidBody::LimitSpin() {
    if (!maxAngularVelocity || std::abs(AngularVelocity()) <= *maxAngularVelocity) return;
    SetAngularVelocity(std::copysign(*maxAngularVelocity, AngularVelocity()));
}

void RigidBody::SetKinematic(bool value) {
    if (std::exchange(kinematic, value) == value || !body) return;
    body->SetType(kinematic ? b2_kinematicBody : b2_dynamicBody);
    // Has to follow `SetType`, which wakes the body.
    if (kinematic) body->SetAwake(false);  // which also stops it
    ApplySettings();
}

void RigidBody::SetGravityScale(float value) {
    gravityScale = value;
    ApplySettings();
}

void RigidBody::SetDrag(float value) {
    drag = value;
    ApplySettings();
}

void RigidBody::SetFreezeRotation(bool value) {
    if (std::exchange(freezeRotation, value) == value) return;
    ApplySettings();
    // Box2D does not wake it by itself, and a resting body that may now turn might have to tip
    // over.
    if (body) body->SetAwake(true);
}

void RigidBody::SetMass(float value) {
    constexpr float Lightest = 0.01F;
    mass = std::max(value, Lightest);
    ApplySettings();
}

void RigidBody::SetCenterOfMass(Vec2 center) {
    centerOfMass = center;
    ApplySettings();
}

Vec2 RigidBody::Velocity() const { return body ? FromBox2D(body->GetLinearVelocity()) : Vec2{0}; }
float RigidBody::AngularVelocity() const { return body ? body->GetAngularVelocity() : 0; }

void RigidBody::SetVelocity(Vec2 velocity) {
    if (body) body->SetLinearVelocity(ToBox2D(velocity));
}

void RigidBody::SetAngularVelocity(float velocity) {
    if (body) body->SetAngularVelocity(velocity);
}

void RigidBody::AddForce(Vec2 force) {
    // A force wakes the body, so a zero one is dropped to let it sleep.
    if (body && force != Vec2{0}) body->ApplyForceToCenter(ToBox2D(force), true);
}

void RigidBody::AddTorque(float torque) {
    if (body && torque != 0) body->ApplyTorque(torque, true);
}

// The fade depends on the distance without `upward`, and mass plays no part. With power 10, radius
// 6, upward 4 and the body 3 to the right, the fade is 0.5, the direction (3, 4), and the velocity
// changes by (3, 4). `radius` must be above zero.
void RigidBody::AddExplosion(float power, Vec2 center, float radius, float upward) {
    if (!body || kinematic) return;
    const Vec2 away = FromBox2D(body->GetWorldCenter()) - center;
    const Vec2 direction = away + Vec2{0, upward};
    if (Length(direction) == 0) return;
    SetVelocity(Velocity() + direction * (power * Clamp01(1 - Length(away) / radius) / Length(direction)));
}

}  // namespace engine
