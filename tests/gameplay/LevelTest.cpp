/*
 * Plays whole runs of the flat level and checks how they end, what they save, and how the truck,
 * the camera and touch input behave on the way. Tests usually set points, fuel or position
 * directly rather than earn them by driving, then wait for the run to react. Results are read from
 * the preferences file, the profile and the scene. Several tests start the level repeatedly in a
 * loop, so saved values carry over from one pass to the next unless the test deletes them.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "FlatLevelTest.h"
#include "engine/device/Files.h"
#include "engine/device/Preferences.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/sound/SoundSource.h"
#include "engine/ui/Canvas.h"
#include "gameplay/hud/StarMeter.h"
#include "gameplay/input/InputManager.h"
#include "gameplay/level/LevelFile.h"
#include "gameplay/truck/RigParts.h"
#include "navigation/SceneLoader.h"
#include "progress/LevelProfile.h"

namespace gameplay {
namespace {

using namespace engine;
using ZUB::SceneManagement::SceneLoaderBase;

class LevelTest : public FlatLevelTest {
protected:
    // Places the truck one unit before the finish at x = 200 instead of driving there, which keeps
    // the tank full for the bonus. A failed ASSERT leaves only this helper, and the calling test
    // goes on.
    void CrossTheLine() {
        Truck().SetPosition(Vec2{199, 1.3F});
        ASSERT_TRUE(Until([] { return Level().IsSettled(); }));
    }

    // Reads the file itself rather than asking Preferences, so a check passes only when the value
    // has been written out.
    nlohmann::json OnDisk() const {
        return nlohmann::json::parse(ReadFile(options.dataFolder / "preferences.json").value());
    }

    // Folds the angle into -180 to 180 degrees, so that 350 reads as -10 and a lean can be
    // compared by its sign.
    static float Lean() { return std::remainder(Truck().Rotation(), 360.0F); }
};

TEST_F(LevelTest, AStarNeedsMoreThanItsThresholdAndAFullTankAdds101) {
    number = 3;
    // The share is cut to a whole per cent before it is compared with 50, 70 and 90. 408 + 101 =
    // 509 of 1000 is 50.9, taken as 50, which earns nothing; 409 gives 510, or 51, and the first
    // star.
    for (const auto& [points, stars] :
         {std::pair{408, 0}, {409, 1}, {608, 1}, {609, 2}, {808, 2}, {809, 3}}) {
        Start({});
        // Results of the previous pass would otherwise remain and could hide what this run earned.
        Preferences::DeleteAll();
        Level().AddToPileAllPoints(1000);
        Level().Points(points);
        CrossTheLine();
        Frames();
        EXPECT_EQ(Level().Points(), points + 101);
        EXPECT_EQ(OnDisk()["Level 3"], stars) << points;
        EXPECT_EQ(ZUB::BufferManager::GetVar<int>(ZUB::Vars::SuccessfullAttempt), 1);
    }
}

TEST_F(LevelTest, TheFirstLevelIsRecordedWithThreeStarsWhateverTheRunEarns) {
    // Two records are compared. The preferences keep the one star that was earned on either level,
    // while the profile of level 0 also gets its third star; the medal stays bronze on both.
    for (const auto& [level, allStars] : {std::pair{0, true}, {3, false}}) {
        number = level;
        Start({});
        Level().AddToPileAllPoints(1000);
        Level().Points(500);  // with the full tank's bonus, 60 per cent: one star
        CrossTheLine();
        Frames();
        const std::string name = fmt::format("Level {}", level);
        EXPECT_EQ(OnDisk()[name], 1) << level;
        EXPECT_TRUE(progress::LevelProfile::GetBool(name, "star_1")) << level;
        EXPECT_EQ(progress::LevelProfile::GetBool(name, "star_3"), allStars) << level;
        EXPECT_EQ(progress::LevelProfile::GetString(name, "medal"), "bronze") << level;
    }
}

TEST_F(LevelTest, ARunInTheTutorialRecordsLevelZeroAndLeavesTheProfileAlone) {
    WriteResource("levels/Tutorial.tmj", Map({}));
    // The scene's factory is replaced before Launch, so that entering the tutorial builds a level
    // from the map written above. The entry must already be in the list, as the result of find is
    // used unchecked.
    std::ranges::find(game->scenes, "Tutorial", &SceneEntry::name)->make = [] {
        return MakeLevelScene("Tutorial");
    };
    Launch();
    ASSERT_TRUE(Until([] { return SceneLoaderBase::GetCurrentSceneName() == "MainMenu"; }));
    // Any value but 0 would do here: it shows that the run itself sets the index to 0.
    ZUB::BufferManager::SetVar(ZUB::Vars::LastLevelIndex, 7);
    navigation::SceneLoader::SwitchToScene(navigation::Scenes::Tutorial);
    ASSERT_TRUE(Until([] { return static_cast<bool>(PlaygroundController::Instance()); }));
    Seconds(5);
    EXPECT_EQ(Level().Level(), 0);
    Level().AddToPileAllPoints(1000);
    Level().Points(700);  // 80 per cent with the bonus: two stars
    CrossTheLine();
    Frames();
    const nlohmann::json saved = OnDisk();
    EXPECT_EQ(saved["Level 0"], 2);
    EXPECT_EQ(ZUB::BufferManager::GetVar<int>(ZUB::Vars::LastLevelIndex), 0);
    for (const auto& [key, value] : saved.items()) EXPECT_FALSE(key.starts_with("profile/")) << key;

    // After a tutorial run there is no numbered level to go on to; the game is still in the
    // tutorial three seconds later.
    Level().NextLevel();
    Seconds(3);
    EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "Tutorial");
}

TEST_F(LevelTest, AGiftTruckIsShownOnlyInTheRunThatWinsIt) {
    number = 6;
    // The preferences are deliberately left alone between the passes: the truck won in the first
    // is what keeps the prize hidden in the second.
    for (const bool shown : {true, false}) {
        Start({});  // with no points to win, any finish is three stars
        CrossTheLine();
        EXPECT_EQ(SceneDirector::FindByName("Prize") != nullptr, shown);
        EXPECT_EQ(OnDisk()["GreenJuke"], 1);
    }
}

TEST_F(LevelTest, TheGiftTruckLandsBesideTheFinishTableAndWhollyOnScreen) {
    // Carries the image's area from its own space through the world to screen pixels and takes the
    // bounds, so objects under different parents can be compared.
    const auto onScreen = [](const Object& object) {
        return (Canvas::ToScreen(object) * object.LocalToWorld()).Bounds(object.Require<Image>().Area());
    };
    number = 6;
    // The shapes run from 4:3 to wider than 21:9, since the room beside the table depends on the
    // aspect ratio.
    for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 720}, {2560, 1080}}) {
        Start({});
        Screen::SetResolution(width, height);
        // The prize appears only for a truck not yet won, so each pass has to forget the one
        // before.
        Preferences::DeleteAll();
        Truck().SetPosition(Vec2{199, 1.3F});
        // Measuring earlier would catch the prize in the middle of its animation, at a size and
        // place that it does not keep.
        ASSERT_TRUE(Until([] {
            const Object* prize = SceneDirector::FindByName("Prize");
            return prize != nullptr && prize->Parent()->LocalScale() == Vec2{1};  // landed
        }));
        Object& prize = *SceneDirector::FindByName("Prize");
        const Rect screen = Rect::Between({0, 0}, Screen::Size());
        Object& table = *SceneDirector::FindByName("Finish table");
        for (const char* part : {"Plate", "Ribbon"}) {
            const Rect gift = onScreen(*prize.Find(part));
            // Two opposite corners are enough, because both rectangles are aligned with the axes.
            EXPECT_TRUE(screen.Contains(gift.Min()) && screen.Contains(gift.Max()))
                << part << " at " << width;
            for (const char* covered : {"Board/Panel", "Board/Ribbon", "Board/Finish buttons/Next"}) {
                EXPECT_FALSE(gift.Overlaps(onScreen(*table.Find(covered))))
                    << part << " on " << covered << " at " << width;
            }
        }
    }
}

TEST_F(LevelTest, AnEmptyTankEndsTheRunOnlyAtAStandstillAndFuelRevivesIt) {
    Start({});
    ASSERT_TRUE(DriveTo(30));
    // Taking away a whole tank empties it while the truck still rolls, so the notice appears but
    // the run goes on.
    Level().AddFuel(-1);
    Seconds(1);
    EXPECT_TRUE(SceneDirector::FindByName("Empty tank"));
    // This drop is enough to remove the notice, yet it is soon used up, so the run can still be
    // lost below.
    Level().AddFuel(0.002F);
    Frames(2);
    EXPECT_FALSE(SceneDirector::FindByName("Empty tank"));

    // The long limit leaves time to burn the last drop and coast to a halt.
    ASSERT_TRUE(Until([] { return Level().GetOutcome() == Outcome::Lost; }, 60));
    EXPECT_LE(Length(Level().SelectedVehicle().Rigidbody().Velocity()), 0.05F);
    CrossTheLine();
    // A loss is final: reaching the finish afterwards does not turn it into a win.
    EXPECT_EQ(Level().GetOutcome(), Outcome::Lost);
}

TEST_F(LevelTest, LeavingALostRunBeforeItsJingleEndsSilencesNothing) {
    Start({});
    Level().GameOver();
    Seconds(1);
    Tap("Restart");
    // Long enough for the countdown to pass and for anything still scheduled by the lost run to
    // come due, so a late effect on the new run's sound would be heard.
    Seconds(15);
    EXPECT_EQ(Level().GetOutcome(), Outcome::Driving);
    EXPECT_GT(SoundListener::Loudness(), 0.005F);
}

TEST_F(LevelTest, KeysDriveAndTiltTogetherAndATruckLeftAloneLandsOnItsWheels) {
    Start({});
    // Right is never released, so the truck keeps its gas through both tilts; the speed check
    // after each landing depends on that.
    Input::PressKey(KeyCode::Right);
    Seconds(1);
    EXPECT_GT(Level().SelectedVehicle().Speed(), 7);

    for (const auto& [key, sign] : {std::pair{KeyCode::Up, 1.0F}, {KeyCode::Down, -1.0F}}) {
        // The lift of 14 units gives time to turn in the air before the wheels touch the ground.
        Truck().SetPosition(Truck().Position() + Vec3{0, 14, 0});
        Input::PressKey(key);
        Seconds(0.6);
        // Multiplying by the sign lets one check serve both keys: Up must lean the truck to a
        // positive angle, Down to a negative one.
        EXPECT_GT(Lean() * sign, 30);
        Input::ReleaseKey(key);
        Seconds(4);
        EXPECT_NEAR(Lean(), 0, 5);
        EXPECT_GT(Level().SelectedVehicle().Speed(), 7);
    }
    EXPECT_EQ(Level().GetOutcome(), Outcome::Driving);
}

TEST_F(LevelTest, TheSpringRightsTheTruckAtMostOnceInTwoSeconds) {
    Start({});
    const float rest = Truck().Position().y;
    // A slight tilt makes the righting visible as well as the hop of about 1.5 units.
    Truck().SetRotation(10);
    Press(KeyCode::Enter);
    Frames();
    EXPECT_NEAR(Truck().Position().y, rest + 1.5F, 0.3F);
    EXPECT_NEAR(Lean(), 0, 2);
    // By now the truck is down again but two seconds have not passed, so the second press must
    // leave it at its resting height.
    Seconds(1.2);
    Press(KeyCode::Enter);
    Frames();
    EXPECT_NEAR(Truck().Position().y, rest, 0.3F);
}

TEST_F(LevelTest, TheBackgroundCoversTheViewWhicheverWayAndHoweverFarTheCameraSees) {
    // A view wider than 21:9 needs more background than usual. The size is set before Start
    // because Start launches the game.
    options.width = 840;
    options.height = 360;
    Start({});
    // The jump from 180 back to 20 makes the tiles follow the camera to the left as well as to the
    // right, and size 30 then widens the view in place.
    for (const auto& [x, size] : {std::pair{180.0F, 9.0F}, {20.0F, 9.0F}, {20.0F, 30.0F}}) {
        Truck().SetPosition(Vec2{x, 1.3F});
        Camera::Main()->size = size;
        Frames(3);
        std::vector<Rect> tiles;
        for (const auto* tile : Find("Near").GetAllInChildren<SpriteRenderer>())
            tiles.push_back(tile->Bounds());
        const Rect view = Camera::Main()->View();
        // Tests 201 evenly spaced points from edge to edge, at the height of the first tile's
        // centre, so a gap wider than 1/200 of the view is found.
        for (int step = 0; step <= 200; ++step) {
            const Vec2 point{view.x + view.width * static_cast<float>(step) / 200, tiles[0].Center().y};
            ASSERT_TRUE(std::ranges::any_of(tiles, [=](const Rect& tile) { return tile.Contains(point); }))
                << x << ' ' << step;
        }
    }
}

TEST_F(LevelTest, ALevelFileThatCannotBeUsedIsRefusedForTheFirstScene) {
    // Doubled braces are literal to fmt; the single pairs take the ground and marker objects.
    const auto map = [](std::string_view ground, std::string_view markers) {
        return fmt::format(
            R"({{"tilewidth": 1, "properties": [{{"name": "world", "value": "meadow"}}], "layers": [
            {{"name": "ground", "objects": [{}]}}, {{"name": "markers", "objects": [{}]}}]}})",
            ground, markers);
    };
    const std::string ground = R"({"x": 0, "y": 0, "polyline": [{"x": 0, "y": 0}, {"x": 9, "y": 0}]})";
    const std::string backwards = R"({"x": 0, "y": 0, "polyline": [{"x": 9, "y": 0}, {"x": 0, "y": 0}]})";
    const std::string start = R"({"type": "Start", "x": 1, "y": 0})";
    const std::string finish = R"({"type": "Finish", "x": 8, "y": 0})";
    const std::string infinite = R"({"type": "Start", "x": 1e300, "y": 0})";
    Launch();
    Seconds(2);
    // Each file has one fault, so the message shows which check refused it. The first is cut off
    // in mid-object, and the last holds a number that JSON allows but a float cannot.
    for (const auto& [content, reason] :
         {std::pair{std::string("{\"layers\": "), "parse error"},
          {map("", start + "," + finish), "no ground"},
          {map(ground, finish), "no start"},
          {map(ground, start), "no finish"},
          {map(backwards, start + "," + finish), "left to right"},
          {map(ground, infinite + "," + finish), "objects[0].x: expected a number from"}}) {
        // The same level is overwritten for each case, so it has to be read afresh at each load.
        WriteResource("levels/Level_4.tmj", content);
        progress::LevelConfiguration::At(4).Load();
        Seconds(2);
        EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "MainMenu");
        EXPECT_EQ(TakeErrors(reason), 1) << reason;
    }
    EXPECT_EQ(Logged("\"Level_4\" is refused"), 6);
}

TEST_F(LevelTest, TheRigCanBeRetunedWhileItStands) {
    Start({});
    const float rest = Truck().Position().y;
    // Changing the limit on a standing truck must take effect at once in the physics; the body
    // then settles about 0.46 higher.
    for (const auto* suspension : Truck().GetAllInChildren<Suspension2D>()) suspension->Limit(0.6F);
    Seconds(3);
    EXPECT_NEAR(Truck().Position().y, rest + 0.46F, 0.1F);

    auto& parts = Truck().Require<Vehicle2DParts>();
    parts.Refresh();
    EXPECT_EQ(parts.GetWheelByName("Forward Wheel"),
              Find("Forward_Suspension").Require<Suspension2D>().connectedWheel());
    EXPECT_EQ(parts.GetWheelByName("Spare Wheel"), nullptr);

    // The fins share one mesh, which is listed once, yet more than one of them adds to tris(): a
    // single triangle has only three indices.
    const auto triangle = std::make_shared<Mesh>(Mesh{std::vector<Vertex>(3), {0, 1, 2}});
    for (Object* parent : {&Truck(), &Truck(), &Find("Service")})
        Object::Create("Fin", parent).Add<MeshRenderer>().SetMesh(triangle);
    const Vehicle2DModelStats stats(Level().SelectedVehicle());
    EXPECT_EQ(stats.meshes().size(), 1U);
    EXPECT_EQ(stats.tris(), 6U);
}

TEST_F(LevelTest, ButtonsInTheWorldFollowAFingerThatSlidesOffAndBack) {
    WriteResource("templates/props/Pads.json",
                  R"({"components": {"InputManager": {"touchInputMask": ["Buttons"]}}, "children": [
        {"name": "Pedal", "layer": 5, "position": [0, 5], "components": {"BoxCollider": {"size": 2}, "ButtonController": {"type": "Gas"}}},
        {"name": "Lever", "layer": 5, "position": [4, 5], "components": {"BoxCollider": {"size": 2}, "ButtonRotate": {"rotation": -1}}}]})");
    Load({{"Pads", 0}});
    Seconds(1);  // in the countdown, while the camera stands still
    const auto pixel = [](const char* name) {
        return Camera::Main()->WorldToScreenPoint(Find(name).Position());
    };
    // Two frames let the touch reach the buttons. The result pairs gas with rotation, so (1, -1)
    // means that both buttons are held.
    const auto inputs = [this] {
        Frames(2);
        return Vec2{Level().CarController().Gasss(), Level().RotationCar()};
    };

    Input::PressFinger(1, pixel("Pedal"));
    EXPECT_EQ(inputs(), Vec2(1, 0));
    // Sliding off the pedal lets go of the gas, but arriving on the lever does not turn the truck:
    // that takes a finger pressed there, as below.
    Input::MoveFinger(1, pixel("Lever"));
    EXPECT_EQ(inputs(), Vec2(0, 0));
    Input::MoveFinger(1, pixel("Pedal"));
    EXPECT_EQ(inputs(), Vec2(1, 0));
    // A second finger has its own number, so the lever works while the first still holds the
    // pedal.
    Input::PressFinger(2, pixel("Lever"));
    Frames(2);
    EXPECT_EQ(inputs(), Vec2(1, -1));
    Input::CancelAll();
    EXPECT_EQ(inputs(), Vec2(0, 0));
    EXPECT_FALSE(InputManager::Instance()->HasFocusedObjects());
}

TEST_F(LevelTest, TheNearestObjectUnderATouchIsToldOfItAndOfItsLeaving) {
    struct Listener : Component, TouchListener {
        void OnTouchMessage(std::string_view message, Vec2 /*point*/) override {
            // Staying is reported over and over while a finger rests, so repeats in a row are
            // dropped; the lists then depend on the order of events and not on the number of
            // frames.
            if (heard.empty() || heard.back() != message) heard.emplace_back(message);
        }
        std::vector<std::string> heard;
    };
    WriteResource("templates/props/Pads.json",
                  R"({"components": {"MultitouchInput": {"touchInputMask": ["Buttons"]}}, "children": [
        {"name": "Wide pad", "layer": 5, "position": [0, 5, 1], "components": {"BoxCollider": {"size": 8}}},
        {"name": "Small pad", "layer": 5, "position": [0, 5, 0], "components": {"BoxCollider": {"size": 2}}}]})");
    Load({{"Pads", 0}});
    const auto& wide = Find("Wide pad").Add<Listener>();
    const auto& small = Find("Small pad").Add<Listener>();

    // (0, 5) lies on both pads, and only the small one, at depth 0, hears of it. At x = 3 the
    // finger is off the small pad, which reaches to 1, but on the wide one, which reaches to 4.
    // The wide pad gets no "onTouchDown", as the finger was already down.
    Input::PressFinger(1, Camera::Main()->WorldToScreenPoint(Vec2{0, 5}));
    Frames(2);
    Input::MoveFinger(1, Camera::Main()->WorldToScreenPoint(Vec2{3, 5}));
    Frames(2);
    Input::LiftFinger(1);
    Frames(2);
    EXPECT_THAT(small.heard, testing::ElementsAre("onTouchDown", "onTouchStay", "onTouchExit"));
    EXPECT_THAT(wide.heard, testing::ElementsAre("onTouchStay", "onTouchUp"));
}

