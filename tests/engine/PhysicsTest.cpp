/*
 * Checks contacts, moved bodies, overlap queries and smooth motion by running whole scenes for a
 * while. Most cases start from DropBall, which hangs a ball over level ground and returns the
 * ContactCounter attached to it; the case then lets frames pass and reads the counts or asks
 * Physics what lies in a circle. Time has to pass between an action and its check wherever the
 * effect comes from the simulation, such as the fall or the start and end of a contact.
 */
#include "engine/physics/Physics.h"
#include "support/GameTest.h"

namespace engine {
namespace {

// Counts the contacts that its object begins and ends, and keeps the speed of the latest one to
// begin.
struct ContactCounter : Component {
    void OnCollisionEnter(const Collision& collision) override {
        ++began;
        speed = collision.relativeSpeed;
        // Comes last because the action may destroy the object that holds this component, after
        // which its fields must not be touched.
        onContact();
    }
    void OnCollisionExit(const Collision& /*collision*/) override { ++ended; }

    int began = 0;
    int ended = 0;
    float speed = 0;
    Action onContact;
};

class PhysicsTest : public GameTest {
protected:
    /// A ball whose underside is 1.5 above level ground of many segments.
    ContactCounter& DropBall() {
        LaunchBare(R"([
            {"template": "level/Ground", "components": {"TerrainPath":
                {"path": [[-5, 0], [100, 0]], "edge": "worlds/meadow/edge", "soil": "worlds/meadow/soil"}}},
            {"name": "Ball", "layer": 11, "position": [0, 2], "components": {"RigidBody": {}, "CircleCollider": {}}}])");
        // The counter is added while the ball still hangs in the air, so it sees the first landing
        // too.
        return Find("Ball").Add<ContactCounter>();
    }

    // Looks the ball up by name at each call, so it also finds one that hangs from another object.
    static RigidBody& Ball() { return Find("Ball").Require<RigidBody>(); }
};

TEST_F(PhysicsTest, RollingOverManySegmentsIsOneContactWithTheSpeedOfTheFall) {
    const auto& contacts = DropBall();
    Seconds(1);
    // The ball has landed and come to rest. Rolling more than 20 units crosses many segments, none
    // of which may count as a new contact.
    Ball().SetVelocity({10, 0});
    Seconds(4);
    EXPECT_GT(Find("Ball").Position().x, 20);
    EXPECT_EQ(contacts.began, 1);
    EXPECT_EQ(contacts.ended, 0);
    // The speed is that of the landing; had rolling at 10 begun another contact, it would have
    // replaced this value.
    EXPECT_NEAR(contacts.speed, 6, 0.3);

    // Lifting the ball clear of the ground ends the one contact.
    Find("Ball").SetPosition(Vec2{0, 9});
    Frames(2);
    EXPECT_EQ(contacts.ended, 1);
}

TEST_F(PhysicsTest, ABodyFollowsItsObjectWhenTheGameMovesItOrWhatItHangsFrom) {
    LaunchBare(R"([
        {"template": "level/Ground", "components": {"TerrainPath":
            {"path": [[-5, 0], [100, 0]], "edge": "worlds/meadow/edge", "soil": "worlds/meadow/soil"}}},
        {"name": "Holder", "children": [
            {"name": "Ball", "layer": 11, "position": [0, 2], "components": {"RigidBody": {}, "CircleCollider": {}}}]}])");
    Object& ball = *Find("Holder").Find("Ball");
    // Asks the physics world, not the object: a small circle at the height of the resting ball's
    // centre finds the collider only if the body is there as well.
    const auto bodyIsAt = [&](float x) {
        return std::ranges::count(Physics::OverlapCircle({x, 0.5F}, 0.1F), ball.Get<Collider>()) == 1;
    };
    Seconds(1);
    ASSERT_TRUE(bodyIsAt(0));

    Find("Holder").SetPosition(Vec2{30, 0});
    Frames();
    EXPECT_TRUE(bodyIsAt(30));
    // The position is relative to the holder at 30, so the ball is at 40 in the world.
    ball.SetLocalPosition(Vec2{10, 0.5});
    Frames();
    EXPECT_TRUE(bodyIsAt(40));
    // The push is straight up, so x must stay at 40; a body that remembered its old place would
    // pull the object back.
    Ball().SetVelocity({0, 1});
    Seconds(1);
    EXPECT_NEAR(ball.Position().x, 40, 0.05);
}

