/*
 * Drives the hidden developer window as a tester would: it starts the game, taps the version label
 * six times, types the access code where one is asked for, and then presses controls by the text
 * they show. The helpers of the fixture find live text in the active scene and turn it into screen
 * positions for taps. The tests then compare the window's text with the state of the ad, sound,
 * time and scene services, both while the window is open and after it has closed. Simulated time
 * has to pass between a click and its check wherever a scene change, a fade or an ad is involved.
 */
#include <gmock/gmock.h>

#include "ads/AdsManager.h"
#include "ads/settings/AdsSettings.h"
#include "audio/AudioController.h"
#include "devtools/TestHelper.h"
#include "devtools/window/HiddenWindow.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/graphics/Screen.h"
#include "engine/sound/SoundSource.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "framework/settings/ZUBSettings.h"
#include "support/GameTest.h"

namespace {

using namespace engine;
using testing::HasSubstr;
using testing::Not;
using ZUB::AdPosition;
using ZUB::AdType;
using ZUB::ADS::AdsManager;
using TestHelper = devtools::HiddenInformation::TestHelper;

class DeveloperWindowTest : public GameTest {
protected:
    static std::string SceneName() { return SceneDirector::Active().Name(); }

    void ReachMenu(Platform platform) {
        options.platform = platform;
        Launch();
        // The scene's name alone is not enough, as a load may still be running under it. A failed
        // ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(Until([] {
            return SceneName() == "MainMenu" && !ZUB::SceneManagement::SceneLoaderBase::IsLoadingLevel();
        }));
        Seconds(2);
    }

    void ClickVersion(int times) {
        for (int i = 0; i < times; ++i) Tap("Version");
    }

    void OpenWindow(Platform platform = Platform::Editor) {
        ReachMenu(platform);
        ClickVersion(6);
        Seconds(1);
        // In the editor the sixth click opens the window itself, while other platforms ask for the
        // code first.
        if (platform == Platform::Editor) return;
        Input::Type("7351");
        Press(KeyCode::Enter);
        Seconds(1);
    }

    static std::vector<Text*> Texts() {
        std::vector<Text*> texts;
        for (Object* root : SceneDirector::Active().Roots()) {
            for (Text* text : root->GetAllInChildren<Text>()) {
                // Texts that are not live are skipped, so a hidden window reads as an empty
                // string.
                if (text->IsLive()) texts.push_back(text);
            }
        }
        return texts;
    }

    static std::string ShownText() {
        std::string all;
        // The line break after each text lets a test match the end of one, as in "Interstitial
        // Ad\n".
        for (const Text* text : Texts()) all += text->text + "\n";
        return all;
    }

    /// The first control with that piece of text, be it drawn in immediate mode or built of objects.
    void Click(std::string_view label) {
        // Immediate mode goes first, so a label drawn there wins over an object with the same
        // text.
        if (const auto pixel = Gui::Locate(label)) return TapAt(*pixel);
        for (const Text* text : Texts()) {
            if (text->text.find(label) == std::string::npos) continue;
            const Object& object = text->Owner();
            // The product applies right to left: the centre of the text goes from local to world
            // space, and from there to screen pixels.
            return TapAt((Canvas::ToScreen(object) * object.LocalToWorld()).Point(text->Area().Center()));
        }
        // FAIL returns from the function without a value, so Click has to return void. The test
        // itself runs on after it.
        FAIL() << "no control reads " << label;
    }

    void ScrollDown() {
        Input::TurnWheel(-20);
        Frames(2);
    }
};

