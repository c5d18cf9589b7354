/*
 * Plays through the shipped garage and map by taps, drags and keys, from choosing a truck to
 * starting a level. What the player owns or has reached is set beforehand in preferences and the
 * level profile, then the scene is opened so that it reads them. A stand-alone video back-end lets
 * a test decide whether a video exists and how it ends. Outcomes are read from the scene reached,
 * the selected truck and what is visible on screen.
 */
#include <set>

#include "ads/AdsManager.h"
#include "engine/device/Preferences.h"
#include "engine/graphics/Screen.h"
#include "engine/physics/Collider.h"
#include "framework/hubs/AdsInterop.h"
#include "framework/scenes/ServiceFade.h"
#include "framework/utilities/BufferManager.h"
#include "navigation/SceneLoader.h"
#include "progress/LevelConfiguration.h"
#include "progress/LevelProfile.h"
#include "screens/map/LevelGarage.h"
#include "screens/map/LevelIcon.h"
#include "screens/map/OlderControls.h"
#include "screens/map/Pager.h"
#include "support/GameTest.h"

namespace screens {
namespace {

using engine::Input;
using engine::Preferences;
using engine::Vec2;
using navigation::SceneLoader;
using progress::LevelProfile;
using progress::TruckType;
using ZUB::AdsInterop;
using ZUB::BufferManager;
using ZUB::Vars;

/// A back-end with nothing but videos, whose ending the test decides.
struct VideoSupply final : ZUB::IAdsManager {
    // Claims success without playing anything; the test itself reports the end of the video
    // afterwards.
    bool ShowAd(ZUB::AdType type, std::string_view /*network*/) override { return IsAdLoaded(type); }
    bool HideAd(ZUB::AdType /*type*/) override { return true; }
    // Only rewarded videos are ever on offer, and only while the test has switched them on.
    bool IsAdLoaded(ZUB::AdType type) override { return hasVideo && type == ZUB::AdType::Rewarded; }
    bool IsEnabled(ZUB::AdType /*type*/) override { return true; }
    void SetEnabled(ZUB::AdType /*type*/, bool /*enabled*/) override {}
    void SetMutedAdSounds(bool /*muted*/) override {}

    // Off at first, so a test that never calls WatchVideo runs without videos. WatchVideo switches
    // it on and leaves it on.
    bool hasVideo = false;
};

/// The shipped garage and map, between empty scenes.
class GarageAndMap : public GameTest {
protected:
    GarageAndMap() {
        // Empty scenes for the places the garage and map lead to, so that arriving there can be
        // checked by name alone.
        for (const char* scene : {"MainMenu", "Tutorial", "Level_0", "Level_1", "Level_12"}) AddScene(scene);
        Launch();
        Arrive();
        // The fixture keeps its own pointer to the back-end, so that WatchVideo can change the
        // supply while the game is using it.
        AdsInterop::manager() = supply;
    }

    // Waits for the fade to clear as well as for the load, so that the taps that follow meet an
    // uncovered screen. When no load was requested it returns the scene already open, which lets a
    // test show that a button led nowhere.
    std::string Arrive() {
        Frames(2);
        EXPECT_TRUE(Until([] { return !SceneLoader::IsLoadingLevel() && !ZUB::ServiceFade::IsShown(); }));
        return SceneLoader::GetCurrentSceneName();
    }

    void Open(std::string_view scene) {
        SceneLoader::SwitchToScene(scene);
        Arrive();
        Seconds(0.5);
    }

    // 0.8 seconds outlast a slide of the carousel, so the next tap is not swallowed by it.
    void TapAndWait(std::string_view name) {
        Tap(name);
        Seconds(0.8);
    }

    // Eleven slides go once round the carousel, so a truck not met by then is not in it. The
    // assertion ends only this helper; the calling test goes on and fails in the end.
    void SlideTo(TruckType truck) {
        for (int slides = 0; slides < 11 && Selected() != truck; ++slides) TapAndWait("Right");
        ASSERT_EQ(Selected(), truck);
    }

    // Stays in the scene where the video was offered. A completed video reports its completion
    // before the closings, a broken-off one reports the closings alone, and that is the whole
    // difference between a reward and none.
    void WatchVideo(bool toTheEnd) {
        supply->hasVideo = true;
        TapAndWait("Video");
        ASSERT_TRUE(AdsInterop::rewarded_shown());
        if (toTheEnd) ZUB::ADS::AdsManager::RewardedComplete();
        ZUB::ADS::AdsManager::RewardedClosed();
        AdsInterop::RewardedClosed();
    }

