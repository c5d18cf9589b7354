#pragma once

#include <vector>

#include "engine/physics/RigidBody.h"

class b2Fixture;
class b2Shape;

namespace engine {

/// A shape on the nearest rigid body at or above its object; without one it stands still. Contacts are
/// reported to the components of its object, and of its body's.
class Collider : public Component {
public:
    void Describe(Fields& fields) override;
    int Order() const override { return -790; }
    void OnEnable() override { Reattach(); }
    void OnDisable() override { Detach(); }
    void OnLayerChanged() override;

    bool HasTag(std::string_view tag) const { return Owner().HasTag(tag); }
    bool IsTrigger() const { return isTrigger; }
    /// Null for one that stands still.
    RigidBody* Body() const { return rigidBody.Get(); }
    bool Contains(Vec2 point);

protected:
    /// After a change of shape.
    void Reattach();
    void AddFixture(const b2Shape& shape);
    void AddPolygon(const std::vector<Vec2>& corners, const Affine& toBody);

private:
    friend class Physics;
    friend class PhysicsWorld;
    friend class RigidBody;

    /// `toBody` maps the object's space into the body's.
    virtual void Build(const Affine& toBody) = 0;
    void Detach();
    void List(bool listed);

    bool isTrigger = false;
    float friction = 0.6F;
    float bounciness = 0;

    Ref<RigidBody> rigidBody;
    b2Body* body = nullptr;
    b2Fixture* fixture = nullptr;
    bool standsStill = false;
    std::uint32_t poseVersion = 0;
    /// The layer under which PhysicsWorld lists it while it has a fixture.
    int listedLayer = 0;
};

/// The start or end of the contact of two colliders, however many points of them touch.
struct Collision {
    Collider& own;
    Collider& other;
    /// Between the two bodies just before they met.
    float relativeSpeed = 0;
};

class BoxCollider final : public Collider {
public:
    void Describe(Fields& fields) override;
    void SetBox(Vec2 newCenter, Vec2 newSize);
    /// In the world.
    Rect Bounds() const {
        return Owner().LocalToWorld().Bounds(Rect::Between(center - size / 2.0F, center + size / 2.0F));
    }

private:
    void Build(const Affine& toBody) override;

    Vec2 center{0};
    Vec2 size{1};
};

class CircleCollider final : public Collider {
public:
    void Describe(Fields& fields) override;
    void SetRadius(float value);

private:
    void Build(const Affine& toBody) override;

    Vec2 center{0};
    float radius = 0.5F;
};

/// The convex hull of three to eight points.
class PolygonCollider final : public Collider {
public:
    void Describe(Fields& fields) override;

private:
    struct Corners : std::vector<Vec2> {};
    friend void Read(const Value& value, Corners& out);

    void Build(const Affine& toBody) override { AddPolygon(points, toBody); }

    Corners points;
};

/// A smooth line from left to right that is solid from above.
class ChainCollider final : public Collider {
public:
    void SetPoints(std::vector<Vec2> value);

private:
    void Build(const Affine& toBody) override;

    std::vector<Vec2> points;
};

}  // namespace engine