TEST_F(LevelTest, ForksFollowTheirSuspensionAndAMarkerItsBar) {
    WriteResource("templates/props/Followers.json", R"({"components": {
        "BikeFork": {"fork": "Front fork", "suspension": "Hub"},
        "BikeBackFork": {"fork": "Back fork", "suspension": "Hub"},
        "ProgressPanelWithEffect": {"_progressImage": "Bar", "_effectTransform": "Marker",
                                    "_startEffectPosition": "Back fork", "_targetEffectPosition": "Hub"}},
        "children": [{"name": "Hub", "position": [4, 0]}, {"name": "Front fork", "position": [3, 2]}, {"name": "Back fork"},
                     {"name": "Bar", "components": {"Image": {}}}, {"name": "Marker"}]})");
    Load({{"Followers", 0}});
    // A frame passes before the hub moves, so the followers first see it in its starting place.
    Frames();
    Find("Hub").SetLocalPosition(Vec2{4, 4});
    Frames();
    // The front fork keeps its offset of (-1, 2) from the hub, now at (4, 4). The back fork stays
    // at the origin and turns towards it, which is 45 degrees.
    EXPECT_EQ(Vec2(Find("Front fork").LocalPosition()), Vec2(3, 6));
    EXPECT_NEAR(Find("Back fork").Rotation(), 45, 1e-3);

    auto& panel = *SceneDirector::FindComponent<ProgressPanelWithEffect>();
    // A quarter of the way from 0 to 4 is 1, and a fill of 2 is held at the end, 4. The marker
    // stays at y = 0 although the hub has moved up.
    for (const auto& [fill, x] : {std::pair{0.25F, 1.0F}, {2.0F, 4.0F}}) {
        panel.SetFillAmount(fill);
        EXPECT_EQ(Vec2(Find("Marker").LocalPosition()), Vec2(x, 0));
    }
}

}  // namespace
}  // namespace gameplay
