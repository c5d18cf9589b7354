/*
 * Drives the user interface with fingers and taps, and judges it by the clicks counted, by
 * positions and by pixels of a captured screen. LaunchCanvas puts the given children under a
 * Canvas, and CountClicks adds a button's name to clicks each time it is clicked, so the string
 * tells both which buttons answered and how often. Positions in the scene data are offsets from
 * the anchor, while fingers and captures use screen pixels, with the middle at (640, 360).
 */
#include "engine/core/Tallies.h"
#include "engine/graphics/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Gui.h"
#include "engine/ui/ScrollView.h"
#include "support/GameTest.h"

namespace engine {
namespace {

class UiTest : public GameTest {
protected:
    void LaunchCanvas(const std::string& children) {
        LaunchBare(R"([{"components": {"Canvas": {}}, "children": )" + children + "}]");
    }

    void CountClicks(const std::string& name) {
        // The name is captured by value because the handler stays with the button after this call
        // has returned.
        Find(name).Require<Button>().onClick.Add([this, name] { clicks += name; });
    }

    std::string clicks;
};

// Anchored to the right edge, the corner starts at 1280 - 100 = 1180. The larger screen scales by
// height, 1440 / 720 = 2, and not by the 2.5 of the widths: x becomes 3200 - 2 * 100 = 3000 and y
// becomes 2 * 60 = 120. The move by 10 survives in the unscaled anchored position.
TEST_F(UiTest, AnchorsFollowTheScreenAndKeepAMoveOfTheObject) {
    LaunchCanvas(
        R"([{"name": "Corner", "position": [-100, 50], "components": {"Rect": {"anchor": [1, 0]}}}])");
    Object& corner = Find("Corner");
    EXPECT_EQ(corner.Position(), Vec3(1180, 50, 0));

    corner.SetLocalPosition(corner.LocalPosition() + Vec3(0, 10, 0));
    Screen::SetResolution(3200, 1440);
    Frames();
    EXPECT_EQ(corner.Position(), Vec3(3000, 120, 0));
    EXPECT_EQ(corner.Require<UiRect>().AnchoredPosition(), Vec2(-100, 60));
}

TEST_F(UiTest, EachFingerPressesItsOwnButtonAndOnlyAWholePressClicks) {
    LaunchCanvas(R"([
        {"name": "A", "position": [-200, 0], "components": {"Rect": {"size": 100}, "Image": {}, "Button": {}}},
        {"name": "B", "position": [200, 0], "components": {"Rect": {"size": 100}, "Image": {}, "Button": {}}},
        {"name": "Cover", "active": false, "components": {"Rect": {"stretch": true}, "Image": {}}}])");
    CountClicks("A");
    CountClicks("B");
    // Presses A at 640 - 200 and B at 640 + 200, runs the given step while both are held, then
    // lifts both. Clicks are emptied on return, so each call reports its own.
    const auto pressBoth = [&](const std::function<void()>& meanwhile) {
        Input::PressFinger(1, {440, 360});
        Input::PressFinger(2, {840, 360});
        Frames();
        meanwhile();
        Input::LiftFinger(1);
        Input::LiftFinger(2);
        Frames(2);
        return std::exchange(clicks, "");
    };