TEST_F(DeveloperWindowTest, OnlySixQuickClicksAndTheRightCodeOpenIt) {
    options.environment["BUMPY_ACCESS_CODE"] = "2468";
    ReachMenu(Platform::Android);
    ClickVersion(5);
    Seconds(8);
    // Ten clicks in all do not open the window, because the first five have lapsed after 8
    // seconds. The next single click is the sixth of the second run.
    ClickVersion(5);
    EXPECT_EQ(SceneName(), "MainMenu");
    ClickVersion(1);
    Seconds(1);
    EXPECT_EQ(SceneName(), "HiddenInfo");
    EXPECT_FALSE(AdsManager::GetBannerVisible());

    // The environment variable has replaced the usual code, so this one is refused and the prompt
    // stays, with a star for each character.
    Input::Type("7351");
    Frames();
    Click("Enter");
    EXPECT_THAT(ShownText(), HasSubstr("****"));
    Click("Cancel");
    Frames(2);
    EXPECT_EQ(SceneName(), "MainMenu");
    // Only two frames have passed since Cancel, so nearly the whole interval being left shows that
    // the wait for an interstitial was started anew.
    EXPECT_GT(AdsManager::GetInterDelayLeft(), ZUB::ADS::AdsSettings::GetInterstitialInterval() - 1);
    Seconds(2);
    EXPECT_TRUE(AdsManager::GetBannerVisible());

    ClickVersion(6);
    Seconds(1);
    // The letter is dropped from the input, and the remaining digits make up the right code.
    Input::Type("24x68");
    Frames();
    Click("Enter");
    Seconds(1);
    EXPECT_THAT(ShownText(),
                HasSubstr("Rate Me after: <b>Level_2 Level_5 </b>scenes. With interval: <b>120</b>"));
    EXPECT_TRUE(AdsManager::GetBannerVisible());
    // The code must not get into the log.
    EXPECT_EQ(Logged("2468"), 0);
}

TEST_F(DeveloperWindowTest, AColliderTakesTheClicksUnlessTheTriggerIsOff) {
    LaunchBare(R"([{"name": "Eye", "components": {"Camera": {}}},
        {"name": "Off", "position": [-8, 0], "components": {"CircleCollider": {}, "HiddenInformation": {"active": false}}},
        {"name": "On", "components": {"CircleCollider": {}, "HiddenInformation": {}}}])");
    // At 40 pixels to a unit, position -8 lies at 640 - 8 * 40 = 320 pixels, so these taps land on
    // the inactive trigger.
    for (int i = 0; i < 6; ++i) TapAt({320, 360});
    EXPECT_NE(SceneName(), "HiddenInfo");
    for (int i = 0; i < 6; ++i) TapAt({640, 360});
    EXPECT_EQ(SceneName(), "HiddenInfo");
}

TEST_F(DeveloperWindowTest, TheSwitchesActOnTheLiveServices) {
    OpenWindow(Platform::Android);
    Click("Rate app");
    EXPECT_EQ(Device::OpenedUrls().size(), 1);
    Click("Unlock progress");
    EXPECT_TRUE(ZUB::ZUBSettings::isUnlockedProgress());
    Click("Debug Ads");
    EXPECT_TRUE(ZUB::ADS::AdsSettings::IsNativeDebugEnabled());
    // Sound has to be audible first, or the silence checked below would prove nothing about the
    // switch.
    EXPECT_GT(SoundListener::Loudness(), 0.01);
    Click("Enable Music");
    Seconds(1.5);
    EXPECT_LT(SoundListener::Loudness(), 0.001);

    Click("Ad Left");
    Click("Ad Bot|Top");
    // Each button moves one axis: the first takes the banner from the centre to the left, the
    // second from the bottom to the top.
    EXPECT_EQ(AdsManager::GetAdPos(), AdPosition::Top_Left);
    // The view ends at 83% of its parent's height, which leaves the upper 17% free.
    EXPECT_FLOAT_EQ(Find("RectView").Require<UiRect>().AnchorMax().y, 0.83F);
    Click("Small Banner");
    EXPECT_FALSE(AdsManager::GetBannerVisible());
    EXPECT_EQ(Find("BannerPlace").Require<UiRect>().Pivot(), Vec2(0, 1));

    Click("Close");
    Seconds(1.2);
    EXPECT_EQ(SceneName(), "MainMenu");
    EXPECT_TRUE(AdsManager::GetBannerVisible());
    // The position chosen in the window does not outlast it.
    EXPECT_EQ(AdsManager::GetAdPos(), AdPosition::Bottom_Centered);
}

