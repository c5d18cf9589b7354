/*
 * Checks that the sky follows the weather and the camera. The main fixture launches a camera and
 * the Sky template, hands conditions to WeatherController, lets 0.6 s pass, and then reads
 * particle systems, colours and lights from the scene's objects. Later tests move or zoom the
 * camera and look at where clouds and bolts end up. A test of this fixture that needs another
 * scene has to quit the running one first.
 */
#include "support/GameTest.h"
#include "weather/scenery/FalloutsController.h"
#include "weather/scenery/ThunderController.h"
#include "weather/sources/WeatherController.h"

namespace WeatherPlugin {
namespace {

using enum MeteoConditions;
using engine::Object;

class SceneryTest : public GameTest {
protected:
    void SetUp() override {
        LaunchBare(R"([{"name": "Camera", "components": {"Camera": {}}}, {"template": "Sky"}])");
    }

    void Show(MeteoConditions kind, float hours) {
        WeatherController::Instance()->SetCurrentConditions({hours, 0, kind});
        Seconds(0.6);
    }

    // `path` is relative to View under Sky and has to name an existing object, as the pointer
    // found is dereferenced at once.
    static Object& InView(const std::string& path) { return *Find("Sky").Find("View/" + path); }
    static bool Plays(const std::string& path) {
        return InView(path).Require<engine::ParticleSystem>().IsPlaying();
    }
    static float Alpha(const std::string& path) {
        return InView(path).Require<engine::Renderer>().GetColor().a;
    }
    static float Intensity(const char* light) { return Find(light).Require<engine::Light>().intensity; }
};

TEST_F(SceneryTest, EachKindOfWeatherHasItsOwnFallout) {
    // An empty name expects none of the four systems to play. Thunderstorm and RainShower share
    // Shower.
    const std::pair<MeteoConditions, std::string> cases[] = {{Rain, "Rain"}, {Thunderstorm, "Shower"},
                                                             {Fog, "Fog"},   {Snow, "Snow"},
                                                             {Clouds, ""},   {RainShower, "Shower"}};
    for (const auto& [kind, expected] : cases) {
        Show(kind, 12);
        for (const std::string name : {"Rain", "Shower", "Fog", "Snow"}) {
            EXPECT_EQ(Plays("Fallouts/" + name), name == expected) << engine::EnumName(kind) << ' ' << name;
        }
    }
    // RainShower came last, so Shower is still playing here and its stop comes from disabling the
    // controller.
    InView("Fallouts").Require<FalloutsController>().SetEnabled(false);
    EXPECT_FALSE(Plays("Fallouts/Shower"));
}

TEST_F(SceneryTest, NightBringsTheMoonTheStarsAndTheLamps) {
    Show(Snow, 1);
    EXPECT_EQ(Alpha("Sun"), 0);
    EXPECT_EQ(Alpha("Moon"), 1);
    EXPECT_NEAR(InView("Moon").LocalPosition().x, 0, 0.01) << "half-way through the night";
    EXPECT_TRUE(Plays("Stars/Twinkle"));
    EXPECT_FLOAT_EQ(engine::Material::Named("lamp-glow").color.a, 0.66F);
    EXPECT_FLOAT_EQ(Intensity("Foreground light"), 0.85F * 0.7F);

    Show(Clear, 12);
    EXPECT_EQ(Alpha("Sun"), 1);
    EXPECT_FALSE(Plays("Stars/Twinkle"));
    // Starts above the accepted range, so the test fails unless a sample really dims. The lowest
    // of 16 samples, a second apart, has to lie between 0.849 and 0.901 of 0.85, an intensity of
    // about 0.722 to 0.766.
    float dimmest = 1;
    for (int second = 0; second < 16; ++second) {
        Seconds(1);
        dimmest = std::min(dimmest, Intensity("Sunlight"));
    }
    EXPECT_NEAR(dimmest / 0.85, 0.875, 0.026) << "the shadow of a cloud passes";
}

TEST_F(SceneryTest, ThunderFlashesAndLeavesTheLightAsItWas) {
    Show(Thunderstorm, 12);
    constexpr float Gloom = 0.85F * 0.4F;
    // A flash has to lift the light above 0.34 + 0.19 = 0.53 within the limit of 120.
    ASSERT_TRUE(Until([] { return Intensity("Sunlight") > Gloom + 0.19F; }, 120));
    EXPECT_GT(InView("Thunder/Bolt A").Require<engine::ParticleSystem>().Count() +
                  InView("Thunder/Bolt B").Require<engine::ParticleSystem>().Count(),
              0U);
    // A flash that added to the light without taking it all back would leave it above 0.34 here.
    Seconds(0.4);
    EXPECT_FLOAT_EQ(Intensity("Sunlight"), Gloom);
}

using LoneThunderTest = GameTest;

TEST_F(LoneThunderTest, StrikesWithWhatBoltsItHasAndWithoutACamera) {
    for (const char* bolts : {R"([])", R"(["Bolt"])"}) {
        LaunchBare(
            std::string(
                R"([{"name": "Thunder", "components": {"Animator": {}, "ThunderController": {"Thunderbolts": )") +
            bolts +
            R"(}}, "children": [{"name": "Bolt", "components": {"ParticleSystem": {"sprites": ["sky/bolt-a"], "burst": 1, "life": 5}}}]}])");
        auto& thunder = Find("Thunder").Require<ThunderController>();
        thunder.ActivateThunder(1);
        for (int strike = 0; strike < 20; ++strike) EXPECT_NO_THROW(thunder.SpawnThunder()) << bolts;
        Frames();
        // The second character tells the lists apart: a closing bracket in the empty one, where no
        // particle may appear, and a quote in the one that names Bolt.
        EXPECT_EQ(Find("Bolt").Require<engine::ParticleSystem>().Count() > 0, bolts[1] != ']') << bolts;
        EXPECT_EQ(Find("Bolt").LocalPosition(), engine::Vec3(0)) << "no view to spread over";
        Quit();
    }
}

TEST_F(SceneryTest, CloudsKeepUpWithTheCameraInTheLatestColour) {
    Show(Rain, 12);
    Object& camera = Find("Camera");
    for (int frame = 0; frame < 600; ++frame) {
        // Over 600 frames this adds up to 150 across and 30 up, far beyond the offsets allowed
        // below.
        camera.SetPosition(engine::Vec2{camera.Position()} + engine::Vec2{0.25F, 0.05F});
        Frames();
    }
    // An empty list would otherwise pass, since the loop below would have nothing to check.
    ASSERT_EQ(Find("Clouds").Children().size(), 8U);
    for (const Object* cloud : Find("Clouds").Children()) {
        const engine::Vec3 fromCamera = cloud->Position() - camera.Position();
        EXPECT_NEAR(fromCamera.x, 5, 26);
        EXPECT_NEAR(fromCamera.y, 5.5, 2.1);
        EXPECT_NEAR(cloud->LocalScale().x, 1.35, 0.15);
        EXPECT_EQ(cloud->Require<engine::Renderer>().GetColor().WithAlpha(1),
                  engine::Color::Bytes(90, 130, 145));
    }
}

TEST_F(SceneryTest, ACutToAnotherPlaceFindsCloudsInView) {
    // One jump, where the test above moves in small steps: clouds have to be in view after it
    // without having drifted along.
    Find("Camera").SetPosition(engine::Vec2{100, 20});
    Frames();
    const engine::Rect view = engine::Camera::Current()->View();
    EXPECT_TRUE(std::ranges::any_of(Find("Clouds").Children(),
                                    [&](const Object* cloud) { return view.Contains(cloud->Position()); }));
}

TEST_F(SceneryTest, BoltsStrikeInViewAfterAZoom) {
    Quit();
    LaunchBare(R"([{"name": "Camera", "components": {"Camera": {"size": 15}}}, {"template": "Sky"}])");
    // The view shrinks after the launch, so a spread still based on the size of 15 could put bolts
    // outside it.
    engine::Camera::Current()->size = 9;
    Frames();
    for (int strike = 0; strike < 30; ++strike) {
        InView("Thunder").Require<ThunderController>().InitThunder(0);
        ASSERT_TRUE(engine::Camera::Current()->View().Contains(InView("Thunder/Bolt A").Position()));
    }
}

}  // namespace
}  // namespace WeatherPlugin
