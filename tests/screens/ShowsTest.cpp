/*
 * Plays the menu, the story and the tutorial through whole launches of the game and checks where
 * each leads, what it logs and what can be seen and heard. A test first opens a show, which passes
 * through the menu, then runs frames until a scene or a log line arrives, and so can place a tap
 * or a key press at a chosen moment. Log lines and the data folder outlast a quit within one test,
 * so a second launch continues from what the first one stored.
 */
#include "audio/AudioController.h"
#include "engine/core/Time.h"
#include "engine/device/Preferences.h"
#include "engine/graphics/Screen.h"
#include "engine/ui/Graphics.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/scenes/ServiceFade.h"
#include "navigation/SceneLoader.h"
#include "progress/LevelProfile.h"
#include "screens/menu/MenuController.h"
#include "screens/story/CutScene.h"
#include "screens/story/Tutorial.h"
#include "support/GameTest.h"

namespace screens {
namespace {

using audio::AudioController;
using audio::StreamGroup;
using engine::Object;
using engine::Time;
using engine::Vec2;
using navigation::SceneLoader;
using navigation::Scenes;

/// The menu, the story and the tutorial as they ship, with empty scenes where they lead.
class ShowsTest : public GameTest {
protected:
    ShowsTest() {
        AddScene("Garage");
        AddScene("Levels");
    }

    // The name alone does not settle it: the wait goes on until the loader also reports that no
    // load is running.
    [[nodiscard]] bool Reaches(Scenes scene) {
        return Until(
            [scene] { return SceneLoader::GetCurrentScene() == scene && !SceneLoader::IsLoadingLevel(); });
    }

    void Open(Scenes scene) {
        // The launch takes its options here, so a test must set the screen size before it calls
        // Open.
        Launch();
        ASSERT_TRUE(Reaches(Scenes::MainMenu));
        Seconds(0.6);  // the fade opens
        if (scene == Scenes::MainMenu) return;
        SceneLoader::SwitchToScene(scene);
        ASSERT_TRUE(Reaches(scene));
    }

