/*
 * Drives interface controls through running scenes: most tests write a scene as JSON, start it,
 * tap objects by name, let time run and then read texts, pictures, toggles and positions back.
 * Handlers append to the notes list, so the order and the number of calls are checked together.
 * Components refer to one another by object name, so the names in the JSON must match those given
 * to Tap and Find.
 */
#include "engine/device/Preferences.h"
#include "engine/graphics/Screen.h"
#include "framework/localization/LanguageControls.h"
#include "framework/ui/CanvasConstructor.h"
#include "framework/ui/QualitySettingsMenu.h"
#include "framework/ui/ScreenLayout.h"
#include "support/FrameworkTest.h"

using namespace engine;
using namespace ZUB;
using testing::ElementsAre;

namespace {

class Controls : public FrameworkTest {
protected:
    // Takes one or more JSON objects separated by commas. They go in as a format argument, so
    // their braces stay single while those of the frame are doubled.
    void StartWithUi(std::string_view children) {
        Start(fmt::format(R"([{{"name": "Ui", "components": {{"Canvas": {{}}}}, "children": [{}]}}])",
                          children));
    }

    static std::string TextOf(std::string_view name) { return Find(name).Require<Text>().text; }
};

TEST_F(Controls, AFlagFromTheSlidingListChangesEveryTextAndPicture) {
    // The template must exist before the scene starts, because LangButton builds its toggles from
    // it.
    WriteResource("templates/Choice.json",
                  R"({"components": {"Rect": {}, "Image": {}, "Toggle": {}, "LangToggle": {}}})");
    StartWithUi(R"(
      {"name": "Flag", "position": [0, 200], "components": {"Image": {}, "Button": {"onClick": "Slider:ShowMenu"},
        "LangButton": {"lang_array": ["ui/flags/English", "ui/flags/Russian", "ui/gift"], "language_text": "Native",
                       "toggles_parrent": "List", "toggle_template": "Choice"}}},
      {"name": "Slider", "components": {"Rect": {"size": [300, 100]}, "ScrollView": {"content": "List"},
        "SlidingPanel": {"slide_direction": [0, -2]}}, "children": [
        {"name": "List", "components": {"Rect": {"size": [300, 100]}, "LayoutGroup": {}, "ToggleGroup": {}}}]},
      {"name": "Native", "components": {"Text": {}}},
      {"name": "Known", "components": {"Text": {}, "LanguageTextKey": {"text_key": "play_btn"}}},
      {"name": "Unknown", "components": {"Text": {"text": "Own"}, "LanguageTextKey": {"text_key": "none"}}},
      {"name": "Logo", "components": {"LocalizationImages": {"Ru": "Ru", "EN": "En"}},
        "children": [{"name": "Ru"}, {"name": "En"}]})");
    // The last part of a picture's path serves as the language name: ui/flags/English gives
    // English, while ui/gift gives gift, which is no language and is logged.
    EXPECT_EQ(Logged("LangButton: Key are not language gift"), 1);
    EXPECT_EQ(TextOf("Known"), "Play");
    EXPECT_TRUE(Find("English").Require<Toggle>().IsOn());

    Tap("Flag");
    Seconds(0.6);
    // The panel is 100 high and its direction is -2, so it slides by 100 * -2 = -200.
    EXPECT_EQ(Find("Slider").LocalPosition().y, -200);
    Tap("Russian");
    EXPECT_FALSE(Find("English").Require<Toggle>().IsOn());
    EXPECT_EQ(Find("Flag").Require<Image>().sprite.Name(), "ui/flags/Russian");
    EXPECT_EQ(TextOf("Native"), "Язык: Русский");
    EXPECT_NE(TextOf("Known"), "Play");
    EXPECT_EQ(TextOf("Unknown"), "Own");
    EXPECT_TRUE(IsActive("Ru") && !IsActive("En"));

    Tap("Flag");
    Seconds(0.6);
    EXPECT_EQ(Find("Slider").LocalPosition().y, 0);
}

TEST_F(Controls, QualityStepsWithinItsLevelsAppliesOnClosingAndIsRemembered) {
    const auto start = [this] {
        StartWithUi(R"({"name": "Quality", "components": {"QualitySettingsMenu":
            {"levelName": "Name", "fillProgress": "Fill", "increaseLevel": "Up", "decreaseLevel": "Down"}}, "children": [
          {"name": "Name", "components": {"Text": {}}}, {"name": "Fill", "components": {"Rect": {}}},
          {"name": "Up", "position": [200, 0], "components": {"Image": {"sprite": "ui/plus"}, "PointerClickHandler": {}}},
          {"name": "Down", "position": [-200, 0], "components": {"Image": {"sprite": "ui/minus"}, "PointerClickHandler": {}}}]})");
    };
    start();
    // From High, Up has nowhere to go and High stays; the third Down likewise stays at Low. The
    // levels run from 0 for Low to 2 for High, so Medium fills 1 / 2 = 0.5 of the bar.
    for (const char* button : {"Up", "Down", "Down", "Down", "Up"}) {
        Tap(button);
        notes.push_back(TextOf("Name"));
    }
    EXPECT_THAT(notes, ElementsAre("High", "Medium", "Low", "Low", "Medium"));
    EXPECT_EQ(Find("Fill").Require<UiRect>().AnchorMax().x, 0.5F);
    // The menu shows Medium, but the level in force stays 2 until the menu is deactivated.
    EXPECT_EQ(Quality::Level(), 2);
    Find("Quality").SetActive(false);
    EXPECT_EQ(Quality::Level(), 1);

    start();
    EXPECT_EQ(Quality::Level(), 1);
    // A stored level out of range is answered with High instead of failing.
    Preferences::SetInt(QualitySettingsMenu::settingLevelPref, 17);
    start();
    EXPECT_EQ(TextOf("Name"), "High");
}

