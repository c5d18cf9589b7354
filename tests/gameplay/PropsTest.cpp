/*
 * Places props on a flat level, then drives the truck along it or hurls loose bodies at them, and
 * checks the points, positions and objects that are left. A prop is laid out by its template name
 * with a distance and sometimes a height, but is looked up afterwards by the name of its object,
 * so "IceBlock" is found as "Ice block". Points add up over a whole test, so later checks include
 * what earlier hits scored.
 */
#include "FlatLevelTest.h"
#include "engine/assets/Resources.h"
#include "engine/core/Time.h"
#include "gameplay/Layers.h"
#include "gameplay/props/Obstacles.h"

namespace gameplay {
namespace {

using engine::Object;
using engine::RigidBody;
using engine::Vec2;

class PropsTest : public FlatLevelTest {
protected:
    // Relies on the physical body being the prop's first child; a template with another child in
    // front would break the tests that move or measure bodies.
    static Object& BodyOf(std::string_view prop) { return Find(prop).Child(0); }
    static void Throw(Object& object, Vec2 velocity) { object.Require<RigidBody>().SetVelocity(velocity); }
};

TEST_F(PropsTest, NoPropScoresByItselfOrStopsTheTruck) {
    Launch();
    const auto files = engine::Resources::List("templates/props");
    ASSERT_FALSE(files.empty());
    // The list comes from the template folder itself, so a newly added prop is driven over without
    // a change here.
    for (const std::filesystem::path file : files) {
        SCOPED_TRACE(file.string());
        Start({{file.stem(), 25}});
        EXPECT_EQ(Level().Points(), 0);
        const double start = engine::Time::Now();
        ASSERT_TRUE(DriveTo(60));
        // Measures engine time, so a prop that merely holds the truck up fails as well as one that
        // stops it.
        EXPECT_LT(engine::Time::Now() - start, 8);
        EXPECT_EQ(Level().GetOutcome(), Outcome::Driving);
    }
}

TEST_F(PropsTest, EveryTruckSmashesThroughAndScoresEveryPoint) {
    // Counts from zero up to BotCar, so a truck listed after BotCar in the enumeration would not
    // be driven.
    for (int truck = 0; truck <= static_cast<int>(progress::TruckType::BotCar); ++truck) {
        SCOPED_TRACE(engine::EnumName(static_cast<progress::TruckType>(truck)));
        Start({{"Crate", 30},
               {"Crate", 30, 1.32F},
               {"Gift", 31.4F},
               {"Barrel", 55},
               {"Pumpkin", 70},
               {"CarPink", 90},
               {"CarTeal", 110}},
              static_cast<progress::TruckType>(truck));
        // The level's own maximum and the points collected are held to the same 37, so a prop that
        // is counted but left unbroken shows up as a difference.
        EXPECT_EQ(Level().MaxCoin(), 37);
        ASSERT_TRUE(DriveTo(130));
        EXPECT_EQ(Level().Points(), 37);
    }
}

TEST_F(PropsTest, NothingBreaksBeforeItIsArmed) {
    // Load is used here because Start already lets bodies settle: in the Boulder test below, one
    // placed at 1 lies at 0.3 when Start returns.
    Load({{"Barrel", 30, 3}, {"Crate", 40, 3}});
    Throw(BodyOf("Barrel"), {0, -5});
    Throw(BodyOf("Crate"), {0, -5});
    Seconds(8);
    // Shows that the barrel really came down, so the zero points are not those of a prop left
    // hanging.
    EXPECT_LT(BodyOf("Barrel").Position().y, 1);
    EXPECT_EQ(Level().Points(), 0);
}

TEST_F(PropsTest, ABlastChainsThroughBarrelsOnceEachAndThrowsAllButTheTruck) {
    // Three barrels stand 1.5 apart and the fourth is 23 beyond them, so the chain must end at
    // three blasts.
    Start({{"Barrel", 4}, {"Barrel", 5.5F}, {"Barrel", 7}, {"Tyre", 8.4F}, {"Barrel", 30}});
    int blasts = 0;
    Barrel::OnExplosion().Add([&blasts](Object& /*barrel*/) { ++blasts; });
    const float truckHeight = Truck().Position().y;
    Object& first = BodyOf("Barrel");

    first.Require<Barrel>().Explosion();
    // After 0.15 seconds only the first barrel has gone off; the neighbours follow with a delay
    // and are through by 0.65.
    Seconds(0.15);
    EXPECT_EQ(blasts, 1);
    EXPECT_TRUE(engine::SceneDirector::FindByName("Reward star"));
    Seconds(0.5);
    EXPECT_EQ(blasts, 3);
    EXPECT_NEAR(Truck().Position().y, truckHeight, 0.05);
    EXPECT_GT(BodyOf("Tyre").Position().y, 2);

    Seconds(4);
    EXPECT_FALSE(first.IsActive());
    EXPECT_FALSE(engine::SceneDirector::FindByName("Explosion"));
    EXPECT_EQ(Level().Points(), 3);
}

TEST_F(PropsTest, ACrateIgnoresItsOwnKindButNotTheBreakerAndItsPiecesGoAway) {
    Start({{"Crate", 30}, {"IceBlock", 30, 1.6F}, {"BallRed", 28.5F}});
    // A Ref and not a plain reference, because the crate is destroyed during the test and the last
    // check asks whether it is gone.
    const engine::Ref<Object> crate = BodyOf("Crate");
    Throw(BodyOf("Ice block"), {0, -5});
    Seconds(0.1);
    EXPECT_EQ(Level().Points(), 0);
    Find("Ice block").SetActive(false);
    Seconds(3);

    Object& ball = BodyOf("Ball");
    // The crate judges what strikes it by name: the ice block scored nothing, while the ball under
    // this name breaks it for 5 points.
    ball.name = "Br6";
    ball.SetPosition(Vec2(crate->Position()) + Vec2{0, 1.2F});
    Seconds(0.5);
    EXPECT_EQ(Level().Points(), 5);
    // The pieces begin in the props' layer, have moved to the debris layer a second later, and are
    // gone after six more.
    EXPECT_EQ(crate->Find("Pieces/A")->Layer(), layers::Props);
    Seconds(1);
    EXPECT_EQ(crate->Find("Pieces/A")->Layer(), layers::Debris);
    Seconds(6);
    EXPECT_FALSE(crate);
}

TEST_F(PropsTest, AParkedCarIsDentedByOneHardHitAndWreckedByTheNext) {
    Start({{"CarYellow", 30}, {"Tyre", 50}});
    Object& car = Find("Parked car");
    Object& wheel = BodyOf("Tyre");
    // Drops the wheel onto the car for four frames, parks it again at 50 and returns the level's
    // total so far, not the gain of this one hit.
    const auto hit = [&](float speed) {
        wheel.SetPosition(Vec2{30, 1.1F});
        Throw(wheel, {0, -speed});
        Frames(4);
        wheel.SetPosition(Vec2{50, 0.6F});
        Throw(wheel, {0, 0});
        Frames(4);
        return Level().Points();
    };
    EXPECT_EQ(hit(6), 0) << "only the truck harms it";
    wheel.name = "Back Wheel";
    // A speed of 3 leaves an intact car alone, and 5 dents it. Once it is dented, 3 is enough to
    // wreck it, for 10 points in all, and a wreck gives nothing more.
    EXPECT_EQ(hit(3), 0);
    EXPECT_EQ(hit(5), 5);
    EXPECT_TRUE(car.Find("Dented")->IsActive());
    EXPECT_EQ(hit(3), 10);
    EXPECT_EQ(hit(6), 10);
    EXPECT_FALSE(car.Find("Dented")->IsActive());
    EXPECT_TRUE(engine::SceneDirector::FindByName("Wreck"));
    Seconds(4.1);
    EXPECT_FALSE(engine::SceneDirector::FindByName("Wreck"));
}

TEST_F(PropsTest, ABridgeGivesWayOnlyAfterThreeUnbrokenSeconds) {
    Start({{"Bridge", 30, 3}, {"Cone", 50}});
    Object& weight = BodyOf("Cone");
    weight.tag = tags::Car;
    // Stands the weight on the bridge, notes whether it is still above 3 after that time, then
    // takes it off for a moment so that the bridge is relieved between calls.
    const auto standFor = [&](double seconds) {
        weight.SetPosition(Vec2{30, 3.53F});
        Seconds(seconds);
        const bool held = weight.Position().y > 3;
        weight.SetPosition(Vec2{50, 0.53F});
        Seconds(0.1);
        return held;
    };
    // Two stands of 2.5 seconds make 5 in all and the bridge still holds, so the count starts
    // again when the load leaves. The last stand allows 0.8 seconds beyond the three for the fall.
    EXPECT_TRUE(standFor(2.5));
    EXPECT_TRUE(standFor(2.5));
    EXPECT_FALSE(standFor(3.8));
}

TEST_F(PropsTest, TheTruckFellsTreesFansFiresAndTakesFuel) {
    Start({{"Tree", 20}, {"Campfire", 40}, {"FuelCan", 60}});
    // Fuel is drawn off first, so that the level read after passing the can at 60 shows what the
    // can put back.
    Level().AddFuel(-0.8F);
    ASSERT_TRUE(DriveTo(40));
    EXPECT_LT(Find("Crown").Position().y, 2);
    EXPECT_GT(Find("Flare").Require<engine::ParticleSystem>().Count(), 0U);
    ASSERT_TRUE(DriveTo(70));
    EXPECT_NEAR(Level().Fuel(), 0.7, 0.03);
    EXPECT_FALSE(engine::SceneDirector::FindByName("Fuel can"));
}

TEST_F(PropsTest, AnObstacleSettlesAndThenFreezesAtAnyFrameRate) {
    for (const int fps : {30, 144}) {
        // Sets the length of a frame before Start, whose settling time then runs in steps of 1/30
        // or 1/144 of a second.
        frameSeconds = 1.0 / fps;
        Start({{"Boulder", 30, 1}});
        EXPECT_NEAR(BodyOf("Boulder").Position().y, 0.3, 0.05) << fps;
        EXPECT_TRUE(BodyOf("Boulder").Require<RigidBody>().IsKinematic());
    }
}

TEST_F(PropsTest, TheRunnerDawdlesUntilTheTruckIsWellAhead) {
    Start({{"Runner", 10}});
    const auto& runner = Find("Runner").Require<RigidBody>();
    ASSERT_TRUE(DriveTo(25));
    // The runner changes from 1 to 12 somewhere between a truck at 25 and one at 90; the exact
    // distance is not pinned down here.
    EXPECT_NEAR(runner.Velocity().x, 1, 0.01);
    ASSERT_TRUE(DriveTo(90));
    EXPECT_NEAR(runner.Velocity().x, 12, 0.01);
}

}  // namespace
}  // namespace gameplay
