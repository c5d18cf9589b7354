/*
 * Gives objects their Box2D fixtures. Reattach first detaches, then picks the body of the nearest
 * RigidBody at or above the owner, or creates a still body, and calls Build with the transform
 * into that body's space. Build ends in AddFixture unless the shape is too small, so a Collider
 * can have a body and no fixture. The fixture and the entry in the world's onLayer lists are added
 * and removed together.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Service.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

/// Box2D cannot make a polygon of what is, or is scaled to, less than this across.
constexpr float Thinnest = 0.02F;

}  // namespace

void Collider::Describe(Fields& fields) {
    fields("isTrigger", isTrigger);
    fields("friction", friction);
    fields("bounciness", bounciness);
}

void Collider::OnLayerChanged() {
    if (!fixture) return;
    fixture->Refilter();
    // Takes the collider off the list of its old layer, then enters it under the owner's new one.
    List(false);
    List(true);
}

void Collider::List(bool listed) {
    auto& onLayer = Service<PhysicsWorld>().onLayer;
    if (!listed) {
        // Uses the remembered layer, as the owner's may have changed since.
        std::erase(onLayer.at(listedLayer), this);
        return;
    }
    listedLayer = Owner().Layer();
    onLayer.at(listedLayer).push_back(this);
}

bool Collider::Contains(Vec2 point) {
    return std::ranges::count(Physics::OverlapPoint(point, LayerMask::Of(Owner().Layer())), this) > 0;
}

void Collider::Detach() {
    if (!body) return;
    auto& physics = Service<PhysicsWorld>();
    if (fixture) {
        // Whatever rested on it must notice that it is gone.
        for (b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next) {
            // Has to run before DestroyFixture, which removes the contacts. The list is that of
            // the whole body, so what touches its other fixtures wakes too.
            if (edge->contact->IsTouching()) edge->other->SetAwake(true);
        }
        body->DestroyFixture(std::exchange(fixture, nullptr));
        List(false);
    }
    // A still body belongs to this collider alone; a carrier's body is left in place.
    if (standsStill) {
        physics.world.DestroyBody(body);
        std::erase(physics.still, this);
    }
    body = nullptr;
    if (const auto carrier = std::exchange(rigidBody, nullptr)) carrier->ApplySettings();
}

void Collider::Reattach() {
    Detach();
    if (!IsLive() || !Owner().IsActiveInHierarchy()) return;
    // Stops at the nearest RigidBody that has a body, and passes over those without one.
    for (const Object* object = &Owner(); object && !rigidBody; object = object->Parent()) {
        if (auto* candidate = object->Get<RigidBody>(); candidate && candidate->body) rigidBody = candidate;
    }

    standsStill = !rigidBody;
    if (standsStill) {
        auto& physics = Service<PhysicsWorld>();
        const b2BodyDef atOrigin;
        body = physics.world.CreateBody(&atOrigin);
        physics.still.push_back(this);
        // The body stays at the origin and the shape holds world coordinates, so this notes which
        // pose was built in.
        poseVersion = Owner().PoseVersion();
        Build(Owner().LocalToWorld());
    } else {
        const Object& carrier = rigidBody->Owner();
        body = rigidBody->body;
        // The carrier's pose leaves out its scale, so scale ends up in the shape. With the carrier
        // at (10, 0) and the owner at (12, 0) scaled by 2, all unrotated, the point (1, 0) lands
        // at (4, 0) in the body.
        Build(Affine::Pose(carrier.Position(), carrier.Rotation()).Inverse() * Owner().LocalToWorld());
        rigidBody->ApplySettings();
    }
}

void Collider::AddFixture(const b2Shape& shape) {
    b2FixtureDef definition;
    definition.shape = &shape;
    definition.isSensor = isTrigger;
    definition.friction = friction;
    definition.restitution = bounciness;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    // Box2D clones the shape, so callers may pass a local one.
    fixture = body->CreateFixture(&definition);
    List(true);
}

void Collider::AddPolygon(const std::vector<Vec2>& corners, const Affine& toBody) {
    std::vector<b2Vec2> placed;
    placed.reserve(corners.size());
    for (const Vec2 corner : corners) placed.push_back(ToBox2D(toBody.Point(corner)));
    const b2Vec2 side = placed[1] - placed[0];
    const auto standsOff = [&](b2Vec2 corner) {
        // The cross product is the distance from the first side's line times the side's length,
        // which saves a division. With a side of 2, a corner 0.01 off gives 0.02, not above 0.04,
        // and counts as lying on the line.
        return std::abs(b2Cross(side, corner - placed[0])) > Thinnest * side.Length();
    };
    if (side.Length() < Thinnest || std::ranges::none_of(placed, standsOff)) return;

    b2PolygonShape shape;
    shape.Set(placed.data(), static_cast<int>(placed.size()));
    AddFixture(shape);
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("center", center);
    fields("size", size);
}

void BoxCollider::SetBox(Vec2 newCenter, Vec2 newSize) {
    center = newCenter;
    size = newSize;
    Reattach();
}

void BoxCollider::Build(const Affine& toBody) {
    // Corners at plus and minus 1 are scaled by half the size: a size of (4, 2) around (1, 0)
    // spans (-1, -1) to (3, 1).
    AddPolygon({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}, toBody * Affine::Pose(center, 0, size / 2.0F));
}

void CircleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("center", center);
    fields("radius", radius);
}

void CircleCollider::SetRadius(float value) {
    radius = value;
    Reattach();
}

void CircleCollider::Build(const Affine& toBody) {
    b2CircleShape shape;
    shape.m_p = ToBox2D(toBody.Point(center));
    // A circle cannot become an ellipse, so the scale along x alone sets the radius: 0.5 scaled by
    // (3, 1) gives 1.5.
    shape.m_radius = radius * Length(toBody.x);
    if (shape.m_radius >= Thinnest) AddFixture(shape);
}

void Read(const Value& value, PolygonCollider::Corners& out) {
    // The cast selects the overload for plain vectors; without it this function would call itself.
    Read(value, static_cast<std::vector<Vec2>&>(out));
    if (out.size() < 3 || out.size() > b2_maxPolygonVertices) value.Fail("expected three to eight points");
}

void PolygonCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Required("points", points);
}

void ChainCollider::SetPoints(std::vector<Vec2> value) {
    points = std::move(value);
    Reattach();
}

void ChainCollider::Build(const Affine& toBody) {
    if (points.size() < 2) return;
    std::vector<b2Vec2> line;  // Box2D's chains are solid on their right-hand side
    // Going backwards makes the line solid on the left of the given order: from (0, 0) to (5, 0),
    // that is the upper side.
    for (auto point = points.rbegin(); point != points.rend(); ++point)
        line.push_back(ToBox2D(toBody.Point(*point)));
    b2ChainShape shape;
    // The two extra points carry the end segments straight on: an end at (5, 0) after (3, 0) gives
    // (7, 0).
    shape.CreateChain(line.data(), static_cast<int>(line.size()), 2.0F * line[0] - line[1],
                      2.0F * line.back() - line[line.size() - 2]);
    AddFixture(shape);
}

}  // namespace engine
