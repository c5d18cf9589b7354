/*
 * Checks what the player sees during a run: the countdown, the star meter, the speed needle and
 * the pause panel. Tests play the flat level and set points or speed directly, then compare the
 * interface objects, found by name, with the expected values. A test of the countdown uses Load,
 * as Start returns only after the truck has been released; the others use Start.
 */
#include "FlatLevelTest.h"
#include "engine/ui/Canvas.h"
#include "framework/services/PauseManager.h"
#include "gameplay/hud/StarMeter.h"

namespace gameplay {
namespace {

using namespace engine;
using ZUB::SceneManagement::SceneLoaderBase;

using HudTest = FlatLevelTest;

TEST_F(HudTest, TheCountdownShowsThreeColouredSecondsAndGoesAsTheTruckIsReleased) {
    Load({});
    int released = 0;
    PlaygroundController::StartGame().Add([&released] { ++released; });
    const Text& signal = Find("Signal").Require<Text>();
    // Waiting half a second first and a whole one afterwards samples the words at 0.5, 1.5, 2.5
    // and 3.5 s, in the middle of each and away from the changes.
    double toTheMiddle = 0.5;
    for (const auto& [text, color] : {std::pair{"3", Color::Bytes(255, 0, 0)},
                                      {"2", Color::Bytes(255, 132, 0)},
                                      {"1", Color::Bytes(255, 248, 0)},
                                      {"GO!", Color::Bytes(187, 6, 6)}}) {
        Seconds(std::exchange(toTheMiddle, 1));
        EXPECT_EQ(signal.text, text);
        EXPECT_EQ(signal.GetColor(), color) << text;
        EXPECT_TRUE(Level().SelectedVehicle().Rigidbody().IsKinematic()) << text;
    }
    // The checks now fall at 3.9 s and 4.1 s, which pins the release to about four seconds after
    // loading.
    Seconds(0.4);
    EXPECT_EQ(Level().GetOutcome(), Outcome::Starting);
    Seconds(0.2);
    EXPECT_EQ(Level().GetOutcome(), Outcome::Driving);
    EXPECT_FALSE(Level().SelectedVehicle().Rigidbody().IsKinematic());
    EXPECT_EQ(released, 1);
    EXPECT_GT(signal.GetColor().a, 0);  // released as the word starts to fade, not after
    EXPECT_LT(signal.GetColor().a, 1);
    Seconds(1);
    EXPECT_EQ(signal.GetColor().a, 0);
    EXPECT_EQ(released, 1);
}

TEST_F(HudTest, TheStarMeterFillsEachStarInItsShareMovesTheTargetAndBurstsOnce) {
    Start({});
    // With a total of 100, points equal per cent.
    Level().AddToPileAllPoints(100);
    EXPECT_FLOAT_EQ(Find("Meter").Require<CanvasGroup>().Alpha(), 1);
    const auto star = [](int number) -> Object& { return Find(fmt::format("Star {}", number)); };
    const auto fills = [&] {
        return std::array{star(1).Child(2).Require<Image>().FillAmount(),
                          star(2).Child(2).Require<Image>().FillAmount(),
                          star(3).Child(2).Require<Image>().FillAmount()};
    };
    struct Step {
        int points;
        std::array<float, 3> fills;
        int target;
    };
    // Exactly 50 and 70 per cent leave the target where it was.
    for (const auto& [points, filled, target] : {Step{25, {0.5F, 0, 0}, 1},
                                                 {60, {1, 0.5F, 0}, 2},
                                                 {50, {1, 0, 0}, 2},
                                                 {80, {1, 1, 0.5F}, 3},
                                                 {70, {1, 1, 0}, 3},
                                                 {95, {1, 1, 1}, 3}}) {
        Level().Points(points);
        EXPECT_EQ(fills(), filled) << points;
        EXPECT_EQ(FillStars::instance()->_targetStar.Get(), &star(target).Child(2)) << points;
    }
    for (int number = 1; number <= 3; ++number) {
        EXPECT_TRUE(star(number).Child(0).IsActive()) << number;
        // Each burst is switched off by hand, so that one set off again by the drop to 10 and the
        // refill to 100 would show.
        star(number).Child(0).SetActive(false);
    }
    Level().Points(10);
    Level().Points(100);
    for (int number = 1; number <= 3; ++number) EXPECT_FALSE(star(number).Child(0).IsActive()) << number;
}

TEST_F(HudTest, TheNeedleTurnsWithTheSpeedAndStaysPutOutsideTheDial) {
    Start({});
    Level().SelectedVehicle().Rigidbody().SetKinematic(true);  // so that it keeps the speed that it is given
    const Object& needle = Find("Needle");
    // The levels' dial ends, half way round, at 16 units a second.
    for (const auto& [speed, angle] :
         {std::pair{8.0F, -90.0F}, {4.0F, -45.0F}, {0.0F, -45.0F}, {20.0F, -45.0F}}) {
        Level().SelectedVehicle().Rigidbody().SetVelocity({speed, 0});
        Seconds(0.2);
        EXPECT_NEAR(needle.LocalRotation(), angle, 4) << speed;
    }
}

TEST_F(HudTest, ThePausePanelStopsTheRunResumesItAndLeadsToTheMap) {
    Start({});
    ASSERT_TRUE(DriveTo(20));
    Tap("Pause");
    Seconds(0.5);
    EXPECT_TRUE(ZUB::PauseManager::IsPaused());
    EXPECT_EQ(Find("Pause board").LocalScale(), Vec2(1));
    EXPECT_TRUE(Find("Blocker").IsActive());
    // Read only after the panel has opened, so the exact comparison a second later sees a world
    // that has already stopped.
    const float x = Truck().Position().x;
    Seconds(1);
    EXPECT_EQ(Truck().Position().x, x);

    Tap("Resume");
    Seconds(0.5);
    EXPECT_FALSE(ZUB::PauseManager::IsPaused());
    EXPECT_EQ(Find("Pause board").LocalScale(), Vec2(0));
    EXPECT_EQ(SceneDirector::FindByName("Blocker"), nullptr);
    // The gas that DriveTo pressed is still on, so the truck moves off again without new input.
    EXPECT_GT(Truck().Position().x, x + 1);

    Tap("Pause");
    Seconds(0.5);
    Tap("Map");
    ASSERT_TRUE(Until([] { return SceneLoaderBase::GetCurrentSceneName() == "Levels"; }));
    // The pause state is asked of the class, not of an object in the level, so leaving by the map
    // has to clear it for the scenes that follow.
    EXPECT_FALSE(ZUB::PauseManager::IsPaused());
}

}  // namespace
}  // namespace gameplay