    // A held button is drawn darker, which the red value below 230 shows.
    EXPECT_EQ(pressBoth([] { EXPECT_LT(Screen::Capture().At(440, 360).r, 230); }), "AB");
    // Finger 1 is lifted over B, where it did not press: A gets no click, and B only the one from
    // its own finger.
    EXPECT_EQ(pressBoth([] { Input::MoveFinger(1, {840, 360}); }), "B");
    EXPECT_EQ(pressBoth([] { Input::CancelAll(); }), "");
    // Cover now lies over both buttons at the moment of lifting. It stays active, so this case has
    // to come last.
    EXPECT_EQ(pressBoth([] { Find("A").Find("../Cover")->SetActive(true); }), "");
}

TEST_F(UiTest, ImagesOnOneSheetShareTheirCalls) {
    // Each picture has parts that are see-through, opaque and plain, which are drawn apart.
    LaunchCanvas(R"([{"components": {"Rect": {"stretch": true}, "PictureSheet": {}}, "children": [
        {"position": [-300, 0], "components": {"Rect": {"size": 180}, "Image": {"sprite": "ui/play"}}},
        {"position": [300, 0], "components": {"Rect": {"size": 110}, "Image": {"sprite": "ui/settings"}}}]}])");
    const Pixels picture = Screen::Capture();
    // Three kinds of parts in two pictures would make six calls if the images did not share them.
    EXPECT_EQ(Service<FilledPixels>().calls, 3);
    // The middle lies between the pictures; differing from it shows that each was really drawn.
    EXPECT_NE(picture.At(340, 360), picture.At(640, 360));
    EXPECT_NE(picture.At(940, 360), picture.At(640, 360));
}

TEST_F(UiTest, AButtonThatCannotBeUsedIsDimmedAndHidesWhatLiesBehindIt) {
    LaunchCanvas(R"([
        {"name": "Behind", "components": {"Rect": {"size": 300}, "Image": {"color": "#f04e45"}}},
        {"name": "Off", "components": {"Rect": {"size": 100}, "Image": {}, "Button": {"interactable": false}}}])");
    Frames();
    const auto pixel = Screen::Capture().At(640, 360);
    EXPECT_LT(pixel.r, 230);
    // The colour behind has about 160 more red than green, so nearly equal values mean that none
    // of it comes through.
    EXPECT_NEAR(pixel.g, pixel.r, 25) << "the red behind shows through";
}

TEST_F(UiTest, ADragScrollsInsteadOfClickingAndTheMaskHidesTheRest) {
    LaunchCanvas(
        R"([{"name": "View", "components": {"Rect": {"size": 200}, "Mask": {}, "ScrollView": {"content": "Strip"}},
        "children": [{"name": "Strip", "components": {"Rect": {"size": [600, 200]}, "Image": {}, "Button": {}}}]}])");
    CountClicks("Strip");
    Input::PressFinger(1, {700, 360});
    Input::MoveFinger(1, {600, 360});
    Frames(2);
    // The strip is 400 wider than the view and starts centred, at 0.5. Dragging 100 to the left
    // adds 100 / 400.
    EXPECT_FLOAT_EQ(Find("View").Require<ScrollView>().Position(), 0.75F);
    Input::LiftFinger(1);
    Frames();
    // The view begins at x = 540. The strip itself reaches under 500, so only the mask keeps this
    // tap and this pixel from it.
    TapAt({500, 360});
    EXPECT_EQ(clicks, "");
    EXPECT_EQ(Screen::Capture().At(500, 360).r, 0);
    TapAt({600, 360});
    EXPECT_EQ(clicks, "Strip");
}

TEST_F(UiTest, AnImmediateButtonAnswersAndShieldsTheUiEvenAsItGoes) {
    struct Once : Gui {
        // Once the button answers, shown is false and the && no longer calls Button, so it is gone
        // from then on.
        void OnGui() override { shown = shown && !Button({540, 310, 200, 100}, "Close me", 20); }
        bool shown = true;
    };
    LaunchCanvas(R"([{"name": "A", "components": {"Rect": {"size": 100}, "Image": {}, "Button": {}}}])");
    CountClicks("A");
    const auto& gui = Object::Create("Gui").Add<Once>();
    Frames();
    // The immediate button covers A, and the tap that makes it vanish must not fall through to A.
    // A tap after the next frame does reach it.
    TapAt(Gui::Locate("Close").value());
    EXPECT_FALSE(gui.shown);
    EXPECT_EQ(clicks, "");
    Frames();
    Tap("A");
    EXPECT_EQ(clicks, "A");
}

}  // namespace
}  // namespace engine
