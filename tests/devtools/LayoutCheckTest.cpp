#include <gmock/gmock.h>

#include "devtools/LayoutCheck.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "gameplay/FlatLevelTest.h"
#include "gameplay/camera/AngarCamera.h"
#include "support/GameTest.h"

namespace {

using devtools::LayoutCheck;

struct Case {
    std::string name;
    /// The children of a canvas that fills the 1280x720 screen.
    std::string children;
    /// "first | second | problem", paths from the canvas.
    std::vector<std::string> findings;
    /// Beside the canvas, before a camera that sees 32x18 units around the origin.
    std::string world = "";
};

std::vector<std::string> Findings() {
    std::vector<std::string> found;
    for (const auto& finding : LayoutCheck::Run()) {
        found.push_back(finding.first + " | " + finding.second + " | " + finding.problem);
    }
    return found;
}

/// The tutorial's finger, whose tip lies a little below and left of its place.
std::string Finger(const std::string& place) {
    return R"({"name": "Finger", )" + place +
           R"(, "components": {"Skeleton": {"rig": "finger", "animation": "tap"}, "LayoutElement": {"pointer": true}}})";
}

/// A round button 88 units wide, and 102 tall with its shadow.
std::string Button(const std::string& name, const std::string& place, const std::string& more = "") {
    return R"({"name": ")" + name + R"(", )" + place +
           R"(, "components": {"Image": {"sprite": "ui/pause"}, "Button": {})" + more + "}}";
}

/// A button to the right of the one at the centre, over a glow three times its size.
std::string GlowingButton(const std::string& glowElement) {
    return R"({"name": "B", "position": [150, 0], "components": {"Image": {"sprite": "ui/pause"}, "Button": {}},
              "children": [{"name": "Glow", "scale": 3, "components": {"Image": {"sprite": "ui/pause"},
                                                                      "LayoutElement": )" +
           glowElement + "}}]}";
}

std::vector<Case> Cases() {
    return {
        {"Apart",
         "[" + Button("A", R"("position": [-200, 0])") + "," + Button("B", R"("position": [200, 0])") + "]",
         {}},
        {"Overlapping",
         "[" + Button("A", R"("position": [0, 0])") + "," + Button("B", R"("position": [40, 0])") + "]",
         {"UI/A | UI/B | overlap"}},
        // Their rectangles share a corner, where both pictures are clear.
        {"RoundCornersApart",
         "[" + Button("A", R"("position": [0, 0])") + "," + Button("B", R"("position": [80, 95])") + "]",
         {}},
        {"MeantToOverlap",
         "[" + Button("A", R"("position": [0, 0])") + "," +
             Button("B", R"("position": [40, 0])", R"(, "LayoutElement": {"overlaps": ["A"]})") + "]",
         {}},
        // A wide glow under B reaches A: part of B unless the scene marks it as a decoration.
        {"GlowReachesANeighbour",
         "[" + Button("A", R"("position": [0, 0])") + "," + GlowingButton("{}") + "]",
         {"UI/A | UI/B | overlap"}},
        {"DecorationUnderANeighbour",
         "[" + Button("A", R"("position": [0, 0])") + "," + GlowingButton(R"({"decoration": true})") + "]",
         {}},
        {"PastTheEdge",
         "[" + Button("A", R"("position": [0, 0])", R"(, "Rect": {"anchor": [1, 0.5]})") + "]",
         {"UI/A | the right edge | outside the safe area"}},
        {"OffTheScreen", "[" + Button("A", R"("position": [2000, 0])") + "]", {}},
        {"SmallText",
         R"([{"name": "Note", "components": {"Rect": {"size": [200, 50]}, "Text": {"text": "Hello", "size": 8}}}])",
         {"UI/Note | 8.0 pixels, not 14.4 | too small"}},
        // Short of the least size by less than a pixel, and said so.
        {"NearlyLargeEnough",
         R"([{"name": "Note", "components": {"Rect": {"size": [200, 50]}, "Text": {"text": "Hello", "size": 14}}}])",
         {"UI/Note | 14.0 pixels, not 14.4 | too small"}},
        {"LongText",
         R"([{"name": "Note", "components": {"Rect": {"size": [100, 50]},
          "Text": {"text": "A rather long caption", "size": 40, "wrap": false}}}])",
         {"UI/Note | its box of 100x50 | does not fit"}},
        // A label on its plate is one element with it.
        {"PlateOverAButton",
         "[" + Button("A", R"("position": [0, 40])") +
             R"(, {"name": "Ribbon", "components": {"Image": {"sprite": "ui/ribbon"}},
              "children": [{"name": "Title", "components": {"Rect": {"size": [300, 60]},
                                                            "Text": {"text": "Hi", "size": 40}}}]}])",
         {"UI/A | UI/Ribbon | overlap"}},
        // A finger lies over the control that it points at, and wholly on the screen, which it may leave.
        {"PointingAtAButton",
         "[" + Button("A", R"("position": [0, 0])") + "]",
         {},
         Finger(R"("position": [0, -0.5])")},
        {"PointingPastTheEdge",
         "[]",
         {"Finger | the right edge | outside the screen"},
         Finger(R"("position": [15.6, 0])")},
        {"PointingFromOffTheScreen", "[]", {}, Finger(R"("position": [0, -20])")},
        {"BehindAShade",
         "[" + Button("A", R"("position": [0, 0])") + "," + Button("B", R"("position": [40, 0])") +
             R"(, {"name": "Shade", "components": {"Rect": {"stretch": true}, "Image": {"color": "#3a2a3f80"}}}])",
         {}},
    };
}