    // Press, move and lift fall in separate frames, so the pager sees a drag and not a tap.
    // Negative pixels pull to the left, towards later pages, and the last second lets the page
    // come to rest.
    void Drag(float pixels) {
        const Vec2 start{640, 200};
        Input::PressFinger(0, start);
        Frames();
        Input::MoveFinger(0, start + Vec2{pixels, 0});
        Frames();
        Input::LiftFinger(0);
        Seconds(1);
    }

    static TruckType Selected() { return BufferManager::GetVar<TruckType>(Vars::SelectedTruck); }
    static int Page() { return Find("Pages").Require<Pager>().CurrentPage(); }
    // Asks for activity in the whole hierarchy, so a part that is switched on under a hidden
    // parent does not count as shown. The part must exist, for the result of the search is used
    // directly.
    static bool Shows(std::string_view object, std::string_view part) {
        return Find(object).Find(part)->IsActiveInHierarchy();
    }
    // Judges by the object's position alone, not by its extent, and takes a width scale of zero as
    // hidden. An object partly over the edge can therefore pass.
    static bool IsOnScreen(std::string_view name) {
        const engine::Object& object = Find(name);
        const Vec2 pixel = engine::Canvas::ToScreen(object).Point(object.Position());
        return object.LocalScale().x > 0 &&
               engine::Rect::Between({0, 0}, engine::Screen::Size()).Contains(pixel);
    }