    /// The game time at which the line is logged.
    double When(const std::string& line) {
        // Lines are kept for the whole test, so a line that was logged earlier ends the wait at
        // once and yields the present time, not the time of logging.
        EXPECT_TRUE(Until([&] { return Logged(line) > 0; })) << line;
        return Time::Now();
    }
};

TEST_F(ShowsTest, PlayLeadsToTheStoryOnceAndThenToTheGarage) {
    Open(Scenes::MainMenu);
    Tap("Play");
    Tap("Play");
    ASSERT_TRUE(Reaches(Scenes::CatScene));
    Seconds(5);
    Tap("Skip");
    // Escape alone leads from the story back to the menu, so arriving in the garage shows that the
    // earlier skip decides.
    Press(engine::KeyCode::Escape);
    ASSERT_TRUE(Reaches(Scenes::Garage));
    // The story was left about 5 seconds in and its last stage starts at 17.65, so 20 more seconds
    // would carry a story that still ran well past that stage.
    Seconds(20);
    EXPECT_EQ(Logged("F I N I S H"), 0);

    // The data folder stays, and with it the record that the story has been seen.
    Quit();
    Open(Scenes::MainMenu);
    Tap("Play");
    EXPECT_TRUE(Reaches(Scenes::Garage));
}

TEST_F(ShowsTest, ASkipButtonActsOnlyOnceItBeginsToShow) {
    for (const auto& [show, next] :
         {std::pair{Scenes::CatScene, Scenes::Garage}, std::pair{Scenes::Tutorial, Scenes::Levels}}) {
        Open(show);
        ASSERT_TRUE(Until([] { return !ZUB::ServiceFade::IsShown(); }));
        Tap("Skip");
        Seconds(1);
        EXPECT_EQ(SceneLoader::GetCurrentScene(), show);
        EXPECT_FALSE(SceneLoader::IsLoadingLevel());
        // Silence shows that the button did not react at all, not merely that no scene change
        // followed.
        EXPECT_FALSE(AudioController::IsSoundPlaying("Button - Click", StreamGroup::FX));
        // Together with the second above, this tap comes about 4.5 seconds after the fade has
        // cleared.
        Seconds(3.5);  // the button has begun to show
        Tap("Skip");
        EXPECT_TRUE(Reaches(next));
        Quit();
    }
}

TEST_F(ShowsTest, EscapeJustBeforeAShowEndsStillLeadsBack) {
    Open(Scenes::CatScene);
    When("Stage: 10");
    Seconds(1.6);
    Press(engine::KeyCode::Escape);
    ASSERT_TRUE(Reaches(Scenes::MainMenu));
    // The story did run to its end, once, yet the key press decided the destination: the menu
    // instead of the garage.
    EXPECT_EQ(Logged("F I N I S H"), 1);

    SceneLoader::SwitchToScene(Scenes::Tutorial);
    When("5Stage");
    Seconds(5.8);
    Press(engine::KeyCode::Escape);
    // Escape leads from the tutorial to the garage, whereas its own end leads to the levels.
    EXPECT_TRUE(Reaches(Scenes::Garage));
}

TEST_F(ShowsTest, TheMenuPlaysEveryTimelineButNeverOneTwiceInARow) {
    Open(Scenes::MainMenu);
    std::string order;
    const auto timelines = Find("Timelines").GetAllInChildren<engine::TimelinePlayer>();
    // Gives the end iterator while nothing plays; otherwise the distance from the beginning is the
    // index of the running timeline.
    const auto playing = [&] { return std::ranges::find_if(timelines, &engine::TimelinePlayer::IsPlaying); };
    for (int round = 0; round < 8; ++round) {
        ASSERT_TRUE(Until([&] { return playing() != timelines.end(); }));
        order += std::to_string(playing() - timelines.begin());
        // Without this wait one long run would be recorded in several rounds and look like a
        // repeat.
        ASSERT_TRUE(Until([&] { return playing() == timelines.end(); }));
    }
    EXPECT_NE(order[0], '1');
    // The end iterator means that no two neighbours are equal: "0210" passes, while "0221" would
    // stop at the first 2.
    EXPECT_EQ(std::ranges::adjacent_find(order), order.end()) << order;
    for (const char index : {'0', '1', '2'}) EXPECT_NE(order.find(index), std::string::npos) << order;
    EXPECT_EQ(Find("Pibbet").Position(), Find("Places").Child(2).Position());
    EXPECT_EQ(engine::SceneDirector::FindByName("Puppets"), nullptr);
}

TEST_F(ShowsTest, TheMenuUnlocksEveryLevelOnlyForDevelopers) {
    Open(Scenes::MainMenu);
    EXPECT_TRUE(progress::LevelProfile::IsLocked("Level 49"));
    ZUB::ZUBSettings::isUnlockedProgress() = true;
    // The menu is loaded again for the flag to take effect. The scene has the same name before and
    // after, so the name could not tell when the reload is done.
    SceneLoader::SwitchToScene(Scenes::MainMenu);
    Seconds(3);
    EXPECT_FALSE(progress::LevelProfile::IsLocked("Level 49"));
}

TEST_F(ShowsTest, TheSettingsChangeSoundLanguageAndQuality) {
    Open(Scenes::MainMenu);
    Tap("Settings");
    Seconds(0.5);
    // The effects are checked further down: the first in the listener's loudness, the second in
    // the share of particles, and the third opens the way to the choice of Russian.
    for (const char* control : {"Sounds", "Less", "Language"}) Tap(control);
    Seconds(1.2);
    Tap("Russian");
    Seconds(0.5);
    EXPECT_EQ(Find("Heading").Require<engine::Text>().text, "Настройки");
    EXPECT_LT(engine::SoundListener::Loudness(), 0.001);
    Tap("Close");
    Seconds(0.5);
    EXPECT_LT(engine::Quality::ParticleShare(), 1);
    EXPECT_TRUE(Find("Title").Find("Russian title")->IsActive());
}

TEST_F(ShowsTest, TheStoryKeepsItsTimingAndFramesItsActorsOnTheNarrowestScreen) {
    options.width = 1024;
    options.height = 768;
    Open(Scenes::CatScene);
    // The index of an entry is its stage number, and its start counts in seconds from the log line
    // of stage 0.
    const struct {
        double start;
        std::vector<const char*> framed;
    } stages[] = {
        {0, {"Pibbet", "Wendle"}},
        {1.3, {"Lunetta"}},
        {3.3, {"Drusko"}},
        {4.7, {"Pibbet", "Drusko", "Wendle"}},
        {6.5, {"Drusko", "Wendle"}},
        {8.5, {"Lunetta"}},
        {10.5, {"Wendle", "Lunetta"}},
        {13.3, {"Lunetta"}},
        {14.3, {"Pibbet"}},
        {14.8, {"Wendle", "Drusko"}},
        {17.65, {"Tavvik"}},
    };
    const double opening = When("Stage: 0");
    for (std::size_t i = 0; i < std::size(stages); ++i) {
        // The search matches parts of lines, so "Stage: 1" would also fit "Stage: 10"; the stages
        // come in order, so the lower one is met first. Stage 5 seen 8.6 seconds after the opening
        // is 0.1 off and passes.
        EXPECT_NEAR(When("Stage: " + std::to_string(i)) - opening, stages[i].start, 0.25) << i;
        for (const char* name : stages[i].framed) {
            const engine::Rect view = engine::Camera::Current()->View();
            const Vec2 feet = Find(name).Position();
            // Two opposite corners stand for a box 1.2 wide and 2.2 high: feet at (3, 0) need
            // (2.4, 0) and (3.6, 2.2) in view.
            EXPECT_TRUE(view.Contains(feet - Vec2{0.6F, 0}) && view.Contains(feet + Vec2{0.6F, 2.2F}))
                << i << name;
        }
    }
    // Even with this extra call after the last stage has begun, the end may be logged only once.
    Find("Story").Require<CutScene>().Story();
    EXPECT_TRUE(Reaches(Scenes::Garage));
    EXPECT_EQ(Logged("F I N I S H"), 1);
    EXPECT_EQ(AudioController::GetGroupVolume(StreamGroup::MUSIC), 0);
}

TEST_F(ShowsTest, TheTutorialPointsAtEachControlAsItIsNamed) {
    for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{2340, 1080}}) {
        options.width = width;
        options.height = height;
        Open(Scenes::Tutorial);
        // The mark is already stored when the scene has been reached, not when the tutorial ends.
        EXPECT_EQ(engine::Preferences::GetString("Tutorial"), "Complite");
        for (const auto& [line, control] :
             {std::pair{"7vq-96", "Gas"}, std::pair{"7vq-97", "Brake"}, std::pair{"7vq-209", "TiltForward"},
              std::pair{"7vq-168", "Spring"}}) {
            ASSERT_TRUE(
                Until([voice = line] { return AudioController::IsSoundPlaying(voice, StreamGroup::VOICE); }));
            Seconds(0.6);
            const Object& button = Find(control);
            // The finger's place is converted to the button's own space, so the limit of 44 is in
            // the button's units from its origin and holds for both screen sizes.
            const Vec2 tip = button.LocalToWorld().Inverse().Point(Find("Finger").Position());
            EXPECT_LT(engine::Length(tip), 44) << control;
            EXPECT_EQ(Find("Finger").Require<engine::Skeleton>().GetColor().a, 1);
        }
        EXPECT_TRUE(Reaches(Scenes::Levels));
        EXPECT_FALSE(AudioController::IsSoundPlaying("toycar_1_run", StreamGroup::FX));
        Quit();
    }
}

}  // namespace
}  // namespace screens
