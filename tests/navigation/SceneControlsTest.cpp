/*
 * Drives scene changes through the loader, buttons and the Escape key, and checks which scene is
 * reached, what listeners are told and what the loading screen displays. Small scenes written as
 * JSON stand in for the shipped ones, and a change is given time to settle before its result is
 * read.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphics.h"
#include "framework/hubs/AnalyticsManager.h"
#include "framework/localization/Languages.h"
#include "navigation/SceneLoader.h"
#include "support/FrameworkTest.h"

using namespace engine;
using namespace navigation;
using testing::ElementsAre;
using Language = Languages::Language;

namespace {

class SceneControls : public FrameworkTest {
protected:
    // On a screen 1280 by 720 the buttons lie round (320, 360) and (960, 360). The left one names
    // two different targets, so that arriving in the Garage shows the safe one was taken; the
    // right one and Escape lead to "Levels".
    static constexpr std::string_view Menu = R"([{"name": "Ui", "components": {"Canvas": {},
        "SwitchBackToScene": {"target_scene": "Levels"}}, "children": [
      {"name": "Left", "position": [-320, 0], "components": {"Rect": {"size": 200}, "Image": {},
        "GoToSceneButton": {"safeTarget": "Garage", "target": "Levels", "resetGameMode": true}}},
      {"name": "Right", "position": [320, 0], "components": {"Rect": {"size": 200}, "Image": {},
        "GoToSceneButton": {"target": "Levels"}}}]}])";
};

TEST_F(SceneControls, ScenesAreReportedByValueAndUnknownOnesAsNone) {
    AddScene("Level_12");
    AddScene("Attic");
    Start();
    // The engine's event may have listeners of its own, so later counts are compared with this
    // number and not with zero.
    const std::size_t engineListeners = SceneDirector::OnActiveSceneChanged().Count();
    // The delegates are kept as named objects because the same ones must be handed to Remove
    // later.
    const SceneLoader::OnSceneLoadedDelegate note{[this](Scenes from, Scenes to) {
        notes.push_back(fmt::format("{} to {}", static_cast<int>(from), static_cast<int>(to)));
    }};
    const SceneLoader::OnSceneLoadedDelegate second{[](Scenes /*from*/, Scenes /*to*/) {}};
    SceneLoader::OnSceneLoaded::Add(note);
    SceneLoader::OnSceneLoaded::Add(second);
    // Two listeners on the loader cost just one on the engine's event; the loader passes the news
    // on to both.
    EXPECT_EQ(SceneDirector::OnActiveSceneChanged().Count(), engineListeners + 1);
    SceneLoader::SwitchToScene(Scenes::Level_12);
    Settle();
    EXPECT_EQ(SceneLoader::GetCurrentScene(), Scenes::Level_12);
    GoTo("Attic");
    // The scene at the start has the value 1 and Level_12 has 22. "Attic" has no value of its own,
    // so it is reported as 0.
    EXPECT_THAT(notes, ElementsAre("1 to 22", "22 to 0"));

    SceneLoader::OnSceneLoaded::Remove(note);
    SceneLoader::OnSceneLoaded::Remove(second);
    EXPECT_EQ(SceneDirector::OnActiveSceneChanged().Count(), engineListeners) << "the loader stops listening";
    GoTo("MainMenu");
    // One more scene change after the removal must add no note.
    EXPECT_EQ(notes.size(), 2);
}

TEST_F(SceneControls, ButtonsAndEscapeLeadToTheirScenes) {
    Start(Menu);
    // Starts from a mode other than 0, so that the button's reset can be seen.
    ZUB::AnalyticsManager::game_mode() = 2;
    Tap("Left");
    Settle();
    EXPECT_EQ(SceneLoader::GetCurrentScene(), Scenes::Garage);
    EXPECT_EQ(ZUB::AnalyticsManager::game_mode(), 0);

    // Escape is handled by a component of the menu scene, so in the Garage the key starts nothing.
    Press(KeyCode::Escape);
    EXPECT_FALSE(SceneLoader::IsLoadingLevel());
    GoTo("MainMenu");
    Press(KeyCode::Escape);
    Settle();
    EXPECT_EQ(SceneLoader::GetCurrentScene(), Scenes::Levels);
}

TEST_F(SceneControls, ImpatientFingersStartOneSceneChange) {
    // Frames between the two fingers lifting: with 0 both let go before another frame runs, with
    // 10 the first change is well under way.
    for (const int framesApart : {0, 1, 10}) {
        Start(Menu);
        // Both buttons are held before either is released. The left finger lifts first, so its
        // Garage must win, although the right button and Escape both ask for "Levels" afterwards.
        Input::PressFinger(0, {320, 360});
        Input::PressFinger(1, {960, 360});
        Frames();
        Input::LiftFinger(0);
        Frames(framesApart);
        Input::LiftFinger(1);
        Press(KeyCode::Escape);
        Tap("Right");
        Settle();
        EXPECT_EQ(SceneLoader::GetCurrentScene(), Scenes::Garage) << framesApart;
    }
}

TEST_F(SceneControls, TheLoadingScreenShowsTheProgressAsTheLanguageWritesNumbers) {
    Start(R"([{"name": "Bar", "components": {"Rect": {"stretch": true}, "LoadingProgressRect": {}}}])");
    ZUB::ServiceFade::FadeScreen(1, 0);
    // Brings up the screen that holds "Ring" and "Percent", which the checks look up by name;
    // "Bar" belongs to the test's own scene.
    ZUB::ServiceFade::ShowLoadingUI();
    EXPECT_EQ(Find("Ring").Require<Image>().FillAmount(), 0);
    SceneLoader::ChangeLoadProgress(0.453F);
    // Exact equality holds because the progress is passed on unchanged, not worked out again.
    EXPECT_EQ(Find("Ring").Require<Image>().FillAmount(), 0.453F);
    EXPECT_EQ(Find("Bar").Require<UiRect>().AnchorMax(), Vec2(0.453F, 1));
    for (const auto& [language, percent] :
         {std::pair{Language::English, "45.3%"}, {Language::Russian, "45,3%"}}) {
        Languages::SetLanguage(language);
        // A language does not take effect at once. The progress is sent again after the wait so
        // that the text is written anew with the right decimal sign.
        ASSERT_TRUE(Until([&] { return Languages::GetLanguage() == language; }));
        SceneLoader::ChangeLoadProgress(0.453F);
        EXPECT_EQ(Find("Percent").Require<Text>().text, percent);
    }
}

}  // namespace
