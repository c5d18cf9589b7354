/*
 * Takes pictures through simulated key presses and checks them by the files they leave in the data
 * folder, the shutter calls and the log. The last test builds a scene from JSON and works its
 * helper components with a tap. Each test sets its options and scenes before LaunchBare, which
 * starts the game with them.
 */
#include <set>

#include <gmock/gmock.h>

#include "devtools/ScreenShootTaker.h"
#include "engine/device/Device.h"
#include "engine/device/Preferences.h"
#include "engine/graphics/Screen.h"
#include "support/GameTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using ZUB::Utility::ScreenShootTaker;

class DebugAidsTest : public GameTest {
protected:
    /// The end of each picture's name, from its size on.
    static std::multiset<std::string> Shots() {
        // A multiset keeps duplicates, so a size taken twice shows up twice, and it sorts the
        // names, so the order of the directory does not matter.
        std::multiset<std::string> shots;
        for (const auto& file : std::filesystem::directory_iterator(Device::DataFolder())) {
            const std::string name = file.path().filename();
            if (name.starts_with("Sccreenshot_")) shots.insert(name.substr(name.find('(')));
        }
        return shots;
    }
};

TEST_F(DebugAidsTest, ASeriesRunsOnceAtEachSizeOfTheScreensShapeAndRestoresTheScreen) {
    options.width = 800;
    options.height = 450;
    LaunchBare();
    ScreenShootTaker::Create(KeyCode::F1, KeyCode::None, true);
    const auto taker = ScreenShootTaker::Create(KeyCode::F11, KeyCode::F12, true);
    taker->AddКesolution({320, 180, 3});
    std::vector<bool> shutter;
    taker->OnScreenShutter.Add([&](bool closed) { shutter.push_back(closed); });

    Press(KeyCode::F11);
    Press(KeyCode::F11);
    Frames(20);
    Press(KeyCode::F1);
    Press(KeyCode::F12);
    // The order is that of text, so 1280 comes before 800. The 960x540 picture is the added
    // 320x180 times 3. The second F11 press adds no picture, nor does F1, the key of the taker
    // created first.
    EXPECT_THAT(Shots(), ElementsAre("(1280x720).png", "(2208x1242).png", "(800x450).png", "(960x540).png"));
    EXPECT_THAT(shutter, ElementsAre(true, false));
    EXPECT_EQ(Logged("Screen shot taken: "), 2);
}

TEST_F(DebugAidsTest, AShotThatCannotBeWrittenIsLoggedAndTheScreenRestored) {
    // A square window, which shows a 4:3 view between bars.
    options.width = 640;
    options.height = 640;
    // /dev/null is not a directory, so nothing can be created below it, whatever the user's
    // rights.
    options.dataFolder = "/dev/null/nowhere";
    LaunchBare();
    ScreenShootTaker::Create(KeyCode::F11, KeyCode::F12, true);
    Press(KeyCode::F11);
    Frames(10);
    EXPECT_EQ(TakeErrors("(2732x2048).png"), 1);
    EXPECT_EQ(Screen::WindowSize(), Vec2(640, 640));
    // The view is back at 640 * 3 / 4 = 480 pixels high.
    EXPECT_EQ(Screen::Size(), Vec2(640, 480));
}

TEST_F(DebugAidsTest, TheSmallAidsWorkFromSceneData) {
    AddScene("Levels");
    LaunchBare(R"json([{"name": "Old", "components": {"ObsoletedTemplateComponent": {"comment": "use New"}}},
        {"name": "Ui", "components": {"Canvas": {}}, "children": [
          {"name": "Wipe", "components": {"Rect": {"size": [200, 200]}, "Image": {}, "db": {}, "resetProfile": {},
                                          "Button": {"onClick": [".:DBLG", ".:Reset"]}}}]}])json");
    EXPECT_EQ(
        TakeErrors("Game object Old on scene " + SceneDirector::Active().Name() + " are obsoleted: use New"),
        1);
    EXPECT_FALSE(SceneDirector::FindByName("Old"));

    Preferences::SetInt("Level 3", 2);
    // One tap has to run both handlers in the button's list.
    Tap("Wipe");
    EXPECT_EQ(Logged("press"), 1);
    EXPECT_FALSE(Preferences::Has("Level 3"));
    EXPECT_TRUE(Until([] { return SceneDirector::Active().Name() == "Levels"; }));
}

}  // namespace