TEST_F(Controls, CentringAPivotMovesNothingAndALockedControlTakesNoClick) {
    StartWithUi(R"({"name": "Box", "position": [50, -20], "scale": 2, "components": {
        "Rect": {"size": [100, 40], "pivot": [0, 1], "anchor": [0, 1]}, "Image": {}, "Button": {}, "PointerClickHandler": {}}})");
    Object& box = Find("Box");
    const auto corner = [&] { return box.LocalToWorld().Point(box.Require<UiRect>().Area().Min()); };
    const Vec2 before = corner();
    // The pivot goes from the top left corner to the middle, 50 right and 20 down, which at scale
    // 2 is 100 and 40 in the parent. The position has to take up this shift for the corner to
    // stay.
    RectTransformUtils::CenterPivot(box.Require<UiRect>());
    Frames();
    EXPECT_EQ(corner(), before);

    box.Require<PointerClickHandler>().OnClick([this](const PointerEvent&) { notes.emplace_back("click"); });
    Tap("Box");
    // Locking the Button also silences the PointerClickHandler beside it, so the second tap adds
    // no note.
    box.Require<Button>().interactable = false;
    Tap("Box");
    EXPECT_THAT(notes, ElementsAre("click"));
}

TEST_F(Controls, ThoseBuiltFromCodeAnswerTapsButNotTheirOwnSetUp) {
    Start();
    UiRect& column =
        CanvasConstructor::AddVertical(CanvasConstructor::CreateCanvas("Ui", CanvasMode::Overlay));
    CanvasConstructor::Place(column, {}, {});
    CanvasConstructor::AddButton(column, "Go", Note("go"));
    // Setting the initial state to on calls no handler: the first note from the toggle is the off
    // of the tap below.
    CanvasConstructor::AddToggle(column, "Lamp", true,
                                 [this](auto&, bool on) { notes.emplace_back(on ? "on" : "off"); });
    Frames();
    EXPECT_EQ(Find("Flag").Require<UiRect>().AnchorMin().x, 0);

    Tap("Button");
    Tap("Toggle");
    EXPECT_THAT(notes, ElementsAre("go", "off"));
    EXPECT_EQ(Find("Flag").Require<UiRect>().AnchorMin().x, 0.5F);
}

TEST_F(Controls, TheCameraFitsTheScreenBeforeObjectsAlignToItsEdges) {
    struct Case {
        int width;
        int height;
        float halfHeight;
    };
    // A 5:4 window shows a 4:3 view, and the camera fits that.
    for (const Case test : {Case{1280, 720, 9}, Case{1280, 800, 10}, Case{1024, 768, 10.2857F},
                            Case{1440, 720, 8.4706F}, Case{1280, 1024, 10.2857F}}) {
        options.width = test.width;
        options.height = test.height;
        // Eye comes last in the scene, yet Edge and Share need its final size, so the camera must
        // be fitted before they align, whatever the order here.
        LaunchBare(R"([
          {"name": "Edge", "components": {"Alignment": {"hAlign": "right", "vAlign": "top", "xOffset": -1}}},
          {"name": "Share", "position": [7, 0], "components": {"Alignment": {"vAlign": "centerRelative", "yOffset": -0.5}}},
          {"name": "Eye", "position": [100, 0], "components": {"Camera": {"size": 9}, "SmartAspectRatio": {}}}])");
        SCOPED_TRACE(fmt::format("{}x{}", test.width, test.height));
        // At 1280x720 the half width is 9 * 16 / 9 = 16, so Edge stands at 100 + 16 - 1 = 115 and
        // Share at -0.5 * 9 = -4.5. The size of the view is used, because in a 5:4 window it
        // differs from that of the window.
        const float halfWidth = test.halfHeight * Screen::Size().x / Screen::Size().y;
        EXPECT_NEAR(Length(Vec2(Find("Edge").Position()) - Vec2{99 + halfWidth, test.halfHeight}), 0, 1e-3);
        EXPECT_NEAR(Length(Vec2(Find("Share").Position()) - Vec2{7, -test.halfHeight / 2}), 0, 1e-3);
    }
}

}  // namespace
