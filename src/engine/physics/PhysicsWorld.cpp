/*
 * Runs the Box2D world within the application's phases and passes poses and contacts between it
 * and the objects. A step takes over objects that were moved from outside, advances Box2D, places
 * the objects of moving bodies and then reports contacts. Contact callbacks merely count touches
 * in `pairs` and note the pair in `changed`; components are told after the step, when Box2D is no
 * longer locked. `moving`, rebuilt by each step that runs, also serves the placing before and
 * after the steps of a frame.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/physics/WheelJoint.h"

namespace engine {
namespace {

constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;

struct PhysicsSettings {
    void Describe(Fields& fields) {
        fields.Required("gravity", gravity);
        fields.Required("layers", layers);
        fields.Required("meet", meet);
    }

    Vec2 gravity{0};
    std::map<std::string, int, std::less<>> layers;
    /// Either way round.
    std::map<std::string, std::vector<std::string>> meet;
};

}  // namespace

// Box2D keeps these pointers and the phase callbacks capture `this`, so the object must stay at
// its address while they are in use.
PhysicsWorld::PhysicsWorld() {
    LoadSettings();
    world.SetContactListener(this);
    world.SetContactFilter(this);
    world.SetDestructionListener(this);
    // Nothing moves further in a step than half of the smallest prop.
    world.SetContinuousPhysics(false);

    Application& application = Application::Current();
    // Undoes the interpolated poses of the last frame. This also brings a body that is about to
    // drop out of `moving` to its final pose.
    application.OnPhase(Phase::Input, [this] { PlaceObjects(1); });
    application.OnPhase(Phase::Physics, [this] { Step(); });
    application.OnPhase(Phase::Interpolate, [this] { PlaceObjects(Time::StepFraction()); });
}

void PhysicsWorld::LoadSettings() {
    const Document document = Resources::Load("settings/physics.json");
    PhysicsSettings settings;
    Read(Value(document), settings);
    world.SetGravity(ToBox2D(settings.gravity));
    layers = settings.layers;

    const auto numberOf = [&](const std::string& name) {
        if (!layers.contains(name)) Value(document).Fail("there is no layer \"" + name + "\"");
        return layers[name];
    };
    // A new mask holds every layer, so without this all layers would meet.
    meets.fill({0});
    for (const auto& [name, others] : settings.meet) {
        for (const std::string& other : others) {
            // Stored both ways because `ShouldCollide` looks up just one side. If layer 1 meets
            // layer 2, `meets[1]` gains bit value 4 and `meets[2]` gains 2.
            meets.at(numberOf(name)).bits |= LayerMask::Of(numberOf(other)).bits;
            meets.at(numberOf(other)).bits |= LayerMask::Of(numberOf(name)).bits;
        }
    }
}

void PhysicsWorld::FollowObjects() {
    for (RigidBody* body : bodies) {
        if (!body->IsMarked()) body->FollowObject();
    }
    // Going backwards visits the rest correctly even if `Reattach` takes the collider off the list
    // and appends it again.
    for (std::size_t i = still.size(); i-- > 0;) {
        if (still[i]->poseVersion != still[i]->Owner().PoseVersion()) still[i]->Reattach();
    }
}

void PhysicsWorld::Step() {
    // Without bodies a step is still needed while `changed` holds contacts to report.
    if (bodies.empty() && changed.empty()) return;
    FollowObjects();
    world.Step(Time::FixedStep, VelocityIterations, PositionIterations);

    moving.clear();
    for (RigidBody* body : bodies) {
        const RigidBody::Pose now{FromBox2D(body->body->GetPosition()), body->body->GetAngle()};
        const bool moved = now.position != body->current.position || now.angle != body->current.angle;
        // Done for resting bodies too, so that their two poses become equal.
        body->previous = std::exchange(body->current, now);
        // A body that came to rest in this very step has still moved, and so is placed once more.
        if (!moved && (body->kinematic || !body->body->IsAwake())) continue;
        body->LimitSpin();
        moving.push_back(body);
    }
    // The step moved no object, so all that the game had moved were followed above.
    PlaceFollowed(1);
    // Comes after the placing, so that components see the objects where the step left them.
    ReportContacts();
}

void PhysicsWorld::PlaceObjects(float fraction) {
    // All are followed before any is placed, since placing a parent also moves the objects of the bodies
    // below it.
    for (RigidBody* body : moving) {
        if (!body->IsMarked()) body->FollowObject();
    }
    PlaceFollowed(fraction);
}

// At fraction 0.25 a body that went from x = 2 to x = 3 is shown at 2.25. Box2D's angles run on
// past a full turn, so a plain `Lerp` does not turn the wrong way.
void PhysicsWorld::PlaceFollowed(float fraction) {
    // All are placed before any is marked, for the same reason.
    for (RigidBody* body : moving) {
        body->Owner().SetWorldPose(Lerp(body->previous.position, body->current.position, fraction),
                                   Degrees(Lerp(body->previous.angle, body->current.angle, fraction)));
    }
    // Without the mark, `IsMarked` would take this placing for a move by the game, and the body
    // would be teleported to a pose between steps.
    for (RigidBody* body : moving) body->MarkPlaced();
}

PhysicsWorld::Pair& PhysicsWorld::Touch(b2Contact& contact) {
    Collider* a = &ColliderOf(*contact.GetFixtureA());
    Collider* b = &ColliderOf(*contact.GetFixtureB());
    // Box2D may name the two in either order; sorting the addresses gives one key for both.
    const PairKey key = std::less<>()(a, b) ? PairKey{a, b} : PairKey{b, a};
    changed.push_back(key);
    Pair& pair = pairs[key];
    // Fills a new entry, or renews an idle one that has lost a collider, whose address may by now
    // belong to another.
    if (pair.touching == 0 && !(pair.a && pair.b)) pair = {a, b};
    return pair;
}

void PhysicsWorld::BeginContact(b2Contact* contact) {
    Pair& pair = Touch(*contact);
    if (pair.touching++ > 0) return;
    // Box2D calls this before it solves the contact, so these are the speeds before the impact.
    // Velocities (3, 0) and (0, -4) give 5.
    pair.relativeSpeed = (contact->GetFixtureA()->GetBody()->GetLinearVelocity() -
                          contact->GetFixtureB()->GetBody()->GetLinearVelocity())
                             .Length();
}

void PhysicsWorld::ReportContacts() {
    // A report may end further contacts, and so add to the list.
    for (std::size_t i = 0; i < changed.size(); ++i) {
        const auto entry = pairs.find(changed[i]);
        // A pair can be listed several times in a step; its first turn may have erased it.
        if (entry == pairs.end()) continue;
        // A copy, since the entry may be erased, and keeps the old `reported` to compare with. A
        // contact that began and ended within one step has 0 touches and was never reported, so
        // nothing is told.
        const Pair pair = entry->second;
        const bool touching = entry->second.reported = pair.touching > 0;
        if (!touching) pairs.erase(entry);
        if (touching != pair.reported) Report(pair, touching);
    }
    changed.clear();
}

void PhysicsWorld::Report(const Pair& pair, bool began) {
    const auto tell = [&](const Object& object, const Ref<Collider>& own, const Ref<Collider>& other) {
        // A component may destroy a collider or change the list of components, so the size and
        // both references are checked anew each time.
        for (std::size_t i = 0; i < object.Components().size() && own && other; ++i) {
            Component& component = *object.Components()[i];
            if (!component.IsLive()) continue;
            Guarded([&] {
                if (own->isTrigger || other->isTrigger) {
                    if (began) component.OnTriggerEnter(*other);
                } else if (began) {
                    component.OnCollisionEnter({*own, *other, pair.relativeSpeed});
                } else {
                    component.OnCollisionExit({*own, *other});
                }
            });
        }
    };
    for (const auto& [own, other] : {std::pair{pair.a, pair.b}, std::pair{pair.b, pair.a}}) {
        if (own) tell(own->Owner(), own, other);
        // A body on the collider's own object was told by the line above.
        if (own && own->Body() && &own->Body()->Owner() != &own->Owner())
            tell(own->Body()->Owner(), own, other);
    }
}

bool PhysicsWorld::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    return meets.at(ColliderOf(*a).Owner().Layer()).Has(ColliderOf(*b).Owner().Layer());
}

// Box2D calls this for a joint that it destroys along with a body. Clearing the pointer keeps the
// `WheelJoint` from using a freed joint.
void PhysicsWorld::SayGoodbye(b2Joint* joint) {
    reinterpret_cast<WheelJoint*>(joint->GetUserData().pointer)->joint = nullptr;
}

}  // namespace engine
