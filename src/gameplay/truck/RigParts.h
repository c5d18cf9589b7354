#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/graphics/Renderers.h"
#include "engine/physics/Collider.h"

namespace gameplay {

class Vehicle2D;

/// An antenna that points at a weight on a spring, and so whips about.
class LookAt final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Awake() override;

private:
    void FixedUpdate() override;
    void Update() override;

    bool findAntenna = true;
    /// Makes its own rest point and weight, one unit above it.
    bool automaticHelpers = false;
    engine::Ref<engine::Object> standByTarget;
    engine::Ref<engine::Object> target;
    engine::Ref<engine::Object> antenna;
    float Drag = 2.5F;
    float SpringForce = 80;
    /// The direction, in the antenna's own space, that points at the target.
    engine::Vec2 lookAtAxis{1, 0};
    engine::Ref<engine::RigidBody> targetRB;
};

/// Slides a two-wheeler's front fork with its suspension.
class BikeFork final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Start() override { forkOffset = fork->LocalPosition() - suspension->LocalPosition(); }

private:
    void Update() override { fork->SetLocalPosition(suspension->LocalPosition() + forkOffset); }

    engine::Ref<engine::Object> fork;
    engine::Ref<engine::Object> suspension;
    engine::Vec3 forkOffset{0};
};

/// Swings a two-wheeler's back fork to point at its suspension.
class BikeBackFork final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void Update() override;

    engine::Ref<engine::Object> fork;
    engine::Ref<engine::Object> suspension;
};

/// Remembers which vehicle its object belongs to.
class BikeFollowObject final : public engine::Component {
public:
    void SetVehicle(engine::Object& value) { vehicle = value; }

private:
    engine::Ref<engine::Object> vehicle;
};

/// Says in a debug build what its body touches.
class BodyCar final : public engine::Component {
public:
    void OnCollisionEnter(const engine::Collision& collision) override;
};

/// Counts what a truck is made of, for tooling. What hangs directly under its service node is not drawn as
/// part of the model, and is left out of all but the colliders and animations.
class Vehicle2DModelStats {
public:
    explicit Vehicle2DModelStats(Vehicle2D& vehicle) : _vehicle(vehicle) {}

    std::vector<engine::Collider*> colliders() const;
    std::vector<engine::Animator*> animations() const;
    std::vector<engine::Renderer*> renderers() const;
    /// These three list each only once.
    std::vector<const engine::Mesh*> meshes() const;
    std::vector<const engine::Material*> materials() const;
    std::vector<engine::Sprite> textures() const;
    std::size_t verts() const;
    /// Indices: three for each triangle.
    std::size_t tris() const;

private:
    std::vector<const engine::Mesh*> EveryMesh() const;

    Vehicle2D& _vehicle;
};

}  // namespace gameplay