TEST_F(DeveloperWindowTest, AFullScreenAdHidesItUntilTheAdHasClosed) {
    OpenWindow();
    Click("Interstitial");
    Seconds(0.5);
    EXPECT_EQ(ShownText(), "");
    // No live text is left at this point, so Click can only find this button among the immediate
    // mode controls, which makes it the ad's and not the window's.
    Click("Close");
    Seconds(1);
    EXPECT_THAT(ShownText(), HasSubstr("Last Interstitial: "));

    Click("Rewarded");
    Seconds(0.5);
    Click("Complete");
    Seconds(1);
    EXPECT_THAT(ShownText(), HasSubstr("Last Rewarded: Success "));
}

TEST_F(DeveloperWindowTest, TheWaterfallShowsOneTypeAndARowCanBeExcluded) {
    OpenWindow();
    ScrollDown();
    Click("Waterfall Banner");
    Click("Waterfall Inter");
    ScrollDown();
    // Choosing a second type replaces the list of the first.
    EXPECT_FALSE(SceneDirector::FindByName("AdsSmall"));
    EXPECT_EQ(Find("AdsInterstitial").Children().size(), AdsManager::GetAdOrder(AdType::Interstitial).size());
    EXPECT_THAT(ShownText(), HasSubstr("Interstitial Ad\n"));
    EXPECT_THAT(ShownText(), HasSubstr("<color=#008000ff>1. "));

    // The bracket is the end of the colour tag before the number, so the label matches the row's
    // rich text. The first click excludes the row and the second takes it back.
    Click(">1. ");
    Seconds(1);
    EXPECT_THAT(ShownText(), HasSubstr("</color>:Skiped("));
    Click(">1. ");
    Seconds(3);
    EXPECT_THAT(ShownText(), Not(HasSubstr(":Skiped")));

    Click("Enabled");
    // The switch acts on the type whose waterfall is shown and leaves the others running.
    EXPECT_FALSE(AdsManager::IsAdsProcessing(AdType::Interstitial));
    EXPECT_TRUE(AdsManager::IsAdsProcessing(AdType::Small));
    Click("Waterfall Inter");
    EXPECT_THAT(ShownText(), HasSubstr("Empty Mediation"));
    EXPECT_FALSE(SceneDirector::FindByName("NetworkOne"));
}

TEST_F(DeveloperWindowTest, WithoutABackEndTheAdControlsDoNothing) {
    LaunchBare();
    devtools::HiddenInformation::ShowWindow("MainMenu");
    Seconds(1);
    // Click fails on a missing label, so the loop also proves that the controls are there without
    // a back end.
    for (const char* control : {"Interstitial", "Rewarded", "Small Banner", "Ad Left", "Ad Bot|Top"})
        Click(control);
    ScrollDown();
    Click("Waterfall Reward");
    Click("Enabled");
    EXPECT_THAT(ShownText(), HasSubstr("Empty Mediation"));
    EXPECT_EQ(AdsManager::GetAdPos(), AdPosition::Bottom_Centered);
}