TEST_F(PhysicsTest, AnOverlapListsEachColliderOnceAndOnlyThoseWanted) {
    DropBall();
    Seconds(1);
    Collider* ground = Find("Ground").Get<Collider>();
    Collider* ball = Find("Ball").Get<Collider>();
    const auto all = Physics::OverlapCircle({0, 0.5F}, 3);
    // The ground consists of many segments, several of them inside the circle, yet it is one
    // collider and is listed once.
    EXPECT_EQ(std::ranges::count(all, ground), 1);
    EXPECT_EQ(std::ranges::count(all, ball), 1);
    EXPECT_EQ(all.size(), 2U);
    // The filter keeps colliders that have a body. The ground has none, which leaves the ball.
    const auto bodies = Physics::OverlapCircle(
        {0, 0.5F}, 3, {}, [](const Collider& collider) { return collider.Body() != nullptr; });
    EXPECT_EQ(bodies, std::vector<Collider*>{ball});
}

TEST_F(PhysicsTest, AnOverlapInAnyOrderFindsWhatTheOrderedOneFinds) {
    LaunchBare(R"([
        {"template": "level/Ground", "components": {"TerrainPath":
            {"path": [[-5, 0], [100, 0]], "edge": "worlds/meadow/edge", "soil": "worlds/meadow/soil"}}},
        {"name": "Ball", "layer": 11, "position": [0, 2], "components": {"RigidBody": {}, "CircleCollider": {}}},
        {"name": "Crate", "layer": 11, "position": [2, 0.5], "components": {"BoxCollider": {}}},
        {"name": "Sensor", "layer": 13, "position": [-2, 1], "components": {"CircleCollider": {"isTrigger": true}}}])");
    Seconds(1);
    Object& ball = Find("Ball");
    const auto sameAsOrdered = [](Vec2 center, float radius, LayerMask mask) {
        const auto any = [](const Collider& /*collider*/) { return true; };
        auto ordered = Physics::OverlapCircle(center, radius, mask, any);
        auto unordered = Physics::OverlapCircleInAnyOrder(center, radius, mask, any);
        // Neither list is compared in its own order, so both are sorted by address first.
        std::ranges::sort(ordered);
        std::ranges::sort(unordered);
        return ordered == unordered;
    };
    const auto props = LayerMask::Of(11);
    const auto checkAll = [&](std::size_t found) {
        // The circles take in the whole group, the surroundings of the crate, and an empty spot
        // where both lists must be empty.
        for (const auto& [center, radius] : {std::pair{Vec2{0, 0.5F}, 3.0F}, {{2, 0}, 0.4F}, {{-9, 9}, 1}}) {
            EXPECT_TRUE(sameAsOrdered(center, radius, {})) << center.x << ", " << center.y;
            EXPECT_TRUE(sameAsOrdered(center, radius, props)) << center.x << ", " << center.y;
        }
        // Passing no filter accepts whatever the mask lets through. Ball and crate are on layer
        // 11, the sensor on 13, so the count starts at 2.
        EXPECT_EQ(Physics::OverlapCircleInAnyOrder({0, 0.5F}, 3, props, nullptr).size(), found);
    };
    checkAll(2);

    // The lists follow a change of layer, a collider turned off and one destroyed.
    Find("Crate").SetLayer(13);
    // No frame passes between these changes and the checks, so a new layer or a switched-off
    // object must take effect at once.
    checkAll(1);
    Find("Crate").SetLayer(11);
    ball.SetActive(false);
    checkAll(1);
    ball.SetActive(true);
    Find("Crate").DestroyNow();
    Frames();
    checkAll(1);
}

TEST_F(PhysicsTest, AContactMayDestroyWhatItTouches) {
    // Both partners of the contact are destroyed from inside its own callback, while the physics
    // is still reporting it.
    DropBall().onContact = [] {
        Find("Ground").DestroyNow();
        Find("Ball").DestroyNow();
    };
    Seconds(2);
    EXPECT_TRUE(Physics::OverlapCircle({0, 0}, 5).empty());
}

TEST_F(PhysicsTest, ObjectsMoveEvenlyBetweenSteps) {
    // Has to be set before the launch. At 144 frames a second a speed of 14.4 gives 14.4 / 144 =
    // 0.1 units a frame.
    frameSeconds = 1.0 / 144;
    DropBall();
    // Without gravity the ball keeps its height and meets no ground that could slow it.
    Ball().SetGravityScale(0);
    Ball().SetVelocity({14.4F, 0});
    Frames(10);
    for (int frame = 0; frame < 20; ++frame) {
        const float before = Find("Ball").Position().x;
        Frames();
        // If the object moved only when the physics takes a step, some frames would show no
        // movement and others too much.
        EXPECT_NEAR(Find("Ball").Position().x - before, 0.1, 1e-3);
    }
}

}  // namespace
}  // namespace engine
