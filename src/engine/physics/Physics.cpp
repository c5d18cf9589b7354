/*
 * Answers ray and circle queries about colliders, and turns layer names into masks. A ray goes to
 * Box2D with a callback that keeps shortening it. Both circle queries first call `FollowObjects`,
 * so that they see objects moved since the last step, then compare boxes, and at last exact
 * shapes. They differ in where candidates come from: Box2D's tree, or the world's own lists by
 * layer.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Service.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// Box2D reports fixtures in no set order. Returning the fraction cuts the ray off at that hit, so
// a later report can only be nearer and may overwrite `hit`.
struct NearestHit : b2RayCastCallback {
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        Collider& collider = ColliderOf(*fixture);
        if (collider.IsTrigger() || !mask.Has(collider.Owner().Layer())) return -1;  // passes through
        // `distance` holds a fraction of the ray here; `Raycast` turns it into a length.
        hit = {&collider, FromBox2D(point), FromBox2D(normal), fraction};
        return fraction;
    }

    LayerMask mask;
    std::optional<RayHit> hit;
};

// A cheap first test. Box2D's boxes may be larger than the shapes in them, so true means no more
// than that `Touches` is worth asking.
bool Near(const b2Fixture& fixture, const b2AABB& box) {
    // Asked once: a look over a layer asks this of each of its colliders.
    const int parts = fixture.GetShape()->GetChildCount();
    for (int part = 0; part < parts; ++part) {
        if (b2TestOverlap(fixture.GetAABB(part), box)) return true;
    }
    return false;
}

/// Whether the exact shapes of a fixture and a circle overlap; `box` holds the circle.
bool Touches(const b2Fixture& fixture, const b2CircleShape& circle, const b2AABB& box) {
    // The circle's centre is already in world space, so its own transform must change nothing.
    const b2Transform identity({0, 0}, b2Rot(0));
    for (int part = 0; part < fixture.GetShape()->GetChildCount(); ++part) {
        if (!b2TestOverlap(fixture.GetAABB(part), box)) continue;
        if (b2TestOverlap(&circle, 0, fixture.GetShape(), part, identity, fixture.GetBody()->GetTransform()))
            return true;
    }
    return false;
}

struct Overlaps : b2QueryCallback {
    bool ReportFixture(b2Fixture* fixture) override {
        Collider& collider = ColliderOf(*fixture);
        // True tells Box2D to go on with the query; false would end it and lose the remaining
        // colliders.
        if (!mask.Has(collider.Owner().Layer())) return true;
        // A chain is reported once for each of its segments near the circle.
        const int parts = fixture->GetShape()->GetChildCount();
        if (parts > 1) {
            if (std::ranges::count(tested, &collider) > 0) return true;
            // Noted before `wanted` is asked, so a chain that is refused or does not touch is not
            // tried again for its next segment.
            tested.push_back(&collider);
        }
        if (wanted && !(*wanted)(collider)) return true;
        if (Touches(*fixture, circle, box)) found.push_back(&collider);
        return true;
    }

    LayerMask mask;
    const std::function<bool(const Collider&)>* wanted = nullptr;
    b2CircleShape circle;
    b2AABB box{};
    std::vector<Collider*> tested;
    std::vector<Collider*> found;
};

}  // namespace

// The mask is emptied first because a new one holds every layer. An empty list therefore matches
// nothing, and layers 1 and 3 give bits 2 + 8 = 10.
void Read(const Value& value, LayerMask& out) {
    const auto& layers = Service<PhysicsWorld>().layers;
    out.bits = 0;
    for (std::size_t i = 0; i < value.Size(); ++i) {
        const std::string& name = value.Item(i).String();
        if (!layers.contains(name)) value.Fail("there is no layer \"" + name + "\"");
        out.bits |= LayerMask::Of(layers.at(name)).bits;
    }
}

int Physics::LayerNamed(std::string_view name) {
    return Service<PhysicsWorld>().layers.at(std::string(name));
}

// `direction` may have any length but zero. With (3, 4) and a length of 10 the ray ends at
// `origin` + (6, 8), and a hit at fraction 0.25 has a distance of 2.5.
std::optional<RayHit> Physics::Raycast(Vec2 origin, Vec2 direction, float length, LayerMask mask) {
    constexpr float Shortest = 1e-3F;
    // Box2D asserts that a ray has some length, and a zero direction would divide by zero below.
    if (length < Shortest || Length(direction) == 0) return std::nullopt;
    NearestHit nearest;
    nearest.mask = mask;
    Service<PhysicsWorld>().world.RayCast(&nearest, ToBox2D(origin),
                                          ToBox2D(origin + direction * (length / Length(direction))));
    if (nearest.hit) nearest.hit->distance *= length;
    return nearest.hit;
}

std::vector<Collider*> Physics::OverlapCircle(Vec2 center, float radius, LayerMask mask) {
    return OverlapCircle(center, radius, mask, nullptr);
}

std::vector<Collider*> Physics::OverlapCircle(Vec2 center, float radius, LayerMask mask,
                                              const std::function<bool(const Collider&)>& wanted) {
    auto& physics = Service<PhysicsWorld>();
    physics.FollowObjects();
    Overlaps overlaps;
    overlaps.mask = mask;
    // An empty function leaves the pointer null, which accepts every collider.
    if (wanted) overlaps.wanted = &wanted;
    overlaps.circle.m_p = ToBox2D(center);
    overlaps.circle.m_radius = radius;
    overlaps.box = {ToBox2D(center - radius), ToBox2D(center + radius)};
    physics.world.QueryAABB(&overlaps, overlaps.box);
    return overlaps.found;
}

std::vector<Collider*> Physics::OverlapCircleInAnyOrder(Vec2 center, float radius, LayerMask mask,
                                                        const std::function<bool(const Collider&)>& wanted) {
    auto& physics = Service<PhysicsWorld>();
    physics.FollowObjects();
    b2CircleShape circle;
    circle.m_p = ToBox2D(center);
    circle.m_radius = radius;
    const b2AABB box{ToBox2D(center - radius), ToBox2D(center + radius)};
    std::vector<Collider*> found;
    for (int layer = 0; layer < Object::LayerCount; ++layer) {
        if (!mask.Has(layer)) continue;
        // This walks the world's own list, so `wanted` must not add or remove colliders on these
        // layers.
        for (Collider* collider : physics.onLayer.at(layer)) {
            // `wanted` costs more than comparing boxes, so only those near the circle are asked.
            const b2Fixture& fixture = *collider->fixture;
            if (!Near(fixture, box) || (wanted && !wanted(*collider))) continue;
            if (Touches(fixture, circle, box)) found.push_back(collider);
        }
    }
    return found;
}

}  // namespace engine