TEST_F(DeveloperWindowTest, ClosingItAtAnAwkwardMomentLeavesNothingBehind) {
    ReachMenu(Platform::Editor);
    const auto subscriptions = [] {
        return ZUB::AdsInterop::OnAdsEnabled().Count() + ZUB::AdsInterop::OnShowBannerAd().Count() +
               ZUB::AdsInterop::OnHideBannerAd().Count() + AdsManager::OnInterstitialClosed().Count();
    };
    // Taken before the window first opens. All rounds run in one launch, so a handler left behind
    // by any of them would raise the later counts.
    const auto before = subscriptions();
    const std::function<void()> moments[] = {
        [&] { Frames(1); },
        [&] {
            Seconds(1);
            ScrollDown();
            Click("Waterfall Banner");
        },
        [&] {
            Seconds(1);
            Click("Interstitial");
        },
    };
    for (const auto& reachMoment : moments) {
        devtools::HiddenInformation::ShowAccessWindow();
        reachMoment();
        // The handler is invoked directly, and texts that are not live are searched too, so that
        // Close works even when a tap could not reach it, as under an ad or one frame after
        // opening.
        for (const Text* text : Find("HiddenInfo").GetAllInChildren<Text>()) {
            if (text->text == "Close") text->Owner().Parent()->Require<Button>().onClick.Invoke();
        }
        Seconds(1);
        if (AdsManager::IsDisplayedInterstitial()) Click("Close");
        Seconds(12);
        EXPECT_EQ(SceneName(), "MainMenu");
        EXPECT_EQ(subscriptions(), before);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_GT(SoundListener::Loudness(), 0.01);
        EXPECT_TRUE(AdsManager::GetBannerVisible());
    }
}

TEST_F(DeveloperWindowTest, TheOverlayOutlivesTheWindowSlowsTimeAndListsErrors) {
    OpenWindow();
    Click("Test Helper");
    Click("Close");
    // Frames of 1/40 second are what the overlay has to report as 40 FPS.
    frameSeconds = 1.0 / 40;
    Seconds(3);
    const TestHelper& overlay = *TestHelper::Find();
    EXPECT_THAT(overlay.SystemInfo(), HasSubstr("Scene: <b>MainMenu</b>"));
    EXPECT_THAT(overlay.SystemInfo(), HasSubstr(" sec visible\nTime: 00:0"));
    EXPECT_THAT(overlay.SystemInfo(), HasSubstr("<color=orange> FPS: 40</color>"));

    // The control for slow time has no label to search for here, so it is reached by its distance
    // from Hide.
    TapAt(*Gui::Locate("Hide") + Vec2(120, 0));
    EXPECT_EQ(Time::Scale(), 0.5F);
    EXPECT_TRUE(audio::AudioController::GetGroup(audio::StreamGroup::MUSIC).HandleTimeScale());

    Log::Warning("No matter");
    Log::Error("Provoked\none\n\ntwo\nthree\nfour");
    Log::Error("Traced\nsecond line\n  at one\n\tat two\n\n  at three\n  at four");
    EXPECT_EQ(TakeErrors("Provoked") + TakeErrors("Traced"), 2);
    Frames();
    // The warning is not listed. The first message has no trace lines and stays whole, with its
    // blank line. In the second, lines starting with "at" after their indent become " > " entries,
    // blank lines between them go, and the fourth is cut.
    EXPECT_EQ(overlay.Errors(),
              "-- Provoked\none\n\ntwo\nthree\nfour\n\n"
              "-- Traced\nsecond line\n > at one\n > at two\n > at three\n\n");
    Click("ERRORS: 2");
    Frames();
    // While the error list is open, the scene's own interface is switched off, so the tap on Play
    // below must not start a level.
    EXPECT_FALSE(EventSystem::Current()->IsEnabled());
    Tap("Play");
    Seconds(3);
    EXPECT_EQ(SceneName(), "MainMenu");
    EXPECT_TRUE(EventSystem::Current()->IsEnabled());

    const Vec2 button = Gui::Locate("Hide").value();
    Input::PressFinger(0, button);
    Frames();
    Input::MoveFinger(0, button + Vec2(200, 100));
    Frames(2);
    // The overlay follows the finger by the same offset, with 0.1 pixels allowed for rounding.
    EXPECT_NEAR(Gui::Locate("Hide")->x, button.x + 200, 0.1);
    EXPECT_NEAR(Gui::Locate("Hide")->y, button.y + 100, 0.1);
}

}  // namespace