class LayoutCheckTest : public GameTest, public testing::WithParamInterface<Case> {};

TEST_P(LayoutCheckTest, FindsWhatIsWrongAndNothingElse) {
    const std::string world =
        GetParam().world.empty() ? "" : R"({"components": {"Camera": {}}},)" + GetParam().world + ",";
    LaunchBare("[" + world + R"({"name": "UI", "components": {"Canvas": {}}, "children": )" +
               GetParam().children + "}]");
    Frames(2);
    EXPECT_THAT(Findings(), testing::ElementsAreArray(GetParam().findings));
}

INSTANTIATE_TEST_SUITE_P(Layouts, LayoutCheckTest, testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

class DrivingLayoutTest : public gameplay::FlatLevelTest {};

TEST_F(DrivingLayoutTest, TheTruckStaysWholeInViewThroughResizesAndIsMissedWhenTheCameraLetsGo) {
    using engine::Vec2;
    number = 3;
    Start({});
    ASSERT_EQ(Level().GetOutcome(), gameplay::Outcome::Driving);
    Level().CarGase(1);
    const auto aboutTheTruck = [] {
        std::vector<std::string> found = Findings();
        std::erase_if(found,
                      [](const std::string& line) { return !line.starts_with(Truck().Path() + " |"); });
        return found;
    };
    // Tall, very wide and back, each laid out again by the next frame.
    for (const Vec2 size : {Vec2{1080, 1920}, Vec2{3840, 1080}, Vec2{700, 1000}, Vec2{1280, 720}}) {
        engine::Screen::SetResolution(static_cast<int>(size.x), static_cast<int>(size.y));
        Frames();
        EXPECT_THAT(aboutTheTruck(), testing::IsEmpty()) << size.x << 'x' << size.y;
        Seconds(1);
        EXPECT_THAT(aboutTheTruck(), testing::IsEmpty()) << size.x << 'x' << size.y;
    }

    engine::Camera::Current()->Owner().Require<gameplay::AngarCamera>().IsEnabled(false);
    ASSERT_TRUE(DriveTo(Truck().Position().x + 30));
    EXPECT_THAT(aboutTheTruck(),
                testing::ElementsAre(Truck().Path() + " | the right edge | outside the screen"));
}

}  // namespace