    // Made before the constructor's body runs, which hands it to the game.
    std::shared_ptr<VideoSupply> supply = std::make_shared<VideoSupply>();
};

TEST_F(GarageAndMap, TheCarouselGoesRoundBothWaysWhateverIsTappedDuringASlide) {
    Preferences::SetInt("GreenJuke", 1);
    Open("Garage");
    // The trucks still locked once the preference above is set; they show the video button and a
    // locker, the others the select button.
    const std::set locked{TruckType::BlueMustang, TruckType::FireTruck, TruckType::BluePickup};

    for (const char* arrow : {"Left", "Right"}) {
        std::set<TruckType> seen;
        for (int slide = 0; slide < 11; ++slide) {
            // A copy in a string of its own, because the taps below need a text that ends in a
            // null character.
            const std::string leaving(engine::EnumName(Selected()));
            Tap(arrow);
            // These taps land while the carousel is still moving and must all be ignored. One that
            // counted would skip a truck, turn the carousel back or leave the garage.
            for (const char* impatient : {"Select", leaving.c_str(), "Right", "Left"}) Tap(impatient);
            Seconds(0.8);

            const std::string_view centre = engine::EnumName(Selected());
            seen.insert(Selected());
            EXPECT_EQ(Find(centre).Position().x, 0);
            // The truck that left stands one place aside: at 11 after the left arrow, at -11 after
            // the right one.
            EXPECT_EQ(Find(leaving).Position().x, arrow[0] == 'L' ? 11 : -11);
            EXPECT_EQ(std::ranges::count_if(Find("Carousel").Children(), &engine::Object::IsActive), 3);
            EXPECT_EQ(IsOnScreen("Video"), locked.contains(Selected())) << centre;
            // Exactly one of the two buttons is on screen at a time.
            EXPECT_NE(IsOnScreen("Select"), IsOnScreen("Video"));
            EXPECT_EQ(Shows(centre, "Lift/Scene_locker"), locked.contains(Selected()));
        }
        // Eleven slides in one direction must have met eleven different trucks, so none was
        // skipped or shown twice.
        EXPECT_EQ(seen.size(), 11U);
    }
}

TEST_F(GarageAndMap, SelectLeadsToTheTutorialOnceAndEscapeLeadsBack) {
    for (const char* next : {"Tutorial", "Levels"}) {
        Open("Garage");
        SlideTo(TruckType::BotCar);
        Tap("Select");
        EXPECT_EQ(Arrive(), next);
        // Set after the first round, so that the second one goes past the tutorial to the map,
        // where the Escape presses below begin.
        Preferences::SetInt("Tutorial", 1);
    }
    for (const char* previous : {"Garage", "MainMenu"}) {
        Press(engine::KeyCode::Escape);
        EXPECT_EQ(Arrive(), previous);
    }
}

TEST_F(GarageAndMap, OnlyAWatchedVideoLendsALockedTruckAndForOneGame) {
    Preferences::SetInt("Tutorial", 1);
    Open("Garage");
    SlideTo(TruckType::FireTruck);
    // A video closed before its end leaves the player in the garage and stores nothing.
    WatchVideo(false);
    EXPECT_EQ(Arrive(), "Garage");
    EXPECT_FALSE(Preferences::Has("Kostl"));

    WatchVideo(true);
    ASSERT_EQ(Arrive(), "Levels");
    TapAndWait("Level 0");
    // With a lent truck there is nothing to choose, so the strip of trucks stays away and the
    // level can be started directly.
    EXPECT_FALSE(IsOnScreen("Strip"));
    Tap("Start");
    EXPECT_EQ(Arrive(), "Level_0");
    EXPECT_EQ(Selected(), TruckType::FireTruck);

    Open("Levels");
    TapAndWait("Level 0");
    Tap("Start");
    // The loan was spent on the first game: starting again stays on the map until another video
    // has been watched, which then leads straight into the level.
    EXPECT_EQ(Arrive(), "Levels");
    WatchVideo(true);
    EXPECT_EQ(Arrive(), "Level_0");
}

TEST_F(GarageAndMap, WithoutAVideoTheFingerShowsAFreeTruck) {
    Preferences::SetInt("Tutorial", 1);
    Open("Garage");
    SlideTo(TruckType::BluePickup);
    // No video was supplied, so the button leads on to the map with the locked truck still chosen.
    // There neither "Start" nor "Video" opens the level.
    Tap("Video");
    ASSERT_EQ(Arrive(), "Levels");
    TapAndWait("Level 0");
    Tap("Start");
    Tap("Video");
    ASSERT_EQ(Arrive(), "Levels");

    // The finger changes the choice to a truck that needs no video, after which the same start
    // button works.
    TapAndWait("Finger");
    EXPECT_EQ(Selected(), TruckType::BotCar);
    Tap("Start");
    EXPECT_EQ(Arrive(), "Level_0");
}

TEST_F(GarageAndMap, TheMapShowsOlderProgressAndOpensOnItsPage) {
    // The values run 0, 1, 2, 3 and round again, so level 10 gets 10 % 4 = 2: two stars and
    // silver, but neither the third star nor gold.
    for (int level = 0; level <= 12; ++level) Preferences::SetInt("Btn" + std::to_string(level), level % 4);
    Preferences::SetInt("GreenJuke", 1);
    Open("Levels");

    EXPECT_TRUE(IsOnScreen("Level 12"));
    EXPECT_TRUE(Shows("Level 10", "Open/Full 2") && Shows("Level 10", "Open/Silver"));
    EXPECT_FALSE(Shows("Level 10", "Open/Full 3") || Shows("Level 10", "Open/Gold"));
    EXPECT_TRUE(Shows("Level 12", "Gift"));
    EXPECT_FALSE(Shows("Level 6", "Gift") || Shows("Level 11", "Gift"));

    TapAndWait("Level 13");
    // Long enough for a level to pick itself, as happens after a game in the next test; here a tap
    // on locked level 13 must leave the start button away.
    Seconds(5);
    EXPECT_FALSE(IsOnScreen("Start"));
    TapAndWait("Level 12");
    Tap("Start");
    EXPECT_EQ(Arrive(), "Level_12");
    EXPECT_EQ(progress::CurrentLevel::Get().arguments, "12");
}

TEST_F(GarageAndMap, AfterAGameTheLastUnlockedLevelPicksItselfUnlessThePlayerWasFirst) {
    LevelProfile::SetLocked("Level 1", false);
    Preferences::SetInt("AfterGame2", 1);
    for (const bool playerPicks : {false, true}) {
        Open("Levels");
        Seconds(2.5);
        // Level 0 is tapped after 2.5 seconds, and three more follow in which a pick by the map
        // itself would replace it with level 1.
        if (playerPicks) Tap("Level 0");
        Seconds(3);
        Tap("Start");
        EXPECT_EQ(Arrive(), playerPicks ? "Level_0" : "Level_1");
    }
}

TEST_F(GarageAndMap, PagesTurnByArrowOrDragAndStopAtTheEnds) {
    Open("Levels");
    EXPECT_FALSE(Find("Left").Require<engine::Button>().interactable);
    EXPECT_EQ(Find("Left").Require<engine::Image>().GetColor().a, 1)
        << "the road shows through the greyed arrow";
    // 60 pixels are too few to turn the page, 200 are enough. The second page holds levels 10 to
    // 19.
    Drag(-60);
    EXPECT_EQ(Page(), 0);
    Drag(-200);
    EXPECT_TRUE(IsOnScreen("Level 10") && IsOnScreen("Level 19"));

    // More taps than there are pages, then a long drag; both must stop at the last page. Turning
    // back once gives page 3, so the last is 4, counted from 0.
    for (int tap = 0; tap < 5; ++tap) TapAndWait("Right");
    Drag(-400);
    EXPECT_TRUE(IsOnScreen("Level 49"));
    EXPECT_FALSE(Find("Right").Require<engine::Button>().interactable);
    Drag(200);
    EXPECT_EQ(Page(), 3);
}

TEST_F(GarageAndMap, ThePickedLevelIsDrawnFirstOfTheIconsSoItsHaloStaysUnderTheirStars) {
    for (const char* level : {"Level 1", "Level 2"}) LevelProfile::SetLocked(level, false);
    Open("Levels");
    // Only siblings with a level icon are compared, so the background and other decorations may
    // still lie beneath. The picked icon meets itself among the children, hence the "or equal".
    const auto drawnFirst = [](std::string_view name) {
        const engine::Object& picked = Find(name);
        return std::ranges::all_of(picked.Parent()->Children(), [&picked](const engine::Object* other) {
            return other->Get<LevelIcon>() == nullptr || other->SiblingIndex() >= picked.SiblingIndex();
        });
    };
    // Picks in mixed order, so each new choice has to take the lowest place from the one before.
    for (const char* level : {"Level 2", "Level 0", "Level 1"}) {
        TapAndWait(level);
        EXPECT_TRUE(drawnFirst(level)) << level;
    }
}

TEST_F(GarageAndMap, TheShownStripLiesWhollyOnScreen) {
    Open("Levels");
    TapAndWait("Level 0");
    const engine::Object& strip = Find("Strip");
    const engine::Rect area = strip.Require<engine::UiRect>().Area();
    // Applied from right to left: the strip's own coordinates go to the world first, then to
    // screen pixels.
    const engine::Affine toScreen = engine::Canvas::ToScreen(strip) * strip.LocalToWorld();
    const engine::Rect screen = engine::Rect::Between({0, 0}, engine::Screen::Size());
    // All four corners are tested, because the centre of the strip could be on screen with an end
    // cut off.
    for (const Vec2 corner :
         {area.Min(), area.Max(), Vec2{area.x, area.Max().y}, Vec2{area.Max().x, area.y}}) {
        EXPECT_TRUE(screen.Contains(toScreen.Point(corner))) << corner.x << ", " << corner.y;
    }
}

TEST_F(GarageAndMap, TheStripHintsOnceAndHoldsStillOnceTouched) {
    BufferManager::SetVar(Vars::SelectedTruck, TruckType::OrangeTractor);
    // Looks the view up on each call, since the map is opened anew in each round and an earlier
    // view would be gone.
    const auto scroll = [] { return Find("View").Require<engine::ScrollView>().Position(); };
    for (const bool touched : {false, true}) {
        Open("Levels");
        TapAndWait("Level 0");
        if (touched) {
            for (int tap = 0; tap < 3; ++tap) Tap("WhiteLada");
        }
        float farthest = 0;
        for (int frame = 0; frame < 300; ++frame) {
            Frames();
            // Keeps the greatest distance from the resting place at 0.6 over 300 frames.
            // Untouched, the strip swings out by 0.1 and returns; after a touch it must not move
            // at all.
            farthest = std::max(farthest, std::abs(scroll() - 0.6F));
        }
        EXPECT_NEAR(farthest, touched ? 0 : 0.1, 0.01);
        EXPECT_NEAR(scroll(), 0.6, 0.001);
        EXPECT_EQ(Find("Buttons").LocalScale().x, 1);
    }
}

// Uses the plain fixture, since the button is built from JSON and needs neither garage nor map.
TEST_F(GameTest, AnOlderLevelButtonShowsItsStarsAndOnlyALaterLevelLocks) {
    LaunchBare(
        R"([{"name": "Button", "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}], "components": {
        "SpriteRenderer": {"sprite": "ui/level-open"}, "CircleCollider": {},
        "ButtonLevel": {"stars": ["A", "B", "C"], "text": "."}}}])");
    engine::Object& object = Find("Button");
    auto& button = object.Require<ButtonLevel>();
    struct Case {
        int number, value, stars;
        bool open;
    };
    // A value of -1 locks level 4 but not level 0, which stays open without stars.
    for (const Case& c : {Case{4, 3, 3, true}, {4, -1, 0, false}, {4, 2, 2, true}, {0, -1, 0, true}}) {
        // The number goes in before InitBtn, because the same value of -1 locks or opens depending
        // on it.
        button.Number = c.number;
        button.InitBtn(c.value);
        EXPECT_EQ(std::ranges::count_if(object.Children(), &engine::Object::IsActive), c.stars);
        // An open button can be hit and is drawn in plain white; a locked one has its collider off
        // and another tint.
        EXPECT_EQ(object.Require<engine::Collider>().IsEnabled(), c.open);
        EXPECT_EQ(object.Require<engine::SpriteRenderer>().GetColor() == engine::Color::White(), c.open);
    }
}

}  // namespace
}  // namespace screens
