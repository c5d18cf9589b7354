#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include <box2d/box2d.h>

#include "engine/physics/Physics.h"

namespace engine {

inline b2Vec2 ToBox2D(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromBox2D(b2Vec2 v) { return {v.x, v.y}; }

inline Collider& ColliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);
}

/// Steps Box2D, and keeps bodies and objects together. Objects show their bodies' true poses from the start
/// of a frame through its physics steps, and poses between the last two steps from `Update` on.
class PhysicsWorld final : b2ContactListener, b2ContactFilter, b2DestructionListener {
public:
    PhysicsWorld();

    /// Catches up with objects that the game has moved.
    void FollowObjects();

    b2World world{{0, 0}};
    std::map<std::string, int, std::less<>> layers;
    /// In the order of waking, so parents come first.
    std::vector<RigidBody*> bodies;
    std::vector<RigidBody*> moving;
    std::vector<Collider*> still;
    /// Those with a fixture, by the layer of their object.
    std::array<std::vector<Collider*>, Object::LayerCount> onLayer;

private:
    /// Box2D reports each ground segment by itself; this counts them for one pair of colliders.
    struct Pair {
        Ref<Collider> a, b;
        int touching = 0;
        bool reported = false;
        float relativeSpeed = 0;
    };
    using PairKey = std::pair<const Collider*, const Collider*>;

    void LoadSettings();
    void Step();
    /// Shows the moving bodies' poses at that fraction of the last step.
    void PlaceObjects(float fraction);
    /// The same once no object of a moving body has been moved since it was last followed or placed.
    void PlaceFollowed(float fraction);
    void ReportContacts();
    static void Report(const Pair& pair, bool began);
    Pair& Touch(b2Contact& contact);

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override { --Touch(*contact).touching; }
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* /*fixture*/) override {}

    std::array<LayerMask, Object::LayerCount> meets;
    std::map<PairKey, Pair> pairs;
    std::vector<PairKey> changed;
};

}  // namespace engine
